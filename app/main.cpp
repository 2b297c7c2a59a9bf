// Orvel: the command line, the application, its windows, the loop; and a
// run recorded or played back, when asked for.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/replay_file.h"
#include "app/run_summary.h"
#include "app/window_set.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/forms/qt/end_signals.h"
#include "platform/lang/language.h"
#include "platform/replay/player.h"
#include "platform/replay/recorder.h"
#include "platform/replay/recording_file.h"

namespace {

// The exit status of a command line or a recording the program refuses.
constexpr int kUsageError = 2;
// The exit status of a replay that went astray, or of a run not all recorded.
constexpr int kRunError = 1;

// A file named on the command line, from the folder the command was typed
// in: the launcher starts the program in the tile sheet's folder, and names
// the folder it was started from in ORVEL_CALLER_DIR.
std::string CallersPath(const std::string& path) {
  const char* caller = std::getenv("ORVEL_CALLER_DIR");
  if (!caller || !*caller || std::filesystem::path(path).is_absolute()) return path;
  return (std::filesystem::path(caller) / path).string();
}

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
  const StartOptions& options = command.options;
  if (options.language) SetLanguage(*options.language);

  // A recording to play, or to make, before any window shows.
  std::string error;
  std::unique_ptr<RecordingReader> replay;
  if (options.replay && !(replay = OpenReplay(CallersPath(*options.replay), error))) {
    std::cerr << "orvel: " << error << "\n";
    return kUsageError;
  }
  std::unique_ptr<Recorder> recorder;
  if (options.record && !(recorder = Recorder::Create(CallersPath(*options.record), ORVEL_VERSION,
                                                      FileDigest(Rei_10::TileSheetFileName()), error))) {
    std::cerr << "orvel: " << error << "\n";
    return kUsageError;
  }

  // Qt sees its own options only; it keeps these for the whole run.
  std::vector<char*> qtArgv;
  for (std::string& argument : command.qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;
  TApplication application(qtArgc, qtArgv.data());
  EndOnSignals();

  // The session sees the windows made from here on.
  std::unique_ptr<Player> player;
  if (recorder) recorder->Start();
  if (replay) {
    player = std::make_unique<Player>(std::move(replay), options.fast ? Player::Pace::Fast : Player::Pace::Recorded,
                                      options.hold ? Player::AtEnd::Hold : Player::AtEnd::Stop);
    player->Start();
  }
  const bool session = recorder || player;

  if (!CreateWindowSet()) return 1;
  if (session) CountGameTicks();
  if (options.zoom) Application->SetZoom(*options.zoom);
  if (options.fullScreen) Rei_10::Rei50_10->SetFullScreen(true);
  Application->Run();

  if (player) player->Finish();
  const std::string unrecorded = recorder ? recorder->Finish() : std::string();
  if (session) std::cout << RunSummary() << std::endl;
  if (!unrecorded.empty()) std::cerr << "orvel: " << unrecorded << "\n";
  if (EndSignal() != 0) return 128 + EndSignal();
  return (player && player->WentAstray()) || !unrecorded.empty() ? kRunError : 0;
}
