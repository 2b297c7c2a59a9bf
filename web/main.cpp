// Orvel in the page: the application, its windows and the loop, as on the
// desktop; the page's address in place of the command line (?replay=URL
// plays a recording at its pace, &fast back to back, &hold keeps the windows
// at its end; ?lang=en in English), and a recording dropped on the page
// played as the page starts again. A run played in the
// page is recorded in the page's memory: the page's save link ends it, as
// the desktop's close box does, and offers its recording. The tile sheet is
// in the page's data, in the current folder.
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/replay_file.h"
#include "app/run_summary.h"
#include "app/window_set.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/forms/web/imports.h"
#include "platform/lang/language.h"
#include "platform/replay/player.h"
#include "platform/replay/recorder.h"
#include "platform/replay/recording_file.h"

namespace {

// Where the page's recordings are kept, in the page's memory.
constexpr char kReplayPath[] = "/tmp/replay.rec";
constexpr char kRecordingPath[] = "/tmp/orvel.rec";

// The recording the page's address asks for, kept where the player reads
// it; false when none was asked for or it could not be fetched.
bool TakePageReplay(bool& fast, bool& hold) {
  int size = 0;
  int fastAsked = 0;
  int holdAsked = 0;
  uint8_t* bytes = host_replay_take(&size, &fastAsked, &holdAsked);
  fast = fastAsked != 0;
  hold = holdAsked != 0;
  if (!bytes) return false;
  std::ofstream(kReplayPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes), size);
  free(bytes);
  return true;
}

void Report(const std::string& line) {
  std::cerr << "orvel: " << line << "\n";
  host_summary(("orvel: " + line).c_str());
}

// The language ?lang= asks for, as --lang takes it; one the program has not
// is said, and the texts stay the program's own.
void TakePageLanguage() {
  char* code = host_query("lang");
  if (!code) return;
  const std::string asked = code;
  free(code);
  if (!SetLanguage(asked)) Report("unknown language " + asked);
}

// Offers the finished recording through the page's save link.
void OfferRecording() {
  std::ifstream file(kRecordingPath, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  host_offer_download(bytes.data(), int(bytes.size()), "orvel.rec");
}

}  // namespace

extern "C" {

// The page's save link: the run ends here.
EMSCRIPTEN_KEEPALIVE void orvel_web_end_run() {
  if (Application) Application->Terminate();
}

// A file dropped on the page: a recording to play, from the start of a new
// run of the page.
EMSCRIPTEN_KEEPALIVE void orvel_web_file_dropped(const uint8_t* bytes, int size, const char* name) {
  host_replay_on_restart(bytes, size, name);
}

}  // extern "C"

int main() {
  TakePageLanguage();
  std::string error;
  std::unique_ptr<RecordingReader> replay;
  bool fast = false;
  bool hold = false;
  if (TakePageReplay(fast, hold) && !(replay = OpenReplay(kReplayPath, error))) {
    Report(error);
    return 2;
  }
  std::unique_ptr<Recorder> recorder;
  if (!replay && !(recorder = Recorder::Create(kRecordingPath, ORVEL_VERSION,
                                               FileDigest(Rei_10::TileSheetFileName()), error))) {
    Report(error);
  }

  int argc = 1;
  char name[] = "orvel";
  char* argv[] = {name, nullptr};
  TApplication application(argc, argv);
  std::unique_ptr<Player> player;
  if (recorder) {
    recorder->Start();
    host_offer_save();
  }
  if (replay) {
    player = std::make_unique<Player>(std::move(replay), fast ? Player::Pace::Fast : Player::Pace::Recorded,
                                      hold ? Player::AtEnd::Hold : Player::AtEnd::Stop);
    player->SayHeldBy([](const std::string& line) { host_status(line.c_str()); });
    player->Start();
  }

  if (!CreateWindowSet()) return 1;
  CountGameTicks();
  Application->Run();

  if (player) player->Finish();
  const std::string unrecorded = recorder ? recorder->Finish() : std::string();
  host_summary(RunSummary().c_str());
  if (!unrecorded.empty()) Report(unrecorded);
  if (recorder) OfferRecording();
  return player && player->WentAstray() ? 1 : 0;
}
