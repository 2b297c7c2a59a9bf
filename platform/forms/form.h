// A top-level window: caption, a client area of exact size in logical
// pixels, border, place, cursor, font and background colour; its window
// surface; showing, hiding, showing modally and closing; and its events.
// Mouse events of the form arrive only over the part of the client area
// that no child control covers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/font.h"
#include "platform/forms/host/window_peer.h"
#include "platform/forms/mouse.h"
#include "platform/forms/object.h"
#include "platform/forms/region.h"
#include "platform/forms/system_colors.h"
#include "platform/forms/win_control.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/pixel_buffer.h"

class EventLoop;
class TApplication;
class TButton;

// The window's frame.
enum TFormBorderStyle {
  bsSizeable,  // a window the user can resize
  bsDialog,    // fixed size, a close box, no minimise or maximise box
};

// Where the window first appears.
enum TPosition {
  poDefaultPosOnly,  // where the window system puts it
  poScreenCenter,    // centred on the screen the first time it is shown
};

// The pointer's shape over the window.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crCross = -3;

// What closing does: caHide lets the form close, caNone keeps it open.
enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// What a modal showing ends with.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

// Shows what the canvases of every form changed; the layer calls it once
// every event has been handled.
void ShowAllCanvasChanges();

// A window of the program; the game's windows derive from it.
class TForm : public TObject, public TWinControl, private WindowInput {
 private:
  PixelBuffer surface_;  // declared first: Canvas draws on it
  std::unique_ptr<WindowPeer> window_;

 public:
  // A hidden 320 x 240 form of the dialog colour; destroys its controls.
  TForm();
  ~TForm() override;

  // The window surface: a persistent picture of the client area, shown in
  // the window. Drawing on it clips to the client area minus the visible
  // child controls; reading under a control gives CLR_INVALID.
  TCanvas Canvas;
  // The form's font, which its controls take until they set their own.
  TFont Font;
  // Where the window first appears; read when the form is shown.
  TPosition Position = poDefaultPosOnly;

  // The text of the window's caption.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The client area's size, exactly, whatever the frame around it.
  int ClientWidth() const { return surface_.width; }
  void SetClientWidth(int width);
  int ClientHeight() const { return surface_.height; }
  void SetClientHeight(int height);
  // The frame; bsDialog keeps the client size fixed.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle borderStyle);
  // The pointer's shape over the client area.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  // The background colour; setting it fills the window surface with it.
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Whether the window is shown.
  bool Visible() const;
  void SetVisible(bool visible);
  // Shows the form in front; the first time, raises OnActivate. A form that
  // comes up gives the keyboard focus to its first control, in creation
  // order, that takes it.
  void Show();
  // Hides the window; it is never destroyed by closing.
  void Hide();

  // Shows the form while every other window of the program is disabled,
  // running a nested event loop in which all timers keep firing, until
  // ModalResult becomes non-zero, the form is closed or the application
  // terminates (both give mrCancel). Then hides the form and returns
  // ModalResult. A form already shown modally returns mrCancel at once.
  TModalResult ShowModal();
  // The result of the modal showing.
  TModalResult ModalResult() const { return modalResult_; }
  // A non-zero result ends the modal showing.
  void SetModalResult(TModalResult result);

  // Closes the form as its close box does: a modal form ends with mrCancel;
  // otherwise OnClose runs, then the main form ends the application and any
  // other form hides.
  void Close();

  // Run once by Application->CreateForm, after the form is made.
  TNotifyEvent OnCreate;
  // Raised once, as soon as the form is first visible; never again.
  TNotifyEvent OnActivate;
  // Raised as the form closes, with Action at caHide.
  TCloseEvent OnClose;
  // A left press and release on the form.
  TNotifyEvent OnClick;
  // A button press, raised as the button goes down.
  TMouseEvent OnMouseDown;
  // A pointer movement, also with no button held.
  TMouseMoveEvent OnMouseMove;

  // The host's window behind the form (for the layer, its host and tests).
  WindowPeer& Peer() const { return *window_; }

