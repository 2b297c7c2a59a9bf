// A small program over the browser host's JavaScript, for its tests: a main
// window with a surface of known pixels and a few controls, a title over it
// shown modally from main, two dialogs and the message box that nest, a
// 20 ms tick. It writes what reaches it to Module.log, one line each, for
// the test to read.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/web/imports.h"

namespace {

constexpr int kWidth = 480, kHeight = 455;
constexpr char kFont[] = "ＭＳ Ｐゴシック";

// One line to the test.
void Log(const std::string& line) {
  EM_ASM({ (Module.log = Module.log || []).push(UTF8ToString($0)); }, line.c_str());
}

std::vector<uint8_t> surface(kWidth * kHeight * 4);
int mainWindow, title, dialogA, dialogB, box;
int titleGame, openA, openB, okB, errorB, beepButton, textBox, label, badge;
int ticks = 0, tickTimer = 0, caught = 0;
int depth = 0;

// The surface's known pattern: red x, green y, blue their xor, each cut to a byte.
void PaintPattern(int x0, int y0, int width, int height, int offset) {
  for (int y = y0; y < y0 + height; ++y)
    for (int x = x0; x < x0 + width; ++x) {
      uint8_t* p = &surface[(y * kWidth + x) * 4];
      p[0] = uint8_t(x + offset);
      p[1] = uint8_t(y + offset);
      p[2] = uint8_t((x ^ y) + offset);
      p[3] = 255;
    }
  host_window_present(mainWindow, surface.data(), kWidth, kHeight, x0, y0, width, height);
}

// A window's modal showing: its loop and the result it ends with.
struct Showing {
  int loop = 0;
  int result = 0;
};
std::map<int, Showing> showings;

// Shows `window` modally over `owner` and waits for its result, as a form
// does; a local of this frame must survive the wait.
int ShowModal(int window, int owner, const char* name) {
  const std::string frame = std::string("frame of ") + name;
  Showing& showing = showings[window];
  if (!showing.loop) showing.loop = host_loop_create();
  ++depth;
  Log("open " + std::string(name) + " depth " + std::to_string(depth));
  host_window_show(window, owner);
  host_loop_exec(showing.loop);
  host_window_hide(window);
  --depth;
  Log("closed " + std::string(name) + " " + std::to_string(showing.result) + " " + frame + " ticks>0 " +
      std::to_string(ticks > 0));
  return showing.result;
}

void EndModal(int window, int result) {
  showings[window].result = result;
  host_loop_quit(showings[window].loop);
}

void ShowError(const char* text, int owner) {
  box = host_message_box_create(text, "Orvel");
  ShowModal(box, owner, "box");
  host_window_destroy(box);
  box = 0;
}

// A control with a known place, for the mouse.
int Label(int parent, int x, int y, int width, int height, uint32_t color, const char* hint) {
  const int control = host_control_create(parent, x, y, width, height);
  host_paint_begin(control);
  host_paint_fill(control, color, 0, 0, width, height);
  host_control_set_hint(control, hint);
  return control;
}

int Button(int window, int x, int y, int width, int height, const char* caption) {
  const int control = host_control_create(window, x, y, width, height);
  host_button_create(control, caption);
  return control;
}

std::string Name(int receiver) {
  if (receiver == mainWindow) return "main";
  if (receiver == label) return "label";
  if (receiver == badge) return "badge";
  return std::to_string(receiver);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orvel_web_mouse(int receiver, int action, int button, int held, int anyHeld,
                                          double x, double y) {
  Log("mouse " + Name(receiver) + " " + std::to_string(action) + " " + std::to_string(button) + " " +
      std::to_string(held) + " " + std::to_string(anyHeld) + " " + std::to_string(int(std::floor(x))) +
      " " + std::to_string(int(std::floor(y))));
}

// Takes "t"; leaves every other key.
EMSCRIPTEN_KEEPALIVE int orvel_web_window_key(int window, const char* key, int modifiers) {
  Log("window key " + Name(window) + " " + key + " " + std::to_string(modifiers));
  return std::string(key) == "t";
}

EMSCRIPTEN_KEEPALIVE void orvel_web_close(int window) {
  Log("close " + std::string(window == dialogA ? "A" : window == dialogB ? "B" : window == box ? "box" : "?"));
  EndModal(window, 2);
}

EMSCRIPTEN_KEEPALIVE void orvel_web_click(int control) {
  if (control == titleGame) {
    Log("click GAME");
    EndModal(title, 1);
  } else if (control == openA) {
    Log("click openA");
    // A showing inside a try block, as where the forms catch a handler's
    // exceptions; the exception comes after it resumed.
    try {
      if (ShowModal(dialogA, mainWindow, "A") == 5) throw std::runtime_error("thrown after the showing");
    } catch (const std::exception& e) {
      Log(std::string("caught ") + e.what());
    }
  } else if (control == openB) {
    Log("click openB");
    ShowModal(dialogB, dialogA, "B");
  } else if (control == okB) {
    Log("click okB");
    EndModal(dialogB, 1);
  } else if (control == errorB) {
    Log("click errorB");
    ShowError("Tick failed.\nSecond line.", dialogB);
  } else if (control == beepButton) {
    host_beep();
  }
}

// Holds back every "x"; lets the rest through.
EMSCRIPTEN_KEEPALIVE int orvel_web_key(int, const char* key, const char* typed, int modifiers) {
  Log("key " + std::string(key) + " [" + typed + "] " + std::to_string(modifiers));
  return std::string(key) != "x";
}

EMSCRIPTEN_KEEPALIVE void orvel_web_timer(int timer) {
  if (timer != tickTimer) {
    Log("single shot " + std::to_string(timer));
    return;
  }
  ++ticks;
  EM_ASM({ (Module.ticks = Module.ticks || []).push(performance.now()); });
  // An exception thrown and caught inside a tick, while showings are suspended.
  try {
    if (ticks % 25 == 0) throw std::runtime_error("in a tick");
  } catch (const std::exception&) {
    ++caught;
  }
}

// A file named modal.rec opens dialog A from inside the callback, after
// copying its name.
EMSCRIPTEN_KEEPALIVE void orvel_web_file_dropped(const uint8_t* bytes, int size, const char* name) {
  unsigned sum = 0;
  for (int i = 0; i < size; ++i) sum = sum * 31 + bytes[i];
  const std::string kept = name;
  Log("dropped " + kept + " " + std::to_string(size) + " " + std::to_string(sum));
  if (kept != "modal.rec") return;
  ShowModal(dialogA, mainWindow, "A");
  Log("after the showing " + kept);
}

// For the test: repaint a rectangle of the surface with the pattern moved by offset.
EMSCRIPTEN_KEEPALIVE void driver_paint(int x, int y, int width, int height, int offset) {
  PaintPattern(x, y, width, height, offset);
}

// For the test: end a dialog's showing ('A', 'B') from outside any event of its own.
EMSCRIPTEN_KEEPALIVE void driver_end(int which, int result) { EndModal(which == 'A' ? dialogA : dialogB, result); }

EMSCRIPTEN_KEEPALIVE int driver_cell_height(int pixels) { return host_font_cell_height(kFont, pixels, 0); }

EMSCRIPTEN_KEEPALIVE int driver_caught() { return caught; }

// For the benchmark: where the surface's pixels are, and presenting a band of rows of it.
EMSCRIPTEN_KEEPALIVE const uint8_t* driver_surface() { return surface.data(); }
EMSCRIPTEN_KEEPALIVE void driver_present(int y, int height) {
  host_window_present(mainWindow, surface.data(), kWidth, kHeight, 0, y, kWidth, height);
}

EMSCRIPTEN_KEEPALIVE void driver_type(const char* key, const char* typed) {
  host_textbox_type(textBox, key, typed);
  char* text = host_textbox_text(textBox);
  Log(std::string("text ") + text);
  free(text);
}

EMSCRIPTEN_KEEPALIVE void driver_single_shot(int interval) {
  Log("armed " + std::to_string(host_timer_start(interval, 0)));
}

EMSCRIPTEN_KEEPALIVE void driver_stop_tick() { host_timer_stop(tickTimer); }

EMSCRIPTEN_KEEPALIVE void driver_offer(const char* text) {
  host_offer_download(reinterpret_cast<const uint8_t*>(text), int(std::string(text).size()), "run.rec");
  host_summary(text);
}

EMSCRIPTEN_KEEPALIVE void driver_status(const char* text) { host_status(text); }

}  // extern "C"

int main() {
  host_app_set_title("Orvel host test");
  mainWindow = host_window_create(1, kWidth, kHeight, "Main");
  PaintPattern(0, 0, kWidth, kHeight, 0);
  // A painted bar at the bottom: a crisp 12-pixel text, a smooth 24-pixel
  // one, a picture blown up, and a small control on it.
  label = Label(mainWindow, 0, 400, 480, 55, 0xC0C0C0, "the bottom bar");
  host_paint_text(label, "SCORE 0123", kFont, 12, 0, 0x000080, 4, 4, 200, 16, 0, 1);
  host_paint_text(label, "ORVEL", kFont, 24, 1, 0x000080, 240, 0, 240, 55, 2, 0);
  const uint8_t picture[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  host_paint_picture(label, picture, 2, 2, 210, 20, 20, 20);
  badge = Label(label, 440, 5, 20, 20, 0x0000FF, "");
  openA = Button(mainWindow, 400, 10, 70, 24, "dialog");
  beepButton = Button(mainWindow, 400, 40, 70, 24, "beep");

  dialogA = host_window_create(2, 300, 200, "Dialog A");
  host_window_set_modal(dialogA, 1);
  openB = Button(dialogA, 10, 10, 100, 24, "open B");
  textBox = host_control_create(dialogA, 10, 40, 280, 150);
  host_textbox_create(textBox);
  host_textbox_set_style(textBox, 1, 1, 1);
  host_textbox_set_look(textBox, kFont, 12, 0, 0xFFFFFF, 0);
  host_textbox_set_text(textBox, "line one\nline two");

  dialogB = host_window_create(2, 200, 100, "Dialog B");
  host_window_set_modal(dialogB, 1);
  okB = Button(dialogB, 110, 66, 80, 24, "OK");
  host_button_set_default(okB, 1);
  errorB = Button(dialogB, 10, 66, 80, 24, "error");

  title = host_window_create(0, kWidth, kHeight, "");
  host_window_set_modal(title, 1);
  titleGame = Button(title, 200, 300, 80, 30, "GAME");

  int size = 0, fast = 0, hold = 0;
  if (uint8_t* bytes = host_replay_take(&size, &fast, &hold)) {
    Log("replay " + std::to_string(size) + " fast " + std::to_string(fast) + " hold " + std::to_string(hold) +
        " first " + std::to_string(bytes[0]));
    free(bytes);
  } else {
    Log("replay none " + std::to_string(size));
  }

  tickTimer = host_timer_start(20, 1);
  host_window_show(mainWindow, 0);
  Log("ready");
  ShowModal(title, mainWindow, "title");
  Log("main goes on");
  // The program's own loop, under every showing from now on.
  host_loop_exec(host_loop_create());
  return 0;
}
