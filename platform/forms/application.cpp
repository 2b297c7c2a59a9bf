/*
 * Owns the host and the forms, runs the main event loop and reports failures. The constructor
 * publishes the object through the global Application, which TheHost reads, so it has to exist
 * before the first form or control is made. AddForm makes the first form the main one, and Run
 * shows it and stays in its loop until that is told to quit. Open modal forms and error reports
 * are tracked so that Terminate can end them however deeply they are nested.
 */
#include "platform/forms/application.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/forms/dispatch.h"
#include "platform/forms/host/event_loop.h"
#include "platform/forms/host/host.h"
#include "platform/forms/host/message_box_peer.h"
#include "platform/forms/placement.h"

TApplication* Application = nullptr;

Host& TheHost() {
  if (!HasHost()) throw std::logic_error("the forms need the application object first");
  return *Application->host_;
}

bool HasHost() { return Application && Application->host_; }

TApplication::TApplication(int& argc, char** argv) : host_(MakeHost(argc, argv)) {
  title_ = host_->DefaultTitle();
  OnException = [this](const std::exception& e) { ShowException(e); };
  Application = this;
}

// The forms go last made first, so the main form goes last. Application stays set meanwhile, so
// TheHost still works while they are destroyed.
TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  host_->SetTitle(title);
}

void TApplication::SetIcon(const TBitmap& picture) { host_->SetIcon(picture.Pixels()); }

void TApplication::HandleException(const std::exception& e) {
  if (OnException) {
    OnException(e);
  } else {
    ShowException(e);
  }
}

void TApplication::ShowException(const std::exception& e) {
  // In front of the window in use, on desktops that stack by window parent.
  const TForm* over = modalForm_ ? modalForm_ : mainForm_;
  const std::unique_ptr<MessageBoxPeer> box = host_->MakeErrorBox(
      title_, std::string(e.what()) + ".", over && over->Visible() ? &over->Peer() : nullptr);
  MarkEvent(Event{.kind = EventKind::DialogOpened}, [&box] { box->Close(); });
  // A program that is ending shows no report, and Terminate closes one
  // that is up.
  int result = kReportCancelled;
  if (!terminated_) {
    reports_.push_back(box.get());
    result = box->Exec();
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
  const std::optional<TRect> area = host_->WorkArea();
  if (area && mainForm_ && mainForm_->ClientWidth() > 0 && mainForm_->ClientHeight() > 0) {
    largest = FittingZoom(mainForm_->ClientWidth(), mainForm_->ClientHeight(), area->Width(), area->Height());
  }
  // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow: a
  // request of 0 with no known work area gives clamp(0, 1, 1) = 1.
  zoom_ = std::clamp(zoom, 1, std::max(largest, 1));
  for (const auto& form : forms_) form->SetZoom(zoom_);
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) {
    mainForm_->Show();
    // Asked again because Show can run handlers that call Terminate; runLoop_ is still null then,
    // so nothing would stop a loop started afterwards.
    if (!terminated_) {
      const std::unique_ptr<EventLoop> loop = host_->MakeEventLoop(false);
      runLoop_ = loop.get();
      loop->Exec();
      runLoop_ = nullptr;
    }
  }
  terminated_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  for (TForm* form = modalForm_; form; form = form->outerModal_) form->modalLoop_->Quit();
  for (MessageBoxPeer* report : reports_) report->Cancel();
  if (runLoop_) runLoop_->Quit();
}
