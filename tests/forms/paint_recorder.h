// Records the paint events of a window and of every widget in it: how many
// each got, and the regions the window was asked to repaint.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <map>

class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* window) : window_(window) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
  }

  // Paint events of the window itself, and the union of their regions.
  int windowPaints() const { return windowPaints_; }
  const QRegion& windowRegion() const { return windowRegion_; }
  // Paint events of the widgets inside the window.
  int childPaints() const {
    int n = 0;
    for (const auto& [widget, count] : childPaints_) n += count;
    return n;
  }
  void clear() {
    windowPaints_ = 0;
    windowRegion_ = QRegion();
    childPaints_.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (watched == window_) {
      ++windowPaints_;
      windowRegion_ += static_cast<QPaintEvent*>(event)->region();
    } else {
      ++childPaints_[watched];
    }
    return false;
  }

 private:
  QWidget* window_;
  int windowPaints_ = 0;
  QRegion windowRegion_;
  std::map<QObject*, int> childPaints_;
};
