// The Qt window of a form: shows the window surface and hands mouse, key,
// close and resize events to the form. Escape does nothing.
#pragma once

#include <QWidget>

#include "platform/forms/host/window_peer.h"
#include "platform/forms/qt/direct_present.h"

// The window and client area of one form.
class FormWindow final : public QWidget, public WindowPeer {
 public:
  explicit FormWindow(WindowInput& form);

  void SetCaption(const std::string& caption) override;
  void SetFrame(bool mainWindow, bool fixedFrame) override;
  int Width() const override { return width(); }
  int Height() const override { return height(); }
  TRect Geometry() const override;
  void SetSize(int width, int height, bool fixed) override;
  void FreeSize() override;
  TPoint Position() override;
  void SetPosition(TPoint place) override;
  std::optional<TRect> ScreenArea() override;
  std::optional<TRect> WorkArea() override;
  FrameExtents Frame() const override;
  // Where a window manager runs, it is asked again for as long as its
  // state differs from the one asked last; without one, the window is
  // made the size of its screen.
  void SetFullScreen(bool fullScreen) override;
  void SetCrossCursor(bool cross) override;
  bool Visible() const override { return isVisible(); }
  void Show() override { show(); }
  void Hide() override { hide(); }
  void Raise() override;
  void FocusFirstControl() override;
  void SetModal(bool modal) override;
  bool HasNativeWindow() const override { return windowHandle() != nullptr; }
  void SetTransientParent(const WindowPeer& owner) override;
  void Repaint() override { update(); }
  // Straight where it can, otherwise by a repaint.
  void ShowChanges(const Region& region) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Every repaint Qt makes of the window and its controls, and every expose,
  // ends in a flush of the backing store.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowInput& form_;
  DirectPresent direct_{*this};
  QObject* watchedHandle_ = nullptr;  // the window handle whose exposes are watched
  bool fullScreen_ = false;           // as last asked
};
