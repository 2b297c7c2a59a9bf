// Orvel in the page: the application, its windows and the loop, as on the
// desktop; the page's address in place of the command line (?replay=URL
// plays a recording at its pace, &fast back to back). The tile sheet is
// in the page's data, in the current folder.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/replay_file.h"
#include "app/run_summary.h"
#include "app/window_set.h"
#include "platform/forms/application.h"
#include "platform/forms/web/imports.h"
#include "platform/replay/player.h"

namespace {

// Where the page's recording is kept for the player, in the page's memory.
constexpr char kReplayPath[] = "/tmp/replay.rec";

// The recording the page's address asks for, kept where the player reads
// it; false when none was asked for or it could not be read.
bool TakePageReplay(bool& fast) {
  int size = 0;
  int fastAsked = 0;
  uint8_t* bytes = host_replay_take(&size, &fastAsked);
  fast = fastAsked != 0;
  if (!bytes) return false;
  std::ofstream(kReplayPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes), size);
  free(bytes);
  return true;
}

void Report(const std::string& line) {
  std::cerr << "orvel: " << line << "\n";
  host_summary(("orvel: " + line).c_str());
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<RecordingReader> replay;
  bool fast = false;
  if (TakePageReplay(fast) && !(replay = OpenReplay(kReplayPath, error))) {
    Report(error);
    return 2;
  }

  int argc = 1;
  char name[] = "orvel";
  char* argv[] = {name, nullptr};
  TApplication application(argc, argv);
  std::unique_ptr<Player> player;
  if (replay) {
    player = std::make_unique<Player>(std::move(replay), fast ? Player::Pace::Fast : Player::Pace::Recorded);
    player->Start();
  }

  if (!CreateWindowSet()) return 1;
  if (player) CountGameTicks();
  Application->Run();

  if (player) {
    player->Finish();
    const std::string summary = RunSummary();
    host_summary(summary.c_str());
  }
  return player && player->WentAstray() ? 1 : 0;
}
