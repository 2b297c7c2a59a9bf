/*
 * Reads facts about the desktop from the X server, over the connection Qt already holds. Both
 * public questions take the same path: connection, then default screen, then what the server says
 * of that screen. Where the connection or the screen is missing they answer true, so a program off
 * X11 goes on as on an ordinary desktop.
 */
#include "platform/forms/qt/x11_desktop.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* X11Connection() {
  // Null before the application object exists, and on a platform of Qt's other than X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The screen Qt opened: the display name's screen number, or the first.
xcb_screen_t* DefaultScreen(xcb_connection_t* connection) {
  int number = 0;
  if (const char* display = std::getenv("DISPLAY")) {
    // The dot counts only after the last colon, as a host name may hold dots: ":0.1" gives screen
    // 1, "a.b:0" stays at 0.
    if (const char* dot = std::strrchr(display, '.'); dot && dot > std::strrchr(display, ':')) {
      number = std::atoi(dot + 1);
    }
  }
  auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // A number past the last screen runs the iterator out, and the result is null.
  for (; screen.rem && number > 0; --number) xcb_screen_next(&screen);
  return screen.rem ? screen.data : nullptr;
}

xcb_visualtype_t* FindVisual(const xcb_screen_t& screen, xcb_visualid_t visual) {
  for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem; xcb_depth_next(&depth)) {
    for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
      if (type.data->visual_id == visual) return type.data;
    }
  }
  return nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE here means that the
  // request failed.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The window a property of `window` names, if it names one.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t named = XCB_WINDOW_NONE;
  // A window without the property still gets a reply, but with format 0 and no value, so both are
  // checked before the value is read.
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
    named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return named;
}

}  // namespace

bool TrueColourScreen() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return true;
  const xcb_screen_t* screen = DefaultScreen(connection);
  if (!screen) return true;
  const xcb_visualtype_t* visual = FindVisual(*screen, screen->root_visual);
  return visual && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
}

bool WindowManagerRuns() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return true;
  const xcb_screen_t* screen = DefaultScreen(connection);
  if (!screen) return true;
  // A window manager of today names a window of its own on the root
  // window, and the same window names itself.
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t own = WindowProperty(connection, screen->root, check);
  // A property left behind by a window manager that has ended names a dead window: the second read
  // then fails and gives XCB_WINDOW_NONE, which differs from `own`.
  return own != XCB_WINDOW_NONE && WindowProperty(connection, own, check) == own;
}
