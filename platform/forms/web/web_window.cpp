/*
 * Mirrors a form's window on the page, holding size, place and visibility here and addressing the
 * page's window by id. Pixels come from the form's own surface. Repaint leaves the window to
 * PresentLater, while Show and ShowChanges present at once through Present, which does the
 * clipping. The window is listed in ThePage().windows from construction to destruction.
 */
#include "platform/forms/web/web_window.h"

#include <algorithm>

#include "platform/forms/web/imports.h"
#include "platform/forms/web/page_objects.h"

namespace {

// The page's frames: a caption (the main window), or a caption and a close box.
constexpr int kMainFrame = 1;
constexpr int kDialogFrame = 2;

}  // namespace

WebWindow::WebWindow(WindowInput& form) : form_(form), id_(host_window_create(kDialogFrame, 0, 0, "")) {
  ThePage().windows[id_] = this;
}

// The page's lists let go of this object before its window is destroyed, so that they keep no
// pointer to a dead peer.
WebWindow::~WebWindow() {
  PageObjects& page = ThePage();
  page.Forget(this);
  page.windows.erase(id_);
  host_window_destroy(id_);
}

void WebWindow::SetCaption(const std::string& caption) { host_window_set_caption(id_, caption.c_str()); }

void WebWindow::SetFrame(bool mainWindow, bool) { host_window_set_style(id_, mainWindow ? kMainFrame : kDialogFrame); }

// The place is only what SetPosition last stored; it is not sent to the page.
TRect WebWindow::Geometry() const { return Rect(place_.X, place_.Y, place_.X + width_, place_.Y + height_); }

void WebWindow::SetSize(int width, int height, bool) {
  // An unchanged size costs neither an import call nor a repaint.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  host_window_set_client_size(id_, width, height);
  Repaint();
}

void WebWindow::SetCrossCursor(bool cross) { host_window_set_cross_cursor(id_, cross); }

void WebWindow::Show() {
  if (visible_) return;
  visible_ = true;
  // The pixels are handed over before the window is shown. Owner id 0 stands for no owner.
  PresentAll();
  host_window_show(id_, owner_ ? owner_->id_ : 0);
}

void WebWindow::Hide() {
  if (!visible_) return;
  visible_ = false;
  host_window_hide(id_);
}

void WebWindow::Raise() {
  // Showing a shown window again brings it to the front with the keyboard.
  host_window_show(id_, owner_ ? owner_->id_ : 0);
}

void WebWindow::FocusFirstControl() { host_window_focus_first_control(id_); }

void WebWindow::SetModal(bool modal) { host_window_set_modal(id_, modal); }

// An owner of another peer class makes the cast throw std::bad_cast. Only its address is kept, so
// it must still exist whenever Show or Raise reads its id.
void WebWindow::SetTransientParent(const WindowPeer& owner) { owner_ = &dynamic_cast<const WebWindow&>(owner); }

void WebWindow::Repaint() { ThePage().PresentLater(this); }

void WebWindow::PresentAll() { Present(Rect(0, 0, width_, height_)); }

void WebWindow::ShowChanges(const Region& region) {
  for (const TRect& r : region.Rects()) Present(r);
}

void WebWindow::Present(const TRect& wanted) {
  const PixelBuffer& surface = form_.Surface();
  // Clipped to both the window and the surface, as their sizes may differ. With a 320 by 240
  // window and a 300 by 240 surface, (-5, 0, 400, 50) becomes (0, 0, 300, 50).
  const TRect r = Rect(std::max(wanted.Left, 0), std::max(wanted.Top, 0),
                       std::min({wanted.Right, width_, int(surface.width)}),
                       std::min({wanted.Bottom, height_, int(surface.height)}));
  if (r.IsEmpty()) return;
  // The surface's pixels are in the canvas's order already.
  host_window_present(id_, surface.pixels.data(), surface.width, surface.height, r.Left, r.Top, r.Width(),
                      r.Height());
}
