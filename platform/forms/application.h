// The program's application object: the host it runs on, the title, the
// icon, the report of failures, the forms and the message loop.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/graphics/bitmap.h"

class EventLoop;
class Host;
class MessageBoxPeer;

// The one application object of the program.
class TApplication {
 public:
  // Makes the host; argc and argv must outlive this object.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The program's name, also the caption of the error report.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  // The picture the desktop shows for the program and its windows.
  void SetIcon(const TBitmap& picture);

  // Receives every exception an event handler lets escape; ShowException
  // at first.
  std::function<void(const std::exception& E)> OnException;
  // Hands a failure to OnException, or to ShowException if none is set.
  void HandleException(const std::exception& e);
  // The error report: a box with the message followed by ".", the title as
  // caption, a stop icon and one OK button, modal for the whole program;
  // timers keep firing while it is shown.
  void ShowException(const std::exception& e);

  // Makes a form owned by the application and runs its OnCreate; the first
  // form made becomes the main form. reference is set before OnCreate runs.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }

  // The zoom of every form, from 1 up to the largest at which the main form
  // fits the screen; forms made later take it too.
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);

  // Shows the main form and handles events until Terminate; returns at once
  // if there is no main form. Once it returns, handlers run again.
  void Run();
  // Ends Run and every modal showing (with mrCancel), the error report's
  // too, at their next turn; no handler runs after it until Run has
  // returned.
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  friend class TForm;
  friend Host& TheHost();
  friend bool HasHost();

  void AddForm(std::unique_ptr<TForm> form);

  std::unique_ptr<Host> host_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  TForm* modalForm_ = nullptr;  // the innermost form shown modally
  std::vector<MessageBoxPeer*> reports_;  // the error reports up, the innermost last
  EventLoop* runLoop_ = nullptr;
  bool terminated_ = false;
  int zoom_ = 1;
};

// The one application object, while it exists.
extern TApplication* Application;
