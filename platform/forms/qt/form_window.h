// The Qt window of a form (the layer's own code): shows the window surface,
// hands mouse, close and resize events to the form, and presses the default
// button on Enter. Escape does nothing. A window with no keyboard behaviour
// of its own takes the keys of zoom and full screen.
#pragma once

#include <QWidget>

#include "platform/forms/qt/direct_present.h"
#include "platform/forms/mouse_dispatch.h"

class TForm;

// The window and client area of one form.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(TForm& form);

  // Gives the keyboard focus to the first control, in creation order, that
  // takes it from the keyboard.
  void FocusFirstControl();

  // Puts the surface under `region` (in the window's pixels) on the screen:
  // straight where it can, otherwise by a repaint.
  void ShowChanges(const QRegion& region);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Every repaint Qt makes of the window and its controls, and every expose,
  // ends in a flush of the backing store.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the form's pixels lie in the window.
  PixelScale Scale() const;
  // Whether a position lies on the client area, not the full-screen margin.
  bool OnClient(const QPointF& position) const;
  // Zoom and full screen; whether the key was one of theirs.
  bool ViewKey(const QKeyEvent& event);

  TForm& form_;
  DirectPresent direct_{*this};
  QObject* watchedHandle_ = nullptr;  // the window handle whose exposes are watched
  bool leftPressed_ = false;
  bool pressedOnClient_ = false;  // a button went down on the client and is held
};
