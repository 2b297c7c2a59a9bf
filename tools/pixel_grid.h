// Small sprites drawn as rows of characters, each character standing for
// one colour of a legend; a space or '.' leaves the pixel alone.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace art {

// One character of a picture and the colour it stands for.
struct Ink {
  char symbol;
  TColor color;
};

// Draws the rows with their top-left pixel at (x, y); characters without
// an ink in the legend are skipped.
void DrawGrid(TCanvas& canvas, int x, int y, std::span<const std::string_view> rows,
              std::initializer_list<Ink> legend);

}  // namespace art
