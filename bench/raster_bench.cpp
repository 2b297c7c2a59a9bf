// The raster operations a game tick leans on, each against the memcpy of
// the bytes it moves.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/floor.h"
#include "platform/graphics/bitmap.h"

namespace {

constexpr size_t kPixel = sizeof(uint32_t);

void Filled(TBitmap& b, int w, int h, TColor c) {
  b.SetSize(w, h);
  b.Canvas.Brush.Color = c;
  b.Canvas.FillRect(Rect(0, 0, w, h));
}

// The frame copy: 480 x 432 pixels from one bitmap to another.
void BM_CopyRectFrame(benchmark::State& state, Caches caches) {
  TBitmap source, dest;
  Filled(source, 512, 464, clTeal);
  Filled(dest, 480, 455, clBlack);
  dest.Canvas.CopyMode = SRCCOPY;
  Floor floor{kPlayfieldBytes};
  RunAgainstFloor(state, floor, caches, [&] {
    dest.Canvas.CopyRect(Rect(0, 0, 480, 432), source.Canvas, Rect(16, 16, 496, 448));
  });
}
BENCHMARK_WARM_AND_COLD(BM_CopyRectFrame);

// A sprite of 12 x 12 transparent tiles, the mothership's size, drawn as
// the game draws a tile: mask OR, then sheet AND, in one pass.
void BM_TransparentSprite(benchmark::State& state) {
  TBitmap sheet, mask, dest;
  Filled(sheet, 256, 256, clWhite);
  Filled(mask, 256, 256, clBlack);
  Filled(dest, 512, 464, clGreen);
  Floor floor{12 * 12 * 2 * 16 * 16 * kPixel};
  RunAgainstFloor(state, floor, Caches::kWarm, [&] {
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 12; ++col) {
        const TRect place = Rect(100 + 16 * col, 50 + 16 * row, 116 + 16 * col, 66 + 16 * row);
        const TRect tile = Rect(16 * col, 16 + 16 * row, 16 + 16 * col, 32 + 16 * row);
        dest.Canvas.CopyMode = SRCAND;
        dest.Canvas.TransparentCopy(place, mask.Canvas, sheet.Canvas, tile);
      }
    }
  });
}
BENCHMARK(BM_TransparentSprite)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An explosion: 90 steps of four rays in XOR, rays up to 59 pixels long.
void BM_BurstXor(benchmark::State& state) {
  TBitmap dest;
  Filled(dest, 480, 455, clBlack);
  TCanvas& c = dest.Canvas;
  c.Pen.Mode = pmXor;
  c.Pen.Width = 1;
  uint32_t seed = 1;
  auto next = [&](uint32_t n) {
    seed = seed * 134775813u + 1u;
    return int32_t((uint64_t(seed) * n) >> 32);
  };
  // About 30 pixels a ray on average.
  Floor floor{360 * 30 * kPixel};
  RunAgainstFloor(state, floor, Caches::kWarm, [&] {
    for (int k = 1; k <= 90; ++k) {
      const int32_t step = k <= 60 ? k : k - 60;
      c.Pen.Color = k <= 60 ? clRed : clYellow;
      for (int ray = 0; ray < 4; ++ray) {
        const int32_t b = next(step), a = next(step);
        c.MoveTo(240, 200);
        c.LineTo(240 + (ray & 1 ? -a : a), 200 + (ray & 2 ? -b : b));
      }
    }
  });
}
BENCHMARK(BM_BurstXor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A large fan beam: a triangle from the middle of the window to beyond its
// right edge, filled and outlined in XOR.
void BM_BeamTriangleXor(benchmark::State& state) {
  TBitmap dest;
  Filled(dest, 480, 455, clBlack);
  TCanvas& c = dest.Canvas;
  c.Pen.Mode = pmXor;
  c.Pen.Color = clYellow;
  c.Brush.Color = clYellow;
  // Area: half of 240 wide times 300 high.
  Floor floor{240 * 300 / 2 * kPixel};
  RunAgainstFloor(state, floor, Caches::kWarm,
                  [&] { c.Polygon({Point(240, 150), Point(490, 0), Point(490, 300)}); });
}
BENCHMARK(BM_BeamTriangleXor)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
