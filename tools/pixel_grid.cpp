/*
 * Turns rows of text into pixels by looking up each character in the legend, so rows may differ in
 * length.
 */
#include "tools/pixel_grid.h"

namespace art {

void DrawGrid(TCanvas& canvas, int x, int y, std::span<const std::string_view> rows,
              std::initializer_list<Ink> legend) {
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t col = 0; col < rows[row].size(); ++col) {
      for (const Ink& ink : legend) {
        if (ink.symbol == rows[row][col]) {
          canvas.SetPixel(x + static_cast<int>(col), y + static_cast<int>(row), ink.color);
          // The first matching ink wins.
          break;
        }
      }
    }
  }
}

}  // namespace art
