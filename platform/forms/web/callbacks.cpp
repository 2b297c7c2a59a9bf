// What the page calls back: each call finds its receiver in the host and
// hands it the input in the forms' terms. While real input is held back
// (a recording plays), the page's input goes nowhere.
#include <emscripten.h>

#include <string>

#include "platform/forms/host/control_peer.h"
#include "platform/forms/host/window_peer.h"
#include "platform/forms/web/page_objects.h"
#include "platform/forms/web/web_control.h"
#include "platform/forms/web/web_error_box.h"
#include "platform/forms/web/web_faces.h"
#include "platform/forms/web/web_host.h"
#include "platform/forms/web/web_timer.h"
#include "platform/forms/web/web_window.h"

namespace {

// Whether there is a host and the page's input may reach the program.
bool InputGoesThrough() { return HasHost() && !TheWebHost().Hold(); }

template <typename Map>
auto Find(const Map& map, int id) -> typename Map::mapped_type {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second;
}

MouseInput ToMouseInput(int action, int button, int held, int anyHeld, double x, double y) {
  static constexpr MouseAction kActions[] = {MouseAction::Press, MouseAction::DoublePress, MouseAction::Release,
                                             MouseAction::Move};
  MouseInput input;
  input.action = action >= 0 && action < 4 ? kActions[action] : MouseAction::Move;
  if (button == 0) input.button = mbLeft;
  if (button == 1) input.button = mbRight;
  if (button == 2) input.button = mbMiddle;
  input.held = TShiftState(held);
  input.anyButtonHeld = anyHeld != 0;
  input.x = x;
  input.y = y;
  return input;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orvel_web_mouse(int receiver, int action, int button, int held, int anyHeld, double x,
                                          double y) {
  if (!InputGoesThrough()) return;
  HostTurn turn;
  const MouseInput input = ToMouseInput(action, button, held, anyHeld, x, y);
  PageObjects& page = ThePage();
  if (WebControl* control = Find(page.controls, receiver)) {
    control->Control().Mouse(input);
  } else if (WebWindow* window = Find(page.windows, receiver)) {
    window->Form().Mouse(input);
  }
}

EMSCRIPTEN_KEEPALIVE int orvel_web_window_key(int window, const char* key, int modifiers) {
  if (!InputGoesThrough()) return 1;
  HostTurn turn;
  WebWindow* target = Find(ThePage().windows, window);
  // Only Enter is the forms' here: the page's keys zoom it and make it full screen.
  if (!target || std::string(key) != "Enter") return 0;
  WindowKey windowKey;
  windowKey.key = WindowKey::Return;
  windowKey.controlFocused = true;
  windowKey.alt = (modifiers & 2) != 0;
  windowKey.ctrl = (modifiers & 4) != 0;
  return target->Form().Key(windowKey);
}

EMSCRIPTEN_KEEPALIVE void orvel_web_close(int window) {
  if (!HasHost()) return;
  HostTurn turn;
  PageObjects& page = ThePage();
  WebWindow* target = Find(page.windows, window);
  InputHold* hold = TheWebHost().Hold();
  if (hold && !hold->CloseAllowed(target)) return;
  if (target) {
    target->Form().CloseRequested();
  } else if (WebErrorBox* box = Find(page.errorBoxes, window)) {
    box->Close();
  }
}

EMSCRIPTEN_KEEPALIVE void orvel_web_click(int control) {
  if (!InputGoesThrough()) return;
  HostTurn turn;
  if (WebPushButton* button = Find(ThePage().buttons, control)) button->Button().Pressed();
}

EMSCRIPTEN_KEEPALIVE int orvel_web_key(int control, const char* key, const char* typed, int modifiers) {
  if (!InputGoesThrough()) return 0;
  HostTurn turn;
  WebTextBox* box = Find(ThePage().textBoxes, control);
  // Copied: the box's handler may run a loop.
  return !box || box->KeyDown(key, typed, modifiers);
}

EMSCRIPTEN_KEEPALIVE void orvel_web_timer(int timer) {
  if (!HasHost()) return;
  HostTurn turn;
  if (WebTimer* target = Find(ThePage().timers, timer)) target->Fired();
}

}  // extern "C"
