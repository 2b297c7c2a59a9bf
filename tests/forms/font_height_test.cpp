// The font height convention: a positive height is the cell height (ascent
// plus descent), a negative height the em size; the windows' Gothic is
// substituted by IPA P Gothic, bold even at large sizes.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "forms_test.h"
#include "platform/forms/font_height.h"

namespace {

using FontHeightTest = FormsTest;

// Ascent plus descent of a font.
int Cell(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// Ascent and descent are whole pixels each, so not every cell height exists:
// a positive height gives the largest em size whose cell fits it.
TEST_F(FontHeightTest, PositiveHeightIsTheCellHeightAndNegativeTheEmSize) {
  for (const char* name : {kDefaultFontName, "DejaVu Sans"}) {
    for (int height : {12, 20, 24, 41, 80}) {
      SCOPED_TRACE(testing::Message() << name << " " << height);
      TFont font;
      font.SetName(name);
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

// The number of dark pixels of a text drawn black on white.
int Ink(const TFont& font, const QString& text) {
  QImage image(400, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(ToQFont(font));
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  painter.end();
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

TEST_F(FontHeightTest, OutlandishHeightsAreKeptWithinRange) {
  TFont font;
  for (int height : {INT32_MIN, INT32_MAX}) {
    font.SetHeight(height);
    EXPECT_LE(QFontInfo(ToQFont(font)).pixelSize(), kMaxFontPixels);
  }
}

}  // namespace
