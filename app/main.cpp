// Orvel: the command line, the application, its title and icon, the four
// windows in their order, the loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "assets/pictures.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

// The exit status of a command line the program refuses.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  // Read before Qt starts: help, version and a refusal need no display.
  CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  switch (command.action) {
    case StartAction::ShowHelp:
      std::cout << UsageText();
      return 0;
    case StartAction::ShowVersion:
      std::cout << VersionText();
      return 0;
    case StartAction::Refuse:
      std::cerr << command.error << "\n";
      return kUsageError;
    case StartAction::Run:
      break;
  }

  // Qt sees its own options only; it keeps these for the whole run.
  std::vector<char*> qtArgv;
  for (std::string& argument : command.qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;
  TApplication application(qtArgc, qtArgv.data());
  Rei_10::InitializeUnit();
  Application->SetTitle("Orvel");
  TBitmap icon;
  icon.LoadFromMemory(IconPicture());
  Application->SetIcon(icon);
  // Every report also goes to the terminal, for players who start it there.
  Application->OnException = [](const std::exception& e) {
    std::cerr << e.what() << ".\n";
    Application->ShowException(e);
  };

  // The game window first: it is the main window.
  Application->CreateForm(Rei_10::Rei50_10);
  // Without its tile sheet nothing of the game can run: the failure has been
  // reported, and the program ends.
  if (!Rei_10::FrameBitmap) return 1;
  Application->CreateForm(Unit1::TitleDlg);
  Application->CreateForm(Unit2::HelpDlg);
  Application->CreateForm(Unit3::AboutBox);
  if (command.options.zoom) Application->SetZoom(*command.options.zoom);
  if (command.options.fullScreen) Rei_10::Rei50_10->SetFullScreen(true);
  Application->Run();
  return 0;
}
