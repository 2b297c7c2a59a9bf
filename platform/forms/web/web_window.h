// A form's window on the page. The page places windows itself (a dialog
// over its owner's client, the main window in the page) and zooms them, so
// to the form the window is at zoom 1 and never full screen: the page's
// whole zoom and full screen are the page's.
#pragma once

#include <cstdint>

#include "platform/forms/host/window_peer.h"

class WebWindow final : public WindowPeer {
 public:
  explicit WebWindow(WindowInput& form);
  ~WebWindow() override;

  int Id() const { return id_; }
  WindowInput& Form() const { return form_; }
  // Puts the whole surface on the page.
  void PresentAll();

  void SetCaption(const std::string& caption) override;
  void SetFrame(bool mainWindow, bool fixedFrame) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  TRect Geometry() const override;
  void SetSize(int width, int height, bool fixed) override;
  void FreeSize() override {}
  TPoint Position() override { return place_; }
  void SetPosition(TPoint place) override { place_ = place; }
  // The page places and zooms its windows itself: the forms know no screen
  // and no frame of theirs.
  std::optional<TRect> ScreenArea() override { return std::nullopt; }
  std::optional<TRect> WorkArea() override { return std::nullopt; }
  FrameExtents Frame() const override { return {}; }
  void SetFullScreen(bool) override {}
  void SetCrossCursor(bool cross) override;
  bool Visible() const override { return visible_; }
  void Show() override;
  void Hide() override;
  void Raise() override;
  void FocusFirstControl() override;
  void SetModal(bool modal) override;
  bool HasNativeWindow() const override { return true; }
  void SetTransientParent(const WindowPeer& owner) override;
  void Repaint() override;
  void ShowChanges(const Region& region) override;

 private:
  // Puts the rectangle of the surface, within the window, on the page.
  void Present(const TRect& r);

  WindowInput& form_;
  int id_;
  int width_ = 0;
  int height_ = 0;
  TPoint place_{};
  bool visible_ = false;
  const WebWindow* owner_ = nullptr;
};
