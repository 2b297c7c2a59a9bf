// The Qt window of a form (the layer's own code): shows the window surface,
// hands mouse, close and resize events to the form, and presses the default
// button on Enter. Escape does nothing.
#pragma once

#include <QWidget>

class TForm;

// The window and client area of one form.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(TForm& form);

  // Gives the keyboard focus to the first control, in creation order, that
  // takes it from the keyboard.
  void FocusFirstControl();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TForm& form_;
  bool leftPressed_ = false;
};
