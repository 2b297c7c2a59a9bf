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

  RecordingWriter writer;
  std::string run;
  writer.AppendHeader(run, "1.1", 0x0123456789ABCDEFull);
  for (EventKind kind : {EventKind::Create, EventKind::Activate, EventKind::DialogOpened}) {
    writer.AppendRecord(run, EventRecord(kind, 0, 1));
  }
  Record random;
  random.type = Record::Type::Randomize;
  random.random = 86399999;
  writer.AppendRecord(run, random);
  Record move = EventRecord(EventKind::MouseMove, 20, 1);
  move.x = -70000;
  move.y = 455;
  move.shift = ssLeft | ssShift;
  writer.AppendRecord(run, move);
  Record press = EventRecord(EventKind::MouseDown, 3, 2);
  press.button = mbMiddle;
  press.shift = ssDouble;
  writer.AppendRecord(run, press);
  writer.AppendRecord(run, EventRecord(EventKind::Click, 0, 2));
  Record key = EventRecord(EventKind::Key, 100, 4);
  key.value = 0x01000004;
  key.text = "\r";
  writer.AppendRecord(run, key);
  Record closed = EventRecord(EventKind::DialogClosed, 0, 0);
  closed.value = 1024;
  writer.AppendRecord(run, closed);
  writer.AppendRecord(run, EventRecord(EventKind::Timer, 4000000000u, 3));
  writer.AppendRecord(run, EventRecord(EventKind::CloseRequest, 1, 1));
  writer.AppendRecord(run, EventRecord(EventKind::Close, 0, 1));
  std::string whole = run;
  writer.AppendEnd(whole);
  write("whole.rec", whole);
  write("cut.rec", run.substr(0, run.size() - 3));

  RecordingWriter wideWriter;
  std::string wide;
  wideWriter.AppendHeader(wide, "1.1", 0);
  key.text = std::string(kMaxKeyText, 'x');
  key.modifiers = 0x7E000000;  // every modifier held
  wideWriter.AppendRecord(wide, key);
  wideWriter.AppendEnd(wide);
  write("wide_key.rec", wide);

  RecordingWriter otherWriter;
  std::string other;
  otherWriter.AppendHeader(other, "1.0", 0);
  otherWriter.AppendEnd(other);
  write("other_version.rec", other);
  return 0;
}
