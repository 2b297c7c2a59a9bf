/*
 * Connects the forms to Qt Widgets. The constructor prepares the fonts, creates the QApplication,
 * ends the program if the screen cannot show true colour, and then sets the hint timing. After
 * that the methods read or change application-wide Qt state, or build a peer and hand its
 * ownership to the caller. Peers that sit on another peer get that one's QWidget, found by a cast.
 */
#include "platform/forms/qt/qt_host.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/font.h"
#include "platform/forms/qt/bell.h"
#include "platform/forms/qt/control_widget.h"
#include "platform/forms/qt/error_box.h"
#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/faces.h"
#include "platform/forms/qt/form_window.h"
#include "platform/forms/qt/hints.h"
#include "platform/forms/qt/qt_convert.h"
#include "platform/forms/qt/timer.h"
#include "platform/forms/qt/x11_desktop.h"
#include "platform/forms/system_colors.h"

namespace {

// The desktop has no proportional Gothic of the windows' name; IPA P
// Gothic was made to its metrics. It has no bold face, and Qt synthesises
// bold at 64 pixels and more only when told before it starts.
void PrepareFonts() {
  qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
  const QString gothic = QStringLiteral("IPAPGothic");
  // A substitution applies only when the named family is not installed; a real font of that name
  // still wins.
  QFont::insertSubstitution(QString::fromUtf8(kDefaultFontName), gothic);
  QFont::insertSubstitution(QString::fromUtf8(kDefaultFontLatinName), gothic);
}

QPalette::ColorRole RoleOf(uint8_t index) {
  // The index arrives without the system colour flag, so the flag is put back before comparing
  // with the cl constants. An index not listed gets the window background.
  switch (index | clSystemColor) {
    case clWindow: return QPalette::Base;
    case clWindowText: return QPalette::WindowText;
    case clBtnShadow: return QPalette::Dark;
    case clBtnHighlight: return QPalette::Light;
    default: return QPalette::Window;
  }
}

// Casting a reference throws std::bad_cast on failure, so each peer used as a parent must also be
// a QWidget, as FormWindow is.
QWidget& WidgetOf(ParentPeer& peer) { return dynamic_cast<QWidget&>(peer); }

}  // namespace

std::unique_ptr<Host> MakeHost(int& argc, char** argv) { return std::make_unique<QtHost>(argc, argv); }

QtHost::QtHost(int& argc, char** argv) {
  PrepareFonts();
  // QApplication keeps a reference to argc and may remove arguments it recognises, so argc and
  // argv must stay valid as long as the host.
  qt_ = std::make_unique<QApplication>(argc, argv);
  // On a screen of palette colours every window would stay black.
  if (!TrueColourScreen()) {
    std::fputs("orvel: the screen must show true colour\n", stderr);
    std::exit(1);
  }
  PrepareHints(*qt_);
}

// Until SetTitle has been called, Qt answers with the name of the executable.
std::string QtHost::DefaultTitle() const { return QCoreApplication::applicationName().toStdString(); }

void QtHost::SetTitle(const std::string& title) { QCoreApplication::setApplicationName(ToQString(title)); }

void QtHost::SetIcon(const PixelBuffer& picture) {
  // WrapPixels only borrows the caller's buffer; the deep copy lets the icon outlive it.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(WrapPixels(picture).copy())));
}

// The primary screen without panels and docks, or empty when there is no screen.
// FormWindow::WorkArea asks the window's own screen instead.
std::optional<TRect> QtHost::WorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return ToTRect(screen->availableGeometry());
}

TColor QtHost::SystemColor(uint8_t index) const {
  // The Active group is named so that the colours stay the same when a window loses the focus.
  const QColor c = QApplication::palette().color(QPalette::Active, RoleOf(index));
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
}

int QtHost::CellHeight(const FontFace& font) const {
  const QFontMetrics metrics(ToQFont(font));
  // The spacing between lines is left out: an ascent of 12 and a descent of 3 give 15.
  return metrics.ascent() + metrics.descent();
}

// Qt's offscreen platform puts no windows on a real screen.
bool QtHost::QuietByDefault() const { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void QtHost::Beep() { RingBell(); }

// Starts holding back real input, or ends it when hold is null. The gate keeps a reference to the
// hold, which must therefore live until the next call replaces or removes the gate.
void QtHost::HoldInput(InputHold* hold) {
  // Destroying the old gate also removes it from the application's filters, so two gates are never
  // active together.
  gate_.reset();
  if (!hold) return;
  gate_ = std::make_unique<InputGate>(*hold);
  // Qt runs the filter installed last first, so the gate sees an event before the hint filter
  // does.
  qt_->installEventFilter(gate_.get());
}

std::unique_ptr<WindowPeer> QtHost::MakeWindow(WindowInput& form) { return std::make_unique<FormWindow>(form); }

std::unique_ptr<ControlPeer> QtHost::MakeControl(ControlInput& control, ParentPeer& parent) {
  return std::make_unique<ControlWidget>(control, &WidgetOf(parent));
}

std::unique_ptr<TextBoxPeer> QtHost::MakeTextBox(TextBoxInput& box, ControlPeer& on) {
  return std::make_unique<TextBoxFace>(box, &WidgetOf(on));
}

std::unique_ptr<PushButtonPeer> QtHost::MakePushButton(PushButtonInput& button, ControlPeer& on) {
  return std::make_unique<PushButtonFace>(button, &WidgetOf(on));
}

std::unique_ptr<TimerPeer> QtHost::MakeTimer(std::function<void()> tick, bool once) {
  return std::make_unique<QtTimer>(std::move(tick), once);
}

std::unique_ptr<EventLoop> QtHost::MakeEventLoop(bool modal) { return std::make_unique<QtEventLoop>(modal); }

std::unique_ptr<MessageBoxPeer> QtHost::MakeErrorBox(const std::string& caption, const std::string& text,
                                                     const WindowPeer* over) {
  // The box may stand over no window. Unlike WidgetOf, this pointer cast gives null instead of
  // throwing when the peer is not a QWidget.
  return std::make_unique<ErrorBox>(caption, text, over ? dynamic_cast<const QWidget*>(over) : nullptr);
}