  // How many screen pixels wide one pixel of the form is: the window is that
  // many times its client size, its pictures blown up without smoothing and
  // its text rendered at the size. Changing it keeps the window's centre,
  // to the pixel over any number of changes, and the window on its screen.
  int Zoom() const override { return zoom_; }
  void SetZoom(int zoom);
  // Full screen: the picture at the largest whole zoom that fits the
  // window, which is the screen once the desktop grants it, centred on
  // black; the margin is not part of the window for the form. Leaving it
  // restores the zoom and the place the window had, around the same centre
  // if the zoom changed meanwhile, and on its screen. Over a full-screen
  // main form, every other form lies centred on its picture, at its zoom.
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool fullScreen);

  // Puts on the screen what the canvas changed since the last call, and
  // nothing else: the controls stay as they are. Every event calls it once
  // its handler has run.
  void ShowCanvasChanges();

 private:
  friend class TApplication;

  // What the window hands the form.
  const PixelBuffer& Surface() const override { return surface_; }
  PixelScale Place() const override { return PixelScale{zoom_, origin_}; }
  // The full-screen margin lies outside the form: what happens there
  // reaches it only while a button pressed on the client is held.
  void Mouse(const MouseInput& input) override;
  // Zoom and full screen while no control has the focus; Enter presses the
  // default button.
  bool Key(const WindowKey& key) override;
  bool ViewKey(const WindowKey& key);
  // The first default button shown on the form, in creation order, if any.
  TButton* DefaultButton(const TWinControl& holder) const;
  void CloseRequested() override;
  // A fixed window keeps its size: a size that arrives late from full
  // screen, or a device of other pixels, is asked back.
  void Resized() override;
  // A window back where it was from full screen has come back.
  void Moved() override;
  // Whether a window position lies on the client area, not the margin.
  bool OnClient(double x, double y) const;

  // As a holder of controls: the client area, the form's font and colour.
  ParentPeer& ClientPeer() const override { return *window_; }
  TRect AlignRect() const override { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  const TFont& ChildFont() const override { return Font; }
  TColor ChildColor() const override { return color_; }
  // Makes the visible controls the canvas's clip holes.
  void ChildrenChanged() override;
  TPoint ChildOrigin() const override { return origin_; }
  // The client area in the window, in screen pixels.
  TRect ClientRectInWindow() const;
  // Lays the window out again after its zoom or its size changed.
  void ZoomLayout();
  // Takes a zoom, the window keeping its place.
  void ZoomTo(int zoom);

  // Resizes the window and the surface to a new client size.
  void Resize(int width, int height);
  // Follows the window's client size, except in full screen, where the
  // client keeps its size in the middle of the screen.
  void SyncClientSize();
  // Resizes the surface: it keeps its pixels, new ones take the background
  // colour, and the controls realign.
  void SetSurfaceSize(int width, int height);
  // Gives the window its kind and frame: the main form is a window of its
  // own on the desktop, any other form a dialog.
  void UpdateWindowFlags();
  // Keeps a dialog in front of the window it is shown over.
  void StayInFrontOf(const TForm* owner);
  // Runs OnClose; whether the form may close.
  bool CloseQuery();
  // Centres the window on the primary screen.
  void CenterOnScreen();
  // Moves the window's client area to `place`, or as near as keeps it on
  // its screen; where it went.
  TPoint PlaceOnScreen(TPoint place);
  // Whether the window lies at its screen's top left, its client area or
  // its frame, where full screen had it.
  bool AtScreenCorner() const;
  // Where the main form's picture is, or is going, on the screen.
  TRect PictureOnScreen() const;
  // Over a full-screen main form, another form lies centred on its
  // picture at its zoom; once it leaves, centred on the window at every
  // form's zoom.
  void FollowMainForm();
  // Has every other form shown follow this main form's picture.
  void LeadOtherForms();
  // The window's client area, in screen pixels, at the current zoom.
  int WindowWidth() const { return ClientWidth() * zoom_; }
  int WindowHeight() const { return ClientHeight() * zoom_; }

  std::string caption_;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TCursor cursor_ = crDefault;
  TColor color_ = clBtnFace;
  TModalResult modalResult_ = mrNone;
  bool activated_ = false;
  int zoom_ = 1;
  bool fullScreen_ = false;
  TPoint origin_;              // where the client area lies in the window
  int windowedZoom_ = 1;       // while in full screen: the zoom to go back to
  TRect windowed_;             // and where the window was
  bool comingBack_ = false;    // left full screen; the window is not yet back there
  static constexpr int kLateMoves = 3;
  int lateMoves_ = 0;          // the desktop's late moves to full screen's corner still undone
  TPoint zoomCentre_;          // the doubled centre zooming keeps
  TRect zoomedTo_;             // where zooming last put the window
  bool overPicture_ = false;   // lies over the main form's full-screen picture
  bool placed_ = false;
  bool resizing_ = false;      // the form itself is sizing the window
  bool leftPressed_ = false;
  bool pressedOnClient_ = false;     // a button went down on the client and is held
  Region shown_;                     // what of the window a change shows
  EventLoop* modalLoop_ = nullptr;   // while shown modally
  TForm* outerModal_ = nullptr;      // the form shown modally before this one
};
