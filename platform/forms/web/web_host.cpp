/*
 * Makes the browser's side of each object the forms need and passes the program-wide calls on to
 * the page. Children are joined to their parents by page numbers, so a parent or control handed in
 * must be one this host made. The system colours are fixed here, not asked of the page.
 */
#include "platform/forms/web/web_host.h"


#include "platform/forms/system_colors.h"
#include "platform/forms/web/imports.h"
#include "platform/forms/web/web_control.h"
#include "platform/forms/web/web_error_box.h"
#include "platform/forms/web/web_faces.h"
#include "platform/forms/web/web_loop.h"
#include "platform/forms/web/web_painter.h"
#include "platform/forms/web/web_timer.h"
#include "platform/forms/web/web_window.h"

namespace {

// The page of a window or control a child is made on.
int PageIdOf(ParentPeer& parent) {
  // The pointer cast gives null for a parent that is no window; it must then be a WebControl, or
  // the reference cast throws std::bad_cast.
  if (auto* window = dynamic_cast<WebWindow*>(&parent)) return window->Id();
  return dynamic_cast<WebControl&>(parent).Id();
}

}  // namespace

std::unique_ptr<Host> MakeHost(int&, char**) { return std::make_unique<WebHost>(); }

// The cast holds because MakeHost here makes a WebHost and nothing else.
WebHost& TheWebHost() { return static_cast<WebHost&>(TheHost()); }

void WebHost::SetTitle(const std::string& title) { host_app_set_title(title.c_str()); }

void WebHost::SetIcon(const PixelBuffer& picture) {
  host_app_set_icon(picture.pixels.data(), picture.width, picture.height);
}

TColor WebHost::SystemColor(uint8_t index) const {
  // The desktop's light grey scheme.
  switch (index | clSystemColor) {
    case clWindow: return RGB(255, 255, 255);
    case clWindowText: return RGB(0, 0, 0);
    case clBtnShadow: return RGB(159, 159, 159);
    case clBtnHighlight: return RGB(255, 255, 255);
    // clBtnFace ends here too, along with every index that has no case.
    default: return RGB(239, 239, 239);
  }
}

int WebHost::CellHeight(const FontFace& font) const {
  return host_font_cell_height(font.name.c_str(), PageFontPixels(font), PageFontStyle(font));
}

void WebHost::Beep() { host_beep(); }

std::unique_ptr<WindowPeer> WebHost::MakeWindow(WindowInput& form) { return std::make_unique<WebWindow>(form); }

std::unique_ptr<ControlPeer> WebHost::MakeControl(ControlInput& control, ParentPeer& parent) {
  return std::make_unique<WebControl>(control, PageIdOf(parent));
}

std::unique_ptr<TextBoxPeer> WebHost::MakeTextBox(TextBoxInput& box, ControlPeer& on) {
  // The box gets its control's own number, not a new one, and so does the push button below.
  return std::make_unique<WebTextBox>(box, dynamic_cast<WebControl&>(on).Id());
}

std::unique_ptr<PushButtonPeer> WebHost::MakePushButton(PushButtonInput& button, ControlPeer& on) {
  return std::make_unique<WebPushButton>(button, dynamic_cast<WebControl&>(on).Id());
}

std::unique_ptr<TimerPeer> WebHost::MakeTimer(std::function<void()> tick, bool once) {
  return std::make_unique<WebTimer>(std::move(tick), once);
}

// The argument is ignored: the loop is the same for either value.
std::unique_ptr<EventLoop> WebHost::MakeEventLoop(bool) { return std::make_unique<WebEventLoop>(); }

std::unique_ptr<MessageBoxPeer> WebHost::MakeErrorBox(const std::string& caption, const std::string& text,
                                                      const WindowPeer* over) {
  // With no window to lie over, 0 stands for the page itself.
  return std::make_unique<WebErrorBox>(caption, text, over ? dynamic_cast<const WebWindow&>(*over).Id() : 0);
}
