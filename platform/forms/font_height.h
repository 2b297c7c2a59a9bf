// The Qt font for a TFont (the layer's own code): a negative height is the
// em size in pixels; a positive height is the cell height, which for the
// windows' Gothic is its em size too (its cell has no internal leading) and
// for any other font is matched by the ascent plus descent it really has.
#pragma once

#include <QFont>

#include "platform/forms/font.h"

// Heights are kept within this many pixels either way.
constexpr int kMaxFontPixels = 2048;

// Text whose cell is at most this many pixels high (before any zoom) is
// drawn without smoothing.
constexpr int kMaxUnsmoothedCell = 16;

// At a zoom, the font is that many times as large.
QFont ToQFont(const TFont& font, int zoom = 1);
