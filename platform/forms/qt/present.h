// Puts a window surface on the screen: each surface pixel becomes a square
// block of device pixels, never smoothed.
#pragma once

#include <QPoint>

#include "platform/forms/pixel_scale.h"
#include "platform/graphics/pixel_buffer.h"

class QImage;
class QPainter;
class QRegion;

// Paints the parts of `surface` under `region` (in the widget's pixels)
// with `painter`, the surface placed in the widget by `scale`. Where the
// painter draws straight into an image at a whole scale (a window's backing
// store), the pixels are replicated into it in one pass; anything else goes
// through the painter.
void PresentSurface(QPainter& painter, const PixelBuffer& surface, const QRegion& region, const PixelScale& scale);

// Whether `image` holds 32-bit RGB pixels laid out as a surface's.
bool HoldsSurfacePixels(const QImage& image);

// Copies the parts of `surface` under `region` (in the widget's pixels) into
// `image`, which holds the widget's pixels at `deviceScale` device pixels to
// one, the widget's top left at `deviceOffset`; each surface pixel becomes a
// block of deviceScale x zoom pixels. What would fall outside the image is
// left out. False, and nothing copied, when the surface's origin lies left
// of or above the widget's top left.
bool ReplicateSurface(QImage& image, int deviceScale, QPoint deviceOffset, const PixelBuffer& surface,
                      const QRegion& region, const PixelScale& scale);
