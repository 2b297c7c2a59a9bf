// The present path on a shown game window in a real X server: a tick or the
// mothership's destruction, then its pixels to the X server (written into
// the backing store and flushed, or by a paint where that cannot be, and a
// round trip so that the server has taken them), against the floor of the bytes that must move, at the desktop scale
// the process runs with (QT_SCALE_FACTOR). bench/present runs it in a private
// X server at scales 1, 2 and 3.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/floor.h"
#include "bench/game_scenes.h"
#include "platform/forms/application.h"
#include "platform/forms/beep.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/qt/widgets.h"

using namespace Rei_10;

namespace {

// A game window shown on the screen, the title screen left out.
struct ShownWindow {
  std::unique_ptr<TRei50_10> window = MakeGameWindow();

  ShownWindow() {
    window->OnActivate = nullptr;
    window->Show();
    QWindow* handle = WidgetOf(*window)->windowHandle();
    for (int i = 0; i < 500 && !handle->isExposed(); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    Run(Tick(), [] {});
  }

  Event Tick() const { return Event{EventKind::Timer, window->Timer1.get()}; }

  // Runs `handler` for `event` as the layer runs an event handler, which
  // presents what it drew, then any paint the window has pending, then a round trip on Qt's own
  // connection: the server answers once it has handled every request before
  // it.
  template <typename Handler>
  void Run(const Event& event, Handler&& handler) {
    Dispatch(event, handler);
    QCoreApplication::processEvents();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
};

int Scale() { return int(std::lround(qGuiApp->devicePixelRatio())); }

// Whether a panel the game window shows (the bottom bar, the game-over
// panel) covers its pixel (x, y).
bool UnderControl(const TRei50_10& window, int x, int y) {
  for (const TControl* control : {window.Panel1, window.Panel6}) {
    const TRect r = control->BoundsRect();
    if (control->Visible() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
  }
  return false;
}

// A case whose pixels did not reach the screen measures nothing: the
// server must show the playfield as the window's canvas holds it, where no
// control covers it.
void CheckShown(benchmark::State& state, TRei50_10& window) {
  QWidget* widget = WidgetOf(window);
  const QImage screen = widget->screen()->grabWindow(widget->winId()).toImage();
  const int scale = Scale();
  for (int y = 0; y < 425 * scale; ++y) {
    for (int x = 0; x < 480 * scale; ++x) {
      if (UnderControl(window, x / scale, y / scale)) continue;
      if ((screen.pixel(x, y) & 0xFFFFFFu) != (ToPixel(window.Canvas.Pixel(x / scale, y / scale)) & 0xFFFFFFu)) {
        state.SkipWithError("the screen does not show the window's pixels");
        return;
      }
    }
  }
}

void BM_PresentDemonstration(benchmark::State& state, Caches caches) {
  ShownWindow shown;
  shown.Run(shown.Tick(), [&] { EnterDemonstration(*shown.window); });
  Floor floor = TickFloor(Scale());
  RunAgainstFloor(state, floor, caches,
                  [&] { shown.Run(shown.Tick(), [&] { shown.window->Timer1Timer(nullptr); }); });
  CheckShown(state, *shown.window);
}

void BM_PresentDestruction(benchmark::State& state, Caches caches) {
  ShownWindow shown;
  shown.Run(Event{EventKind::Click, shown.window->Label2}, [&] { EnterPlay(*shown.window); });
  const size_t scale = size_t(Scale());
  Floor floor{kDestructionLineBytes, kDestructionAreaBytes * scale * scale};
  const Event press{EventKind::MouseDown, shown.window.get(), mbRight};
  RunAgainstFloor(state, floor, caches, ArmDestruction,
                  [&] { shown.Run(press, [&] { DestroyMothership(*shown.window); }); });
  CheckShown(state, *shown.window);
}

void Register(const std::string& name, void (*function)(benchmark::State&, Caches)) {
  const std::string scaled = name + "/scale:" + std::to_string(Scale());
  benchmark::RegisterBenchmark((scaled + "/warm").c_str(), function, Caches::kWarm)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((scaled + "/cold").c_str(), function, Caches::kCold)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(kColdRounds);
}

// Whether an X server answers on DISPLAY; Qt would end the program if not.
bool DisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAnswers()) {
    std::puts("orvel_present_bench: no X display, skipped (bench/present runs it in a private X server)");
    return 0;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  TApplication application(argc, argv);
  SetMessageBeepSilent(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Register("BM_PresentDemonstration", BM_PresentDemonstration);
  Register("BM_PresentDestruction", BM_PresentDestruction);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
