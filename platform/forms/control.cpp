#include "platform/forms/control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/win_control.h"

// The widget of every control: paints through the control and keeps its
// mouse events from reaching the parent.
class ControlWidget final : public QWidget {
 public:
  ControlWidget(TControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Controls draw in their own pixels; text renders at the zoomed size.
    QPainter painter(this);
    painter.scale(control_.Zoom(), control_.Zoom());
    control_.Paint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    control_.MousePress(*event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    control_.MouseRelease(*event);
  }
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

 private:
  TControl& control_;
};

TControl::TControl(TWinControl& parent)
    : parent_(parent), widget_(new ControlWidget(*this, parent.ClientWidget())) {
  syncingFont_ = true;
  Font.Assign(parent.ChildFont());
  syncingFont_ = false;
  Font.OnChange = [this] { FontChanged(); };
  parent_.controls_.push_back(this);
  widget_->setGeometry(0, 0, 0, 0);
  widget_->setVisible(true);
  parent_.Realign();
}

TControl::~TControl() {
  auto& siblings = parent_.controls_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  delete widget_;
  parent_.Realign();
}

QWidget* TControl::Widget() const { return widget_; }

void TControl::Invalidate() { widget_->update(); }

int TControl::Zoom() const { return parent_.Zoom(); }

void TControl::PlaceWidget() {
  const int zoom = Zoom();
  const TPoint origin = parent_.ChildOrigin();
  widget_->setGeometry(origin.X + left_ * zoom, origin.Y + top_ * zoom, width_ * zoom, height_ * zoom);
}

void TControl::ZoomChanged() {
  PlaceWidget();
  Resized();
  AppearanceChanged();
  if (auto* holder = dynamic_cast<TWinControl*>(this)) holder->ZoomChildren();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left = std::clamp(left, -kMaxCoordinate, kMaxCoordinate);
  top = std::clamp(top, -kMaxCoordinate, kMaxCoordinate);
  width = std::clamp(width, 0, kMaxCoordinate);
  height = std::clamp(height, 0, kMaxCoordinate);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  PlaceWidget();
  if (resized) Resized();
  parent_.Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  widget_->setVisible(visible);
  parent_.Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  parent_.Realign();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Invalidate();
  AppearanceChanged();
}

TColor TControl::Color() const { return parentColor_ ? parent_.ChildColor() : color_; }

void TControl::SetColor(TColor color) {
  parentColor_ = false;
  color_ = color;
  Invalidate();
  AppearanceChanged();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  UpdateToolTip();
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  UpdateToolTip();
}

void TControl::UpdateToolTip() {
  widget_->setToolTip(showHint_ ? ToQString(hint_) : QString());
}

void TControl::FontChanged() {
  if (!syncingFont_) parentFont_ = false;
  Invalidate();
  AppearanceChanged();
  if (auto* holder = dynamic_cast<TWinControl*>(this)) holder->ParentFontChanged();
}

void TControl::SyncParentFont() {
  if (!parentFont_) return;
  syncingFont_ = true;
  Font.Assign(parent_.ChildFont());
  syncingFont_ = false;
}

void TControl::MousePress(const QMouseEvent& event) {
  RaiseMouseDown(this, OnMouseDown, event, PixelScale{Zoom(), QPoint()}, leftPressed_);
}

void TControl::MouseRelease(const QMouseEvent& event) {
  RaiseClick(this, OnClick, event, PixelScale{Zoom(), QPoint()}, QRect(0, 0, width_, height_), leftPressed_);
}
