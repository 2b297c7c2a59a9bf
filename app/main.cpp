// Orvel: the command line, the application, its windows, the loop; and a
// run recorded or played back, when asked for.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_summary.h"
#include "app/window_set.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/replay/player.h"
#include "platform/replay/recorder.h"

namespace {

// The exit status of a command line or a recording the program refuses.
constexpr int kUsageError = 2;

// Reads a recording to play back; false, with why, if it is none.
bool ReadRecordingFile(const std::string& path, Recording& recording, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = path + ": cannot read";
    return false;
  }
  if (ReadRecording(bytes, ORVEL_VERSION, recording, error)) return true;
  error = path + ": " + error;
  return false;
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

  // A recording to play, or to make, before any window shows.
  std::string error;
  Recording recording;
  if (options.replay && !ReadRecordingFile(*options.replay, recording, error)) {
    std::cerr << "orvel: " << error << "\n";
    return kUsageError;
  }
  std::unique_ptr<Recorder> recorder;
  if (options.record && !(recorder = Recorder::Create(*options.record, ORVEL_VERSION, error))) {
    std::cerr << "orvel: " << error << "\n";
    return kUsageError;
  }

  // Qt sees its own options only; it keeps these for the whole run.
  std::vector<char*> qtArgv;
  for (std::string& argument : command.qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;
  TApplication application(qtArgc, qtArgv.data());

  // The session sees the windows made from here on.
  std::unique_ptr<Player> player;
  if (recorder) recorder->Start();
  if (options.replay) {
    player = std::make_unique<Player>(std::move(recording), options.fast ? Player::Pace::Fast : Player::Pace::Recorded);
    player->Start();
  }
  const bool session = recorder || player;

  if (!CreateWindowSet()) return 1;
  if (session) CountGameTicks();
  if (options.zoom) Application->SetZoom(*options.zoom);
  if (options.fullScreen) Rei_10::Rei50_10->SetFullScreen(true);
  Application->Run();

  if (player) player->Finish();
  if (session) std::cout << RunSummary() << std::endl;
  return player && player->WentAstray() ? 1 : 0;
}
