#include "platform/forms/font_face.h"

#include <algorithm>

#include "platform/forms/font.h"
#include "platform/forms/host/host.h"
#include "platform/lang/language.h"

namespace {

// Ascent plus descent of `face` at `pixels` pixels to the em.
int CellHeight(FontFace face, int pixels) {
  face.pixels = pixels;
  return TheHost().CellHeight(face);
}

// The largest em size whose cell fits `cell`; at least 1.
int EmSizeForCell(const FontFace& face, int cell) {
  const int measured = CellHeight(face, cell);
  int em = std::clamp(measured > 0 ? cell * cell / measured : cell, 1, kMaxFontPixels);
  while (em > 1 && CellHeight(face, em) > cell) --em;
  while (em < kMaxFontPixels && CellHeight(face, em + 1) <= cell) ++em;
  return em;
}

// Whether the font's cell height is its em size: true of the windows'
// Gothic, under either name, whose substitute has a taller cell of its own.
bool CellIsEmSize(const std::string& name) {
  return name == kDefaultFontName || name == kDefaultFontLatinName;
}

}  // namespace

FontFace ResolveFont(const TFont& font, int zoom) {
  FontFace face{.name = font.Name(),
                .bold = (font.Style() & fsBold) != 0,
                .italic = (font.Style() & fsItalic) != 0};
  const int height = std::clamp(font.Height(), -kMaxFontPixels, kMaxFontPixels);
  int cell = 0;
  if (height < 0) {
    cell = CellIsEmSize(font.Name()) ? -height : CellHeight(face, -height);
    face.pixels = -height * zoom;
  } else if (height > 0 && CellIsEmSize(font.Name())) {
    cell = height;
    face.pixels = height * zoom;
  } else if (height > 0) {
    cell = height;
    face.pixels = EmSizeForCell(face, height) * zoom;
  }
  face.smooth = !(cell > 0 && cell <= kMaxUnsmoothedCell);
  // Unsmoothed glyphs are hinted to whole pixels, their advances too. Set
  // at the font's design advances instead, Latin letters sit unevenly and
  // words run together; the original's Japanese keeps the design advances
  // its pictures are drawn with.
  face.hintedAdvances = !face.smooth && Translating();
  return face;
}
