/*
 * Opens a recording twice: the first reader is spent on the checks, and a second one goes to the
 * caller.
 */
#include "app/replay_file.h"

#include "game/Rei_10.h"
#include "platform/replay/recording_file.h"

std::unique_ptr<RecordingReader> OpenReplay(const std::string& path, std::string& error) {
  std::unique_ptr<RecordingReader> check = OpenRecording(path, ORVEL_VERSION, error);
  if (!check) return nullptr;
  const std::string sheet = Rei_10::TileSheetFileName();
  if (check->Sheet() != FileDigest(sheet)) {
    error = path + ": recorded with another tile sheet than " + sheet;
    return nullptr;
  }
  if (!CheckRecording(*check, error)) {
    error = path + ": " + error;
    return nullptr;
  }
  // CheckRecording has read through the first reader, so playback needs a new one.
  return OpenRecording(path, ORVEL_VERSION, error);
}
