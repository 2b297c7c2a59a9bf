#include "platform/forms/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace {

QPalette::ColorRole RoleOf(TColor color) {
  switch (color) {
    case clWindow: return QPalette::Base;
    case clWindowText: return QPalette::WindowText;
    case clBtnShadow: return QPalette::Dark;
    case clBtnHighlight: return QPalette::Light;
    default: return QPalette::Window;
  }
}

}  // namespace

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  const QColor c = QApplication::palette().color(QPalette::Active, RoleOf(color));
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
             static_cast<uint8_t>(c.blue()));
}
