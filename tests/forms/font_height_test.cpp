// The font height convention: a positive height is the cell height, which
// for the windows' Gothic is its em size and for other fonts the ascent plus
// descent; a negative height is the em size. The windows' Gothic is
// substituted by IPA P Gothic, bold even at large sizes.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "forms_test.h"
#include "platform/forms/font_face.h"
#include "platform/forms/qt/qt_convert.h"

namespace {

using FontHeightTest = FormsTest;

// Ascent plus descent of a font.
int Cell(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The windows' Gothic has no internal leading: its cell is its em, so a
// height of either sign gives that many pixels to the em.
TEST_F(FontHeightTest, GothicHeightOfEitherSignIsItsEmSize) {
  for (const char* name : {kDefaultFontName, "MS PGothic"}) {
    for (int height : {12, -12, 20, -20, 24, -24, 41, 80, -80}) {
      TFont font;
      font.SetName(name);
      font.SetHeight(height);
      EXPECT_EQ(QFontInfo(ToQFont(font)).pixelSize(), std::abs(height)) << name << " " << height;
    }
  }
}

// Other fonts: ascent and descent are whole pixels each, so not every cell
// height exists: a positive height gives the largest em size whose cell fits
// it; a negative height is the em size.
TEST_F(FontHeightTest, OtherFontsPositiveHeightIsTheCellHeightAndNegativeTheEmSize) {
  for (int height : {12, 20, 24, 41, 80}) {
    SCOPED_TRACE(height);
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(height);
    QFont cellFont = ToQFont(font);
    EXPECT_LE(Cell(cellFont), height);
    EXPECT_GE(Cell(cellFont), height - 3);
    cellFont.setPixelSize(cellFont.pixelSize() + 1);
    EXPECT_GT(Cell(cellFont), height);

    font.SetHeight(-height);
    EXPECT_EQ(QFontInfo(ToQFont(font)).pixelSize(), height);
  }
}

TEST_F(FontHeightTest, DejaVuCellIsTallerThanItsEmSoBothConventionsDiffer) {
  TFont font;
  font.SetName("DejaVu Sans");
  font.SetHeight(24);
  EXPECT_LT(QFontInfo(ToQFont(font)).pixelSize(), 24);
}

TEST_F(FontHeightTest, WindowsGothicIsIpaPGothic) {
  for (const char* name : {kDefaultFontName, "MS PGothic"}) {
    TFont font;
    font.SetName(name);
    EXPECT_EQ(QFontInfo(ToQFont(font)).family(), QStringLiteral("IPAPGothic")) << name;
  }
}

// A text drawn black on white.
QImage Drawn(const TFont& font, const QString& text) {
  QImage image(400, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(ToQFont(font));
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  painter.end();
  return image;
}

// The number of dark pixels of a text drawn black on white.
int Ink(const TFont& font, const QString& text) {
  const QImage image = Drawn(font, text);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  }
  return ink;
}

TEST_F(FontHeightTest, EightyPixelNameIsBold) {
  TFont font;
  font.SetHeight(80);
  const int regular = Ink(font, "Orvel");
  font.SetStyle(fsBold);
  EXPECT_GT(Ink(font, "Orvel"), regular * 11 / 10);
}

// The title's name, 80 pixels high, bold italic, spans about 200 pixels,
// so that it stands centred under the 80-pixel emblem.
TEST_F(FontHeightTest, EightyPixelBoldItalicNameIsAboutTwoHundredPixelsWide) {
  TFont font;
  font.SetHeight(80);
  font.SetStyle(fsBold | fsItalic);
  const int width = QFontMetrics(ToQFont(font)).horizontalAdvance(QStringLiteral("Orvel"));
  EXPECT_GE(width, 190);
  EXPECT_LE(width, 210);
}

// Whether a text drawn black on white leaves any grey, the mark of smoothing.
bool Smoothed(const TFont& font, const QString& text) {
  const QImage image = Drawn(font, text);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      if (grey != 0 && grey != 255) return true;
    }
  }
  return false;
}

// Text of a cell height of 16 pixels and less is drawn crisp, as from the
// original font's bitmap glyphs; larger text is smoothed. The Gothic's cell
// is its em; DejaVu Sans's cell is about 1.16 em (ascent 0.93, descent 0.24),
// so its 12-pixel em has a cell of about 14 pixels and its 16-pixel em one
// of about 19.
TEST_F(FontHeightTest, TextOfSixteenPixelCellsAndLessIsUnsmoothed) {
  struct Case {
    const char* name;
    int height;
    bool smoothed;
  };
  const Case cases[] = {
      {kDefaultFontName, -12, false}, {kDefaultFontName, 12, false}, {kDefaultFontName, 16, false},
      {kDefaultFontName, -16, false}, {kDefaultFontName, 17, true},  {kDefaultFontName, -20, true},
      {kDefaultFontName, 24, true},   {"DejaVu Sans", 16, false},   {"DejaVu Sans", -12, false},
      {"DejaVu Sans", -16, true},     {"DejaVu Sans", 20, true},
  };
  for (const Case& c : cases) {
    TFont font;
    font.SetName(c.name);
    font.SetHeight(c.height);
    EXPECT_EQ(Smoothed(font, QStringLiteral("Orvel 遥かなる星雲")), c.smoothed) << c.name << " " << c.height;
  }
}

TEST_F(FontHeightTest, OutlandishHeightsAreKeptWithinRange) {
  TFont font;
  for (int height : {INT32_MIN, INT32_MAX}) {
    font.SetHeight(height);
    EXPECT_LE(QFontInfo(ToQFont(font)).pixelSize(), kMaxFontPixels);
  }
}

}  // namespace
