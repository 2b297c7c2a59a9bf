// The ink of text on a window: what a screenshot of it shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/qt/widgets.h"

// The window's client area as it is shown.
inline QImage Shown(TForm& form) { return WidgetOf(form)->grab().toImage(); }

// The smallest rectangle holding every pixel of `area` for which `ink`
// holds; empty if there is none.
inline QRect InkBounds(const QImage& image, QRect area, const std::function<bool(QColor)>& ink) {
  QRect bounds;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (ink(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The middle of a span of ink, in half pixels: left + right.
inline int DoubleCentre(const QRect& ink) { return ink.left() + ink.right() + 1; }
