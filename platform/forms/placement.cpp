#include "platform/forms/placement.h"

#include <algorithm>
#include <cstdint>

namespace {

// x / 2, rounded down, also below zero.
int32_t HalfDown(int64_t x) { return static_cast<int32_t>(x >= 0 ? x / 2 : -((1 - x) / 2)); }

// The start of a span of `size` moved into [low, high), its start kept
// inside if it cannot fit.
int32_t Within(int32_t start, int32_t size, int32_t low, int32_t high) {
  return std::max(std::min(start, high - size), low);
}

}  // namespace

int FittingZoom(int width, int height, int roomWidth, int roomHeight) {
  if (width <= 0 || height <= 0) return 1;
  return std::max(1, std::min(roomWidth / width, roomHeight / height));
}

TPoint DoubledCentre(const TRect& r) {
  return Point(static_cast<int32_t>(int64_t(r.Left) + r.Right), static_cast<int32_t>(int64_t(r.Top) + r.Bottom));
}

TPoint PlaceAround(TPoint doubledCentre, int width, int height) {
  return Point(HalfDown(int64_t(doubledCentre.X) - width), HalfDown(int64_t(doubledCentre.Y) - height));
}

TPoint KeepInside(const TRect& client, const FrameExtents& frame, const TRect& area) {
  const int32_t left = Within(client.Left - frame.left, client.Width() + frame.left + frame.right, area.Left, area.Right);
  const int32_t top = Within(client.Top - frame.top, client.Height() + frame.top + frame.bottom, area.Top, area.Bottom);
  return Point(left + frame.left, top + frame.top);
}
