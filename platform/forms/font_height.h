// The Qt font for a TFont (the layer's own code): a negative height is the
// em size in pixels; a positive height is matched by the ascent plus descent
// the font really has.
#pragma once

#include <QFont>

#include "platform/forms/font.h"

// Heights are kept within this many pixels either way.
constexpr int kMaxFontPixels = 2048;

QFont ToQFont(const TFont& font);
