#include "platform/forms/font_height.h"

#include <QFontMetrics>
#include <algorithm>
#include <string>

namespace {

// Ascent plus descent of `font` at `pixels` pixels to the em.
int CellHeight(QFont font, int pixels) {
  font.setPixelSize(pixels);
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The largest em size whose cell fits `cell`; at least 1.
int EmSizeForCell(const QFont& font, int cell) {
  const int measured = CellHeight(font, cell);
  int em = std::clamp(measured > 0 ? cell * cell / measured : cell, 1, kMaxFontPixels);
  while (em > 1 && CellHeight(font, em) > cell) --em;
  while (em < kMaxFontPixels && CellHeight(font, em + 1) <= cell) ++em;
  return em;
}

// Whether the font's cell height is its em size: true of the windows'
// Gothic, under either name, whose substitute has a taller cell of its own.
bool CellIsEmSize(const std::string& name) {
  return name == kDefaultFontName || name == kDefaultFontLatinName;
}

}  // namespace

QFont ToQFont(const TFont& font, int zoom) {
  QFont qfont(QString::fromStdString(font.Name()));
  qfont.setBold((font.Style() & fsBold) != 0);
  qfont.setItalic((font.Style() & fsItalic) != 0);
  const int height = std::clamp(font.Height(), -kMaxFontPixels, kMaxFontPixels);
  int cell = 0;
  if (height < 0) {
    cell = CellIsEmSize(font.Name()) ? -height : CellHeight(qfont, -height);
    qfont.setPixelSize(-height * zoom);
  } else if (height > 0 && CellIsEmSize(font.Name())) {
    cell = height;
    qfont.setPixelSize(height * zoom);
  } else if (height > 0) {
    cell = height;
    qfont.setPixelSize(EmSizeForCell(qfont, height) * zoom);
  }
  // Small text in the windows' fonts came from bitmap glyphs: crisp, in one colour.
  if (cell > 0 && cell <= kMaxUnsmoothedCell) qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}
