// A font as the class library describes it. Height follows the library's
// convention: a positive value is the character cell height in pixels
// (internal leading included), a negative value the character height
// without it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/system_colors.h"
#include "platform/graphics/color.h"

// Font styles, as a bit set.
using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;

// The windows' font; the desktop substitutes IPA P Gothic for it.
inline constexpr char kDefaultFontName[] = "ＭＳ Ｐゴシック";
// The same font under its Latin name.
inline constexpr char kDefaultFontLatinName[] = "MS PGothic";

// A font's name, height, colour and style; the owner hears of every change.
class TFont {
 public:
  TFont() = default;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  // Regular, ＭＳ Ｐゴシック, height -12, clWindowText until set.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int32_t Height() const { return height_; }
  void SetHeight(int32_t height);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  // Takes all values of another font, as one change.
  void Assign(const TFont& other);

  // Called after every change (the owner repaints).
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = kDefaultFontName;
  int32_t height_ = -12;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
};
