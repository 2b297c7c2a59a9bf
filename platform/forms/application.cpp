#include "platform/forms/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QProxyStyle>
#include <QToolTip>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/forms/dispatch.h"
#include "platform/forms/qt/qt_convert.h"

TApplication* Application = nullptr;

namespace {

// The desktop has no proportional Gothic of the windows' name; IPA P
// Gothic was made to its metrics. It has no bold face, and Qt synthesises
// bold at 64 pixels and more only when told before it starts.
void PrepareFonts() {
  qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
  const QString gothic = QStringLiteral("IPAPGothic");
  QFont::insertSubstitution(QString::fromUtf8(kDefaultFontName), gothic);
  QFont::insertSubstitution(QString::fromUtf8(kDefaultFontLatinName), gothic);
}

// A hint shows once the pointer has rested this long on its control, and
// hides again this long after.
constexpr int kHintPause = 500;
constexpr int kHintHidePause = 2500;

// The desktop's style, with the hint's pause.
class HintPauseStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Shows a widget's hint for kHintHidePause rather than Qt's ten seconds and more.
class HintShower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->toolTip().isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, QRect(),
                       kHintHidePause);
    return true;
  }
};

// Gives every hint of the program its timing.
void PrepareHints(QApplication& qt) {
  QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
  qt.installEventFilter(new HintShower(&qt));
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
  PrepareFonts();
  qt_ = std::make_unique<QApplication>(argc, argv);
  PrepareHints(*qt_);
  title_ = QCoreApplication::applicationName().toStdString();
  OnException = [this](const std::exception& e) { ShowException(e); };
  Application = this;
}

TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QCoreApplication::setApplicationName(ToQString(title));
}

void TApplication::SetIcon(const TBitmap& picture) {
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(WrapPixels(picture.Pixels()).copy())));
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    OnException(e);
  } else {
    ShowException(e);
  }
}

void TApplication::ShowException(const std::exception& e) {
  QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(std::string(e.what()) + "."),
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // In front of the window in use, on desktops that stack by window parent.
  const TForm* over = modalForm_ ? modalForm_ : mainForm_;
  if (over && over->Visible()) {
    box.winId();  // makes the window handle
    box.windowHandle()->setTransientParent(over->Widget()->windowHandle());
  }
  MarkEvent(Event{.kind = EventKind::DialogOpened}, [&box] { box.button(QMessageBox::Ok)->click(); });
  // A program that is ending shows no report, and Terminate closes one
  // that is up.
  int result = QMessageBox::Cancel;
  if (!terminated_) {
    reports_.push_back(&box);
    result = box.exec();
    reports_.pop_back();
  }
  MarkEvent(Event{.kind = EventKind::DialogClosed, .value = result});
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  forms_.push_back(std::move(form));
  if (!mainForm_) mainForm_ = created;
  Dispatch(Event{EventKind::Create, created}, [created] {
    if (created->OnCreate) created->OnCreate(created);
  });
}

void TApplication::SetZoom(int zoom) {
  int largest = zoom;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen && mainForm_ && mainForm_->ClientWidth() > 0 && mainForm_->ClientHeight() > 0) {
    const QRect area = screen->availableGeometry();
    largest = std::min(area.width() / mainForm_->ClientWidth(), area.height() / mainForm_->ClientHeight());
  }
  zoom_ = std::clamp(zoom, 1, std::max(largest, 1));
  for (const auto& form : forms_) form->SetZoom(zoom_);
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) {
    mainForm_->Show();
    if (!terminated_) {
      QEventLoop loop;
      runLoop_ = &loop;
      loop.exec();
      runLoop_ = nullptr;
    }
  }
  terminated_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  for (TForm* form = modalForm_; form; form = form->outerModal_) form->modalLoop_->quit();
  for (QMessageBox* report : reports_) report->done(QMessageBox::Cancel);
  if (runLoop_) runLoop_->quit();
}
