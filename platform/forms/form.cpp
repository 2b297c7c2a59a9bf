/*
 * Keeps a window, its pixel surface and its zoom in step, and turns the window's input into form
 * events. In a window, a size goes from Resize to the window and comes back through SyncClientSize
 * to the surface; in full screen the surface keeps its own size and ZoomLayout fits the zoom to
 * the window. The window reports back through Resized and Moved, where resizing_, fullScreen_ and
 * comingBack_ tell the form's own changes from the desktop's. LiveForms lets one call show every
 * canvas and lets a full-screen main form lead the others. ShowModal nests an event loop that
 * SetModalResult ends and CloseQuery may resume.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <optional>
#include <array>
#include <span>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/control.h"
#include "platform/forms/deliver.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/host/event_loop.h"
#include "platform/forms/host/host.h"
#include "platform/forms/mouse_dispatch.h"
#include "platform/forms/placement.h"

namespace {

// A new form's client area, until one is set.
constexpr int kDefaultClientWidth = 320;
constexpr int kDefaultClientHeight = 240;

// Every form alive, for showing what their canvases changed.
std::vector<TForm*> LiveForms;

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TRect RectAt(TPoint place, int width, int height) {
  return Rect(place.X, place.Y, place.X + width, place.Y + height);
}

}  // namespace

TForm::TForm() : window_(TheHost().MakeWindow(*this)), Canvas(surface_) {
  // The zoom must be known before Resize multiplies by it: at zoom 2 the window is asked for 640 x
  // 480 and the surface becomes 320 x 240.
  if (Application) zoom_ = Application->Zoom();
  Font.OnChange = [this] { ParentFontChanged(); };
  Resize(kDefaultClientWidth, kDefaultClientHeight);
  LiveForms.push_back(this);
}

TForm::~TForm() {
  LiveForms.erase(std::find(LiveForms.begin(), LiveForms.end(), this));
  // The controls go while the window and the surface still exist; as members, those are destroyed
  // only after this body.
  DestroyControls();
}

void TForm::ShowCanvasChanges() {
  // Taking the damage clears it even while the window is hidden, so what was drawn then is not
  // shown from here later.
  const TRect damage = Canvas.TakeDamage();
  if (damage.IsEmpty() || !window_->Visible()) return;
  // The canvas never draws under a control, so no control needs repainting.
  auto inWindow = [this](const TRect& r) {
    // Client to window pixels: at zoom 2 with origin (10, 0), the rectangle (5, 5, 8, 6) becomes
    // (20, 10, 26, 12).
    return Rect(origin_.X + r.Left * zoom_, origin_.Y + r.Top * zoom_, origin_.X + r.Right * zoom_,
                origin_.Y + r.Bottom * zoom_);
  };
  shown_.Reset(inWindow(damage));
  for (const TControl* control : Controls()) {
    if (control->Visible()) shown_.Subtract(inWindow(control->BoundsRect()));
  }
  window_->ShowChanges(shown_);
}

void ShowAllCanvasChanges() {
  for (TForm* form : LiveForms) form->ShowCanvasChanges();
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  window_->SetCaption(caption);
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
  // While this is set, Resized ignores what the window reports, so the size is taken over once, by
  // SyncClientSize below.
  resizing_ = true;
  window_->SetSize(width * zoom_, height * zoom_, borderStyle_ == bsDialog);
  resizing_ = false;
  SyncClientSize();
}

TRect TForm::ClientRectInWindow() const {
  return Rect(origin_.X, origin_.Y, origin_.X + ClientWidth() * zoom_, origin_.Y + ClientHeight() * zoom_);
}

void TForm::ZoomLayout() {
  if (fullScreen_) {
    // Until the desktop makes the window the screen, the picture fits the
    // window as it is.
    zoom_ = FittingZoom(ClientWidth(), ClientHeight(), window_->Width(), window_->Height());
    // Uses the zoom just set, through WindowWidth and WindowHeight. A 320 x 240 client in a 1920 x
    // 1080 window gets zoom 4, a picture of 1280 x 960, and origin (320, 60).
    origin_ = Point((window_->Width() - WindowWidth()) / 2, (window_->Height() - WindowHeight()) / 2);
  } else {
    origin_ = TPoint{};
  }
  ZoomChildren();
  window_->Repaint();
}

void TForm::ZoomTo(int zoom) {
  zoom_ = zoom;
  Resize(ClientWidth(), ClientHeight());
  // Needed although Resize has run: with the client size unchanged, SetSurfaceSize returns early
  // and neither rescales the controls nor repaints.
  ZoomLayout();
}

void TForm::SetZoom(int zoom) {
  // Zero and negative zooms become 1; SyncClientSize divides by the zoom.
  zoom = std::max(zoom, 1);
  if (fullScreen_) {
    windowedZoom_ = zoom;  // for when the window leaves full screen
    return;
  }
  if (overPicture_ || zoom == zoom_) return;  // over the picture, the picture's zoom holds
  // A window that has not moved since the last change keeps that change's
  // centre, which rounding the window's own would lose.
  const TRect before = window_->Geometry();
  if (!SameRect(before, zoomedTo_)) zoomCentre_ = DoubledCentre(before);
  ZoomTo(zoom);
  // Only a shown window is moved back around its centre; a hidden one just takes its new size.
  if (window_->Visible()) {
    zoomedTo_ = RectAt(PlaceOnScreen(PlaceAround(zoomCentre_, WindowWidth(), WindowHeight())), WindowWidth(),
                       WindowHeight());
  }
}

// Returns the place asked for, not one read back from the window, which may get there later.
// Without a known work area the place is used as given.
TPoint TForm::PlaceOnScreen(TPoint place) {
  if (const std::optional<TRect> area = window_->WorkArea()) {
    place = KeepInside(RectAt(place, WindowWidth(), WindowHeight()), window_->Frame(), *area);
  }
  window_->SetPosition(place);
  return place;
}

void TForm::SetFullScreen(bool fullScreen) {
  if (fullScreen == fullScreen_) return;
  if (fullScreen) {
    windowedZoom_ = zoom_;
    // A window still on its way back from full screen, or not yet back at
    // its size, is not yet where it was.
    const TRect now = window_->Geometry();
    if (!comingBack_ && !AtScreenCorner() && now.Width() == WindowWidth() && now.Height() == WindowHeight()) {
      windowed_ = now;
    }
    // Set before the window changes, so that a Resized arriving meanwhile refits the picture
    // instead of resizing the client.
    fullScreen_ = true;
    window_->FreeSize();
    window_->SetFullScreen(true);
    ZoomLayout();
  } else {
    // Cleared before Resize, which in full screen would leave the window's size alone.
    fullScreen_ = false;
    zoom_ = windowedZoom_;
    window_->SetFullScreen(false);
    Resize(ClientWidth(), ClientHeight());
    ZoomLayout();
    // At an unchanged size the old corner is used exactly. Otherwise the centre is kept: a window
    // of 640 x 480 at (100, 100) that returns as 320 x 240 goes to (260, 220), unless its screen's
    // edge shifts it.
    const bool sameSize = windowed_.Width() == WindowWidth() && windowed_.Height() == WindowHeight();
    const TPoint place = sameSize ? Point(windowed_.Left, windowed_.Top)
                                  : PlaceAround(DoubledCentre(windowed_), WindowWidth(), WindowHeight());
    windowed_ = RectAt(PlaceOnScreen(place), WindowWidth(), WindowHeight());
    // The window may not have moved yet; until Moved sees it at windowed_, that rectangle stands
    // for its place.
    comingBack_ = !SameRect(window_->Geometry(), windowed_);
    lateMoves_ = kLateMoves;
  }
  LeadOtherForms();
}

void TForm::Resized() {
  if (resizing_) return;  // Resize follows the window itself
  if (fullScreen_) {
    ZoomLayout();
    LeadOtherForms();
    return;
  }
  const bool atSize = window_->Width() == WindowWidth() && window_->Height() == WindowHeight();
  // A fixed window refuses a foreign size: the right one is asked for again, and the surface is
  // left untouched by returning before SyncClientSize.
  if (borderStyle_ == bsDialog && !atSize) {
    resizing_ = true;
    window_->SetSize(WindowWidth(), WindowHeight(), true);
    if (comingBack_) window_->SetPosition(Point(windowed_.Left, windowed_.Top));
    resizing_ = false;
    return;
  }
  SyncClientSize();
}

// Geometry is the client area's, so a range is tested: with a frame 8 wide and 30 high, a client
// area anywhere from the screen's corner to (8, 30) from it counts. With no known screen the
// answer is false.
bool TForm::AtScreenCorner() const {
  const std::optional<TRect> screen = window_->ScreenArea();
  if (!screen) return false;
  const TRect now = window_->Geometry();
  const FrameExtents frame = window_->Frame();
  return now.Left >= screen->Left && now.Left <= screen->Left + frame.left && now.Top >= screen->Top &&
         now.Top <= screen->Top + frame.top;
}

void TForm::Moved() {
  if (comingBack_ && SameRect(window_->Geometry(), windowed_)) comingBack_ = false;
  // The desktop may still put a window that left full screen where full
  // screen had it, the screen's corner, after it came back.
  if (!fullScreen_ && lateMoves_ > 0 && AtScreenCorner() && !SameRect(window_->Geometry(), windowed_)) {
    --lateMoves_;
    window_->SetPosition(Point(windowed_.Left, windowed_.Top));
  }
  if (fullScreen_) LeadOtherForms();  // the picture moved with the window
}

TRect TForm::PictureOnScreen() const {
  // While the window is on its way back, its destination is given, so the other forms go straight
  // there.
  if (!fullScreen_ && comingBack_) return windowed_;
  TRect window = window_->Geometry();
  // A window the desktop made its screen is the screen, wherever the
  // window system last said it was.
  const std::optional<TRect> screen = fullScreen_ ? window_->ScreenArea() : std::nullopt;
  if (screen && screen->Width() == window.Width() && screen->Height() == window.Height()) window = *screen;
  return RectAt(Point(window.Left + origin_.X, window.Top + origin_.Y), WindowWidth(), WindowHeight());
}

void TForm::LeadOtherForms() {
  for (TForm* form : LiveForms) {
    if (form != this && form->Visible()) form->FollowMainForm();
  }
}

void TForm::FollowMainForm() {
  const TForm* main = Application ? Application->MainForm() : nullptr;
  // Nothing to do while the main form is in a window, unless this form still lies where the
  // full-screen picture put it.
  if (!main || main == this || (!main->fullScreen_ && !overPicture_)) return;
  // Once the main form has left full screen this becomes false, so the form is recentred this one
  // time and later calls leave it where it is.
  overPicture_ = main->fullScreen_;
  // Over the full-screen picture at its zoom; back at every form's zoom
  // over the window once it leaves full screen.
  const int zoom = overPicture_ ? main->zoom_ : Application->Zoom();
  if (zoom != zoom_) ZoomTo(zoom);
  const TPoint place = PlaceAround(DoubledCentre(main->PictureOnScreen()), WindowWidth(), WindowHeight());
  const TPoint now = window_->Position();
  if (place.X != now.X || place.Y != now.Y) window_->SetPosition(place);
}

void TForm::SyncClientSize() {
  if (fullScreen_) {
    // The window is the screen; the client keeps its size, centred.
    ZoomLayout();
    return;
  }
  // Whole client pixels only: a window 645 wide at zoom 2 gives a client width of 322.
  SetSurfaceSize(window_->Width() / zoom_, window_->Height() / zoom_);
}

void TForm::SetSurfaceSize(int width, int height) {
  const int oldWidth = surface_.width;
  const int oldHeight = surface_.height;
  if (width == oldWidth && height == oldHeight) return;
  surface_.Resize(width, height);
  const uint32_t background = ToPixel(ColorToRGB(color_));
  for (int y = 0; y < height; ++y) {
    // Growing from 320 x 240 to 400 x 300 fills columns 320 to 399 of the first 240 rows and the
    // whole of the 60 new rows. When the width shrinks, the range in an old row is empty.
    const int from = y < oldHeight ? std::min(oldWidth, width) : 0;
    std::fill(surface_.Row(y) + from, surface_.Row(y) + width, background);
  }
  Realign();
  window_->Repaint();
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle) {
  if (borderStyle == borderStyle_) return;
  borderStyle_ = borderStyle;
  UpdateWindowFlags();
  if (borderStyle == bsDialog) {
    window_->SetSize(window_->Width(), window_->Height(), true);
  } else {
    window_->FreeSize();
  }
}

void TForm::UpdateWindowFlags() {
  const bool main = Application && Application->MainForm() == this;
  window_->SetFrame(main, borderStyle_ == bsDialog);
}

void TForm::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  window_->SetCrossCursor(cursor == crCross);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  // Everything drawn on the canvas so far is overwritten.
  std::fill(surface_.pixels.begin(), surface_.pixels.end(), ToPixel(ColorToRGB(color)));
  window_->Repaint();
}

void TForm::ChildrenChanged() {
  std::array<TRect, TCanvas::kMaxClipHoles> holes;
  size_t count = 0;
  for (const TControl* control : Controls()) {
    // The holes are in client pixels, without zoom or origin, as the canvas draws. A hidden
    // control leaves none, so the form can draw there.
    if (control->Visible() && count < holes.size()) holes[count++] = control->BoundsRect();
  }
  Canvas.SetClipHoles(std::span<const TRect>(holes.data(), count));
}

bool TForm::Visible() const { return window_->Visible(); }

void TForm::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void TForm::CenterOnScreen() {
  const std::optional<TRect> area = TheHost().WorkArea();
  if (!area) return;
  // Centres the client area itself: window managers treat the frame of a
  // main window and of a dialog differently.
  window_->SetPosition(Point(area->Left + area->Width() / 2 - window_->Width() / 2,
                             area->Top + area->Height() / 2 - window_->Height() / 2));
}

void TForm::Show() {
  if (window_->Visible()) {
    window_->Raise();
  } else {
    // The frame depends on whether this is the main form, which may have changed since the border
    // style was set.
    UpdateWindowFlags();
    if (Position == poScreenCenter && !placed_) {
      placed_ = true;
      CenterOnScreen();
    }
    // After the centring, so that a full-screen main form has the last word on the place; done
    // before showing, so the form comes up there.
    FollowMainForm();
    window_->Show();
    window_->FocusFirstControl();
  }
  if (activated_) return;
  // Set before the handler runs, so a handler that calls Show does not raise the event again. It
  // stays set even if the event was held back or the handler failed.
  activated_ = true;
  Dispatch(Event{EventKind::Activate, this}, [this] {
    if (OnActivate) OnActivate(this);
  });
}

void TForm::Hide() { window_->Hide(); }

TModalResult TForm::ShowModal() {
  // A form already shown modally is not shown modally a second time.
  if (modalLoop_) return mrCancel;
  modalResult_ = mrNone;
  // Modality takes effect as the window is shown.
  window_->Hide();
  window_->SetModal(true);
  // Each modal form remembers the one it was opened from, which makes nested showings a stack that
  // is unwound after the loop.
  outerModal_ = Application->modalForm_;
  StayInFrontOf(outerModal_ ? outerModal_ : Application->MainForm());
  const std::unique_ptr<EventLoop> loop = TheHost().MakeEventLoop(true);
  // Must be set before Show, so that a result set by OnActivate is already taken as ending this
  // showing.
  modalLoop_ = loop.get();
  Application->modalForm_ = this;
  MarkEvent(Event{.kind = EventKind::DialogOpened, .sender = this});
  Show();
  ShowAllCanvasChanges();  // what the handler that shows the form drew so far
  for (;;) {
    // A result may have been set while the form was being shown; entering the loop then would wait
    // for a Quit that has already been given.
    if (modalResult_ == mrNone && !Application->Terminated()) loop->Exec();
    // Tested before CloseQuery, which returns false once the application is terminating and so
    // would keep this loop turning without end.
    if (Application->Terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    if (CloseQuery()) break;
    // OnClose kept the form open: the result is dropped and the loop entered again.
    modalResult_ = mrNone;
  }
  Application->modalForm_ = outerModal_;
  outerModal_ = nullptr;
  modalLoop_ = nullptr;
  window_->Hide();
  window_->SetModal(false);
  MarkEvent(Event{.kind = EventKind::DialogClosed, .sender = this, .value = modalResult_});
  return modalResult_;
}

void TForm::StayInFrontOf(const TForm* owner) {
  if (!owner || owner == this || !owner->window_->HasNativeWindow()) return;
  UpdateWindowFlags();
  window_->SetTransientParent(*owner->window_);
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // Only asks the loop to end; ShowModal then runs CloseQuery, which may still refuse. Outside a
  // modal showing the value is merely stored.
  if (result != mrNone && modalLoop_) modalLoop_->Quit();
}

// Without a handler the form may close. If OnClose throws or is held back, ran is false and the
// form stays open, whatever action says.
bool TForm::CloseQuery() {
  TCloseAction action = caHide;
  const bool ran = Dispatch(Event{EventKind::Close, this}, [&] {
    if (OnClose) OnClose(this, action);
  });
  return ran && action != caNone;
}

void TForm::Close() {
  // Returns without CloseQuery, because ShowModal runs it when its loop ends; OnClose would
  // otherwise be raised twice.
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

bool TForm::OnClient(double x, double y) const {
  if (!fullScreen_) return true;  // the window is all client
  const TRect client = ClientRectInWindow();
  // Right and bottom edges are outside, so a picture from 320 to 1600 takes x = 1599 but not 1600.
  return x >= client.Left && x < client.Right && y >= client.Top && y < client.Bottom;
}

void TForm::Mouse(const MouseInput& input) {
  switch (input.action) {
    case MouseAction::Press:
    case MouseAction::DoublePress:
      // A further button pressed on the margin still counts while one pressed on the client is
      // held.
      if (!pressedOnClient_ && !OnClient(input.x, input.y)) return;
      pressedOnClient_ = true;
      RaiseMouseDown(this, OnMouseDown, input, Place(), leftPressed_);
      return;
    case MouseAction::Release:
      if (!pressedOnClient_) return;
      // With several buttons down, the hold lasts until the last one is released.
      if (!input.anyButtonHeld) pressedOnClient_ = false;
      RaiseClick(this, OnClick, input, Place(), Rect(0, 0, ClientWidth(), ClientHeight()), leftPressed_);
      return;
    case MouseAction::Move:
      // A move with no button held ends a hold whose release never arrived, so the margin is shut
      // out again.
      if (!input.anyButtonHeld) pressedOnClient_ = false;
      if (!pressedOnClient_ && !OnClient(input.x, input.y)) return;
      RaiseMouseMove(this, OnMouseMove, input, Place());
      return;
  }
}

bool TForm::Key(const WindowKey& key) {
  // View keys come first, so Alt+Enter switches full screen instead of pressing the default
  // button. With a control focused they are skipped.
  if (!key.controlFocused && ViewKey(key)) return true;
  if (key.key != WindowKey::Return && key.key != WindowKey::Enter) return false;
  TButton* button = DefaultButton(*this);
  if (!button) return false;
  button->Click();
  return true;
}

TButton* TForm::DefaultButton(const TWinControl& holder) const {
  for (TControl* control : ControlsOf(holder)) {
    // A hidden holder is passed over with everything inside it, since the search goes into a
    // control only after this test.
    if (!control->Visible()) continue;
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default()) return button;
    if (const auto* inner = dynamic_cast<const TWinControl*>(control)) {
      if (TButton* found = DefaultButton(*inner)) return found;
    }
  }
  return nullptr;
}

bool TForm::ViewKey(const WindowKey& key) {
  if (!Application) return false;
  const bool ctrlOnly = key.ctrl && !key.alt && !key.otherModifier;
  const bool altOnly = key.alt && !key.ctrl && !key.otherModifier;
  const bool none = !key.ctrl && !key.alt && !key.otherModifier;
  TForm* main = Application->MainForm();
  switch (key.key) {
    case WindowKey::Plus:
    case WindowKey::Equal:
      if (!ctrlOnly) return false;
      Application->SetZoom(Application->Zoom() + 1);
      return true;
    case WindowKey::Minus:
      if (!ctrlOnly) return false;
      Application->SetZoom(Application->Zoom() - 1);
      return true;
    case WindowKey::Zero:
      if (!ctrlOnly) return false;
      Application->SetZoom(1);
      return true;
    case WindowKey::F11:
      // The main form is switched, even when the key was pressed in another form.
      if (!none || !main) return false;
      main->SetFullScreen(!main->FullScreen());
      return true;
    case WindowKey::Return:
    case WindowKey::Enter:
      // Enter without Alt is declined here, and Key goes on to look for a default button.
      if (!altOnly || !main) return false;
      main->SetFullScreen(!main->FullScreen());
      return true;
    case WindowKey::Other: return false;
  }
  return false;
}

// Raised as an event rather than by calling Close directly, so that it passes the dispatch point
// like input from the window system.
void TForm::CloseRequested() {
  // The form decides; it hides itself or ends the program.
  DeliverEvent(Event{EventKind::CloseRequest, this});
}
