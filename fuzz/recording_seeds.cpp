// Writes the recording fuzz target's seed corpus into the folder it is
// given: a short run with a record of every kind, the same run cut short,
// a run with a wide key text, and a file of another version.
#include <filesystem>
#include <string>

#include "fuzz/seed_folder.h"
#include "platform/replay/recording.h"
#include "tests/replay/record_builder.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = SeedFolder(argc, argv);
  if (folder.empty()) return 2;
  auto write = [&](const char* name, const std::string& bytes) { WriteSeed(folder, name, bytes); };

  std::string run;
  AppendHeader(run, "1.1");
  for (EventKind kind : {EventKind::Create, EventKind::Activate, EventKind::DialogOpened}) {
    AppendRecord(run, EventRecord(kind, 0, 1));
  }
  Record random;
  random.type = Record::Type::Randomize;
  random.random = 86399999;
  AppendRecord(run, random);
  Record move = EventRecord(EventKind::MouseMove, 20, 1);
  move.x = -70000;
  move.y = 455;
  move.shift = ssLeft | ssShift;
  AppendRecord(run, move);
  Record press = EventRecord(EventKind::MouseDown, 3, 2);
  press.button = mbMiddle;
  press.shift = ssDouble;
  AppendRecord(run, press);
  AppendRecord(run, EventRecord(EventKind::Click, 0, 2));
  Record key = EventRecord(EventKind::Key, 100, 4);
  key.value = 0x01000004;
  key.text = "\r";
  AppendRecord(run, key);
  Record closed = EventRecord(EventKind::DialogClosed, 0, 0);
  closed.value = 1024;
  AppendRecord(run, closed);
  AppendRecord(run, EventRecord(EventKind::Timer, 4000000000u, 3));
  AppendRecord(run, EventRecord(EventKind::CloseRequest, 1, 1));
  AppendRecord(run, EventRecord(EventKind::Close, 0, 1));
  std::string whole = run;
  AppendEnd(whole);
  write("whole.rec", whole);
  write("cut.rec", run.substr(0, run.size() - 3));

  std::string wide;
  AppendHeader(wide, "1.1");
  key.text = std::string(kMaxKeyText, 'x');
  AppendRecord(wide, key);
  AppendEnd(wide);
  write("wide_key.rec", wide);

  std::string other;
  AppendHeader(other, "1.0");
  AppendEnd(other);
  write("other_version.rec", other);
  return 0;
}
