// The face a TFont asks a host for. A negative height is the em size in
// pixels; a positive height is the cell height, which for the windows'
// Gothic is its em size too (its cell has no internal leading) and for any
// other font is matched by the ascent plus descent the host measures. Text
// whose cell is at most 16 pixels high is drawn unsmoothed, as the bitmap
// glyphs of the windows' fonts were; in a translation, its glyphs stand at
// their hinted advances.
#pragma once

#include <string>

class TFont;

// Heights are kept within this many pixels either way.
constexpr int kMaxFontPixels = 2048;

// Text whose cell is at most this many pixels high (before any zoom) is
// drawn without smoothing.
constexpr int kMaxUnsmoothedCell = 16;

// A font as a host draws it.
struct FontFace {
  std::string name;
  bool bold = false;
  bool italic = false;
  // Pixels to the em; 0 leaves the host's own size.
  int pixels = 0;
  bool smooth = true;
  // Each glyph stands at the whole-pixel advance its hinting fits it to,
  // not at the font's design advance.
  bool hintedAdvances = false;
};

// The face of `font` at a zoom: that many times as large. Measures the
// font through the host where its rule needs the real cell.
FontFace ResolveFont(const TFont& font, int zoom = 1);
