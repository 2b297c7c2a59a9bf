// Conversions between the layer's values and Qt's (the layer's own code).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/pixel_buffer.h"

// A colour for Qt, system colours resolved.
QColor ToQColor(TColor color);

// Text in UTF-8 for Qt.
QString ToQString(const std::string& text);

// A view of the pixels as an image, without copying; valid while the buffer
// keeps its size.
QImage WrapPixels(const PixelBuffer& pixels);
