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
#include "platform/forms/qt/form_window.h"
#include "platform/forms/qt/qt_convert.h"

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
  if (Application) zoom_ = Application->Zoom();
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
  auto inWindow = [this](const TRect& r) {
    return QRect(origin_.X + r.Left * zoom_, origin_.Y + r.Top * zoom_, r.Width() * zoom_, r.Height() * zoom_);
  };
  QRegion region(inWindow(damage));
  for (const TControl* control : Controls()) {
    if (control->Visible()) region -= inWindow(control->BoundsRect());
  }
  window_->ShowChanges(region);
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
  if (fullScreen_) {
    // The window stays the screen.
    SetSurfaceSize(width, height);
    ZoomLayout();
    return;
  }
  if (borderStyle_ == bsDialog) {
    window_->setFixedSize(width * zoom_, height * zoom_);
  } else {
    window_->resize(width * zoom_, height * zoom_);
  }
  SyncClientSize();
}

TRect TForm::ClientRectInWindow() const {
  return Rect(origin_.X, origin_.Y, origin_.X + ClientWidth() * zoom_, origin_.Y + ClientHeight() * zoom_);
}

void TForm::ZoomLayout() {
  origin_ = fullScreen_ ? Point((window_->width() - ClientWidth() * zoom_) / 2,
                                (window_->height() - ClientHeight() * zoom_) / 2)
                        : TPoint{};
  ZoomChildren();
  window_->update();
}

void TForm::SetZoom(int zoom) {
  zoom = std::max(zoom, 1);
  if (fullScreen_) {
    windowedZoom_ = zoom;  // for when the window leaves full screen
    return;
  }
  if (zoom == zoom_) return;
  const QPoint centre = window_->geometry().center();
  zoom_ = zoom;
  Resize(ClientWidth(), ClientHeight());
  ZoomLayout();
  if (window_->isVisible()) {
    window_->windowHandle()->setPosition(centre - QPoint(window_->width() / 2, window_->height() / 2));
  }
}

void TForm::SetFullScreen(bool fullScreen) {
  if (fullScreen == fullScreen_) return;
  window_->winId();  // makes the window handle
  if (fullScreen) {
    windowedZoom_ = zoom_;
    windowedPlace_ = Point(window_->windowHandle()->x(), window_->windowHandle()->y());
    const QScreen* screen = window_->windowHandle()->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, ClientWidth(), ClientHeight());
    fullScreen_ = true;
    zoom_ = std::max(1, std::min(area.width() / std::max(ClientWidth(), 1), area.height() / std::max(ClientHeight(), 1)));
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
  } else {
    fullScreen_ = false;
    zoom_ = windowedZoom_;
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    Resize(ClientWidth(), ClientHeight());
    window_->windowHandle()->setPosition(windowedPlace_.X, windowedPlace_.Y);
  }
  ZoomLayout();
}

void TForm::SyncClientSize() {
  if (fullScreen_) {
    // The window is the screen; the client keeps its size, centred.
    ZoomLayout();
    return;
  }
  SetSurfaceSize(window_->width() / zoom_, window_->height() / zoom_);
}

void TForm::SetSurfaceSize(int width, int height) {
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
  // Over a full-screen main window, every other window comes up in the
  // middle of its picture, which is the middle of the screen.
  const TForm* main = Application ? Application->MainForm() : nullptr;
  if (main && main != this && main->FullScreen() && !window_->isVisible()) CenterOnScreen();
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
  Dispatch(Event{EventKind::Activate, this}, [this] {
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
  MarkEvent(Event{.kind = EventKind::DialogOpened, .sender = this});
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
  MarkEvent(Event{.kind = EventKind::DialogClosed, .sender = this, .value = modalResult_});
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
  const bool ran = Dispatch(Event{EventKind::Close, this}, [&] {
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
