// The program's command line: its own options, read before any window
// exists, and Qt's, which go on to Qt as they were written.
#pragma once

#include <optional>
#include <string>
#include <vector>

// How the player wants the windows at start; nothing of it is stored.
struct StartOptions {
  // --zoom N: every window N times its size; none: the windows' own size.
  std::optional<int> zoom;
  // --fullscreen: the game window fills the screen.
  bool fullScreen = false;
  // --record FILE: the run is recorded into FILE.
  std::optional<std::string> record;
  // --replay FILE: the run recorded in FILE is played back; --fast: with
  // no waits between its events; --hold: its windows kept as they are at
  // its end, until the game window is closed.
  std::optional<std::string> replay;
  bool fast = false;
  bool hold = false;
  // --lang CODE: the player's texts in that language; none: the original's.
  std::optional<std::string> language;
};

// What the program does once it has read its command line.
enum class StartAction { Run, ShowHelp, ShowVersion, Refuse };

// The command line, read.
struct CommandLine {
  StartAction action = StartAction::Run;
  StartOptions options;
  // The program's name, then Qt's own options with their values, in order.
  std::vector<std::string> qtArguments;
  // Why the command line is refused: one line, without its line break.
  std::string error;
};

// Reads a whole command line, the program's name first. A bad option or
// value anywhere refuses it, and so do --record with --replay, and --fast
// or --hold without --replay; otherwise the first of --help and --version
// decides.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();
// The text --version prints: the program's name and version.
std::string VersionText();
