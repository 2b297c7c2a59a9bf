#include "platform/forms/form.h"

#include <QEventLoop>
#include <QRegion>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form_window.h"
#include "platform/forms/qt_convert.h"

namespace {

// A new form's client area, until one is set.
constexpr int kDefaultClientWidth = 320;
constexpr int kDefaultClientHeight = 240;

// A dialog frame: a caption with a close box and nothing else.
constexpr Qt::WindowFlags kDialogFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Every form alive, for showing what their canvases changed.
std::vector<TForm*> LiveForms;

}  // namespace

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)), Canvas(surface_) {
  Font.OnChange = [this] { ParentFontChanged(); };
  Resize(kDefaultClientWidth, kDefaultClientHeight);
  LiveForms.push_back(this);
}

TForm::~TForm() {
  LiveForms.erase(std::find(LiveForms.begin(), LiveForms.end(), this));
  DestroyControls();
}

void TForm::ShowCanvasChanges() {
  const TRect damage = Canvas.TakeDamage();
  if (damage.IsEmpty() || !window_->isVisible()) return;
  // The canvas never draws under a control, so no control needs repainting.
  QRegion region(damage.Left, damage.Top, damage.Width(), damage.Height());
  for (const TControl* control : Controls()) {
    if (!control->Visible()) continue;
    const TRect r = control->BoundsRect();
    region -= QRect(r.Left, r.Top, r.Width(), r.Height());
  }
  window_->update(region);
}

void ShowAllCanvasChanges() {
  for (TForm* form : LiveForms) form->ShowCanvasChanges();
}

QWidget* TForm::Widget() const { return window_.get(); }

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  window_->setWindowTitle(ToQString(caption));
}

void TForm::SetClientWidth(int width) { Resize(width, ClientHeight()); }

void TForm::SetClientHeight(int height) { Resize(ClientWidth(), height); }

void TForm::Resize(int width, int height) {
  width = std::clamp(width, 0, kMaxCoordinate);
  height = std::clamp(height, 0, kMaxCoordinate);
  if (borderStyle_ == bsDialog) {
    window_->setFixedSize(width, height);
  } else {
    window_->resize(width, height);
  }
  SyncClientSize();
}

void TForm::SyncClientSize() {
  const int width = window_->width();
  const int height = window_->height();
  const int oldWidth = surface_.width;
  const int oldHeight = surface_.height;
  if (width == oldWidth && height == oldHeight) return;
  surface_.Resize(width, height);
  const uint32_t background = ToPixel(ColorToRGB(color_));
  for (int y = 0; y < height; ++y) {
    const int from = y < oldHeight ? std::min(oldWidth, width) : 0;
    std::fill(surface_.Row(y) + from, surface_.Row(y) + width, background);
  }
  Realign();
  window_->update();
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle) {
  if (borderStyle == borderStyle_) return;
  borderStyle_ = borderStyle;
  UpdateWindowFlags();
  if (borderStyle == bsDialog) {
    window_->setFixedSize(window_->size());
  } else {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TForm::UpdateWindowFlags() {
  const bool main = Application && Application->MainForm() == this;
  Qt::WindowFlags flags = main ? Qt::Window : Qt::Dialog;
  if (borderStyle_ == bsDialog) flags |= kDialogFrame;
  if (flags == window_->windowFlags()) return;
  // Changing the flags hides the window.
  const bool shown = window_->isVisible();
  window_->setWindowFlags(flags);
  if (shown) window_->show();
}

void TForm::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == crCross) {
    window_->setCursor(Qt::CrossCursor);
  } else {
    window_->unsetCursor();
  }
}

void TForm::SetColor(TColor color) {
  color_ = color;
  std::fill(surface_.pixels.begin(), surface_.pixels.end(), ToPixel(ColorToRGB(color)));
  window_->update();
}

void TForm::ChildrenChanged() {
  std::array<TRect, TCanvas::kMaxClipHoles> holes;
  size_t count = 0;
  for (const TControl* control : Controls()) {
    if (control->Visible() && count < holes.size()) holes[count++] = control->BoundsRect();
  }
  Canvas.SetClipHoles(std::span<const TRect>(holes.data(), count));
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void TForm::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_->size(),
                                          screen->availableGeometry());
  // Centres the client area itself: window managers treat the frame of a
  // main window and of a dialog differently.
  window_->winId();
  window_->windowHandle()->setPosition(place.topLeft());
}

void TForm::Show() {
  if (window_->isVisible()) {
    window_->raise();
    window_->activateWindow();
  } else {
    UpdateWindowFlags();
    if (Position == poScreenCenter && !placed_) {
      placed_ = true;
      CenterOnScreen();
    }
    window_->show();
    window_->FocusFirstControl();
  }
  if (activated_) return;
  activated_ = true;
  Dispatch([this] {
    if (OnActivate) OnActivate(this);
  });
}

void TForm::Hide() { window_->hide(); }

TModalResult TForm::ShowModal() {
  // A form already shown modally is not shown modally a second time.
  if (modalLoop_) return mrCancel;
  modalResult_ = mrNone;
  // Modality takes effect as the window is shown.
  window_->hide();
  window_->setWindowModality(Qt::ApplicationModal);
  outerModal_ = Application->modalForm_;
  StayInFrontOf(outerModal_ ? outerModal_ : Application->MainForm());
  QEventLoop loop;
  modalLoop_ = &loop;
  Application->modalForm_ = this;
  Show();
  ShowAllCanvasChanges();  // what the handler that shows the form drew so far
  for (;;) {
    if (modalResult_ == mrNone && !Application->Terminated()) loop.exec(QEventLoop::DialogExec);
    if (Application->Terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    if (CloseQuery()) break;
    modalResult_ = mrNone;
  }
  Application->modalForm_ = outerModal_;
  outerModal_ = nullptr;
  modalLoop_ = nullptr;
  window_->hide();
  window_->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TForm::StayInFrontOf(const TForm* owner) {
  if (!owner || owner == this) return;
  QWindow* over = owner->window_->windowHandle();
  if (!over) return;
  UpdateWindowFlags();
  window_->winId();  // makes the window handle
  window_->windowHandle()->setTransientParent(over);
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (result != mrNone && modalLoop_) modalLoop_->quit();
}

bool TForm::CloseQuery() {
  TCloseAction action = caHide;
  const bool ran = Dispatch([&] {
    if (OnClose) OnClose(this, action);
  });
  return ran && action != caNone;
}

void TForm::Close() {
  if (modalLoop_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
  } else {
    Hide();
  }
}
