/*
 * Ties a control of the forms to a box on the page. The box's number registers the object for the
 * page's callbacks; painting is only asked for here, and Paint does it when the turn ends.
 */
#include "platform/forms/web/web_control.h"

#include "platform/forms/web/imports.h"
#include "platform/forms/web/page_objects.h"
#include "platform/forms/web/web_painter.h"

WebControl::WebControl(ControlInput& control, int parent)
    : control_(control), id_(host_control_create(parent, 0, 0, 0, 0)) {
  ThePage().controls[id_] = this;
  Repaint();
}

WebControl::~WebControl() {
  PageObjects& page = ThePage();
  // Without this, the end of the turn would paint through a dangling pointer.
  page.Forget(this);
  page.controls.erase(id_);
  host_control_set_visible(id_, 0);
}

void WebControl::Paint() {
  host_paint_begin(id_);
  WebPainter painter(id_);
  control_.Paint(painter);
}

void WebControl::SetGeometry(const TRect& bounds) {
  host_control_set_bounds(id_, bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  // New bounds call for a new painting, since the page keeps the strokes of the old one.
  Repaint();
}

void WebControl::SetVisible(bool visible) { host_control_set_visible(id_, visible); }

void WebControl::Repaint() { ThePage().PaintLater(this); }

void WebControl::SetHint(const std::string& hint) { host_control_set_hint(id_, hint.c_str()); }
