// The tick clock of the game window, watched from outside: the X server
// reports each update of the window's pixels (the damage extension), and
// the times of those reports give the tick rate and the spread of the
// intervals. Updates less than 4 ms apart belong to one frame. A frame whose
// neighbours lie less than one and a half ticks apart is a repaint between
// two ticks (a click's), not a tick.
// Usage: orvel_frame_clock <window id> <seconds>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSameFrameSeconds = 0.004;
constexpr double kTickSeconds = 0.020;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orvel_frame_clock <window id> <seconds>\n");
    return 2;
  }
  const xcb_window_t window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const double seconds = std::atof(argv[2]);

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "orvel_frame_clock: cannot open the display\n");
    return 1;
  }
  const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damageExtension || !damageExtension->present) {
    std::fprintf(stderr, "orvel_frame_clock: the X server has no damage extension\n");
    return 1;
  }
  free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
  const xcb_damage_damage_t damage = xcb_generate_id(connection);
  const xcb_void_cookie_t created =
      xcb_damage_create_checked(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  if (xcb_generic_error_t* error = xcb_request_check(connection, created)) {
    std::fprintf(stderr, "orvel_frame_clock: cannot watch window %s (X error %d)\n", argv[1],
                 error->error_code);
    return 1;
  }
  const uint8_t notify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

  // Each report is answered by clearing the damage, so that the next update
  // is reported again.
  std::vector<double> frames;
  const Clock::time_point start = Clock::now();
  pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (double now = 0; now < seconds && !xcb_connection_has_error(connection); now = Since(start)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if ((event->response_type & 0x7f) == notify) {
        const double at = Since(start);
        if (frames.empty() || at - frames.back() > kSameFrameSeconds) frames.push_back(at);
        xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection);
      }
      free(event);
    }
    poll(&readable, 1, std::max(1, int((seconds - now) * 1000)));
  }
  xcb_disconnect(connection);

  if (frames.size() < 3) {
    std::printf("frames=%zu\n", frames.size());
    return 1;
  }
  std::vector<double> ticks{frames.front()};
  for (size_t i = 1; i < frames.size(); ++i) {
    const bool between = i + 1 < frames.size() && frames[i + 1] - ticks.back() < 1.5 * kTickSeconds;
    if (!between) ticks.push_back(frames[i]);
  }
  std::vector<double> intervals;
  for (size_t i = 1; i < ticks.size(); ++i) intervals.push_back(ticks[i] - ticks[i - 1]);
  double mean = 0;
  for (double interval : intervals) mean += interval;
  mean /= double(intervals.size());
  double variance = 0;
  for (double interval : intervals) variance += (interval - mean) * (interval - mean);
  variance /= double(intervals.size() - 1);
  std::printf("frames=%zu ticks=%zu rate_hz=%.2f interval_ms=%.3f sd_ms=%.3f max_ms=%.3f\n", frames.size(),
              ticks.size(), 1.0 / mean, mean * 1e3, std::sqrt(variance) * 1e3,
              *std::max_element(intervals.begin(), intervals.end()) * 1e3);
  return 0;
}
