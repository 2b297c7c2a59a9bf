// Conversions between the layer's values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <string>

#include "platform/forms/font_face.h"
#include "platform/forms/region.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pixel_buffer.h"

class TFont;

// A colour for Qt, system colours resolved.
QColor ToQColor(TColor color);

// Text in UTF-8 for Qt.
QString ToQString(const std::string& text);

// A view of the pixels as an image, without copying; valid while the buffer
// keeps its size.
QImage WrapPixels(const PixelBuffer& pixels);

QRect ToQRect(const TRect& r);
TRect ToTRect(const QRect& r);
QRegion ToQRegion(const Region& region);

// The Qt font of a face, and of a TFont at a zoom.
QFont ToQFont(const FontFace& face);
QFont ToQFont(const TFont& font, int zoom = 1);
