// The command line: the program's own options, Qt's passed on as written,
// and the one-line refusal of anything else.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Puts a program path in front, as a real command line has, so the cases list only what follows
// it.
CommandLine Parse(Arguments arguments) {
  arguments.insert(arguments.begin(), "/usr/libexec/orvel/orvel");
  return ParseCommandLine(arguments);
}

// A case shows as its command line, in the test's name too.
void PrintArguments(const Arguments& arguments, std::ostream* os) {
  *os << "[";
  // A space goes before each argument but the first, as in "[--zoom 3]". No arguments and a single
  // empty one both show as "[]".
  for (size_t i = 0; i < arguments.size(); ++i) *os << (i ? " " : "") << arguments[i];
  *os << "]";
}

struct Accepted {
  Arguments arguments;
  StartAction action;
  // Empty when no --zoom is given, which keeps "not asked for" apart from any number.
  std::optional<int> zoom;
  bool fullScreen;
  Arguments forQt;  // after the program's name
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Accepted;
// without it a failing case would show as raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) { PrintArguments(c.arguments, os); }

class AcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTest, GivesTheOptionsAndPassesQtsOnAsWritten) {
  const Accepted& c = GetParam();
  const CommandLine line = Parse(c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.options.zoom, c.zoom);
  EXPECT_EQ(line.options.fullScreen, c.fullScreen);
  // A copy, because the case is const; the program's name goes in front here so that the table
  // need not repeat it.
  Arguments forQt = c.forQt;
  forQt.insert(forQt.begin(), "/usr/libexec/orvel/orvel");
  // Compares the whole list, so order, number of dashes and spelling all count, and none of the
  // program's own options may be left in it.
  EXPECT_EQ(line.qtArguments, forQt);
  EXPECT_EQ(line.error, "");
}

// A value may follow as the next argument or after '=', and "02" is read as decimal 2. Asking for
// help does not drop the other options: zoom is still 2 there. In the last case -qwindowtitle
// takes "--zoom" as its value, so --fullscreen after it is the program's own again.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedTest,
    ::testing::Values(
        // Nothing given: the windows as they are.
        Accepted{{}, StartAction::Run, std::nullopt, false, {}},
        Accepted{{"--zoom", "3"}, StartAction::Run, 3, false, {}},
        Accepted{{"--zoom=2", "--fullscreen"}, StartAction::Run, 2, true, {}},
        Accepted{{"--zoom", "02"}, StartAction::Run, 2, false, {}},
        // The last zoom given holds.
        Accepted{{"--zoom", "4", "--zoom", "1"}, StartAction::Run, 1, false, {}},
        // Larger than any screen: the windows keep it within the screen.
        Accepted{{"--zoom", "1000"}, StartAction::Run, 1000, false, {}},
        Accepted{{"--fullscreen"}, StartAction::Run, std::nullopt, true, {}},
        Accepted{{"--help"}, StartAction::ShowHelp, std::nullopt, false, {}},
        Accepted{{"--version"}, StartAction::ShowVersion, std::nullopt, false, {}},
        Accepted{{"--version", "--help"}, StartAction::ShowVersion, std::nullopt, false, {}},
        Accepted{{"--zoom", "2", "--help"}, StartAction::ShowHelp, 2, false, {}},
        // Qt's options with one dash or two, in their order, among ours.
        Accepted{{"-platform", "wayland", "--zoom", "2", "--platform", "xcb", "-reverse"},
                 StartAction::Run,
                 2,
                 false,
                 {"-platform", "wayland", "--platform", "xcb", "-reverse"}},
        Accepted{{"-display", ":1", "-geometry", "480x455+0+0", "-qwindowgeometry", "+10+10"},
                 StartAction::Run,
                 std::nullopt,
                 false,
                 {"-display", ":1", "-geometry", "480x455+0+0", "-qwindowgeometry", "+10+10"}},
        Accepted{{"-style=fusion", "-style", "windows", "--stylesheet=a.qss", "-nograb"},
                 StartAction::Run,
                 std::nullopt,
                 false,
                 {"-style=fusion", "-style", "windows", "--stylesheet=a.qss", "-nograb"}},
        // A Qt value that looks like an option of ours is Qt's.
        Accepted{{"-qwindowtitle", "--zoom", "--fullscreen"},
                 StartAction::Run,
                 std::nullopt,
                 true,
                 {"-qwindowtitle", "--zoom"}}));

// The error is the full text, compared exactly, so a change of wording in the parser has to be
// made in this table as well.
struct Refused {
  Arguments arguments;
  std::string error;
};

void PrintTo(const Refused& c, std::ostream* os) { PrintArguments(c.arguments, os); }

class RefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedTest, GivesOneLineAndNothingElse) {
  const CommandLine line = Parse(GetParam().arguments);
  EXPECT_EQ(line.action, StartAction::Refuse);
  EXPECT_EQ(line.error, GetParam().error);
  // Options read before the fault must not leak out: "--fullscreen --zoom abc" still has to give
  // fullScreen false.
  EXPECT_EQ(line.options.zoom, std::nullopt);
  EXPECT_FALSE(line.options.fullScreen);
}

// Each case adds the refused value in quotes, so "0" ends the line with "not '0'", and an empty
// value with "not ''".
const std::string kBadZoom = "orvel: --zoom wants a whole number from 1 up, not ";
// Follows only the errors about words the program does not know; a known option with a wrong or
// missing value gets no such hint.
const std::string kSeeHelp = "; orvel --help lists the options";

// 4294967298 is 2^32 + 2, which would pass as 2 if the number wrapped at 32 bits. "2x", "+2" and "
// 2" are values that a lenient conversion such as strtol would take. "--zoom=" has an empty value
// while "--zoom" has none, and the two get different messages. "-1" is taken as the value of
// --zoom, not as an option. With --fast and --hold both out of place, the one error is about
// --hold.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedTest,
    ::testing::Values(Refused{{"--zoom", "0"}, kBadZoom + "'0'"},
                      Refused{{"--zoom", "-1"}, kBadZoom + "'-1'"},
                      Refused{{"--zoom", "abc"}, kBadZoom + "'abc'"},
                      Refused{{"--zoom", "2x"}, kBadZoom + "'2x'"},
                      Refused{{"--zoom", "+2"}, kBadZoom + "'+2'"},
                      Refused{{"--zoom", " 2"}, kBadZoom + "' 2'"},
                      Refused{{"--zoom", "1.5"}, kBadZoom + "'1.5'"},
                      Refused{{"--zoom", "4294967298"}, kBadZoom + "'4294967298'"},
                      Refused{{"--zoom="}, kBadZoom + "''"},
                      Refused{{"--zoom"}, "orvel: --zoom needs a value, a whole number from 1 up"},
                      Refused{{"--fullscreen", "--zoom", "abc"}, kBadZoom + "'abc'"},
                      Refused{{"--fullscreen=yes"}, "orvel: --fullscreen takes no value"},
                      Refused{{"--bogus"}, "orvel: unknown option '--bogus'" + kSeeHelp},
                      Refused{{"-zoom", "2"}, "orvel: unknown option '-zoom'" + kSeeHelp},
                      Refused{{"-platform=xcb"}, "orvel: unknown option '-platform=xcb'" + kSeeHelp},
                      Refused{{"-"}, "orvel: unexpected argument '-'" + kSeeHelp},
                      Refused{{"--"}, "orvel: unexpected argument '--'" + kSeeHelp},
                      Refused{{"Orvel.bmp"}, "orvel: unexpected argument 'Orvel.bmp'" + kSeeHelp},
                      Refused{{""}, "orvel: unexpected argument ''" + kSeeHelp},
                      Refused{{"-platform"}, "orvel: -platform needs a value"},
                      // A fault anywhere refuses the line, help or not.
                      Refused{{"--help", "--bogus"}, "orvel: unknown option '--bogus'" + kSeeHelp},
                      Refused{{"--bogus", "--version"}, "orvel: unknown option '--bogus'" + kSeeHelp},
                      // A recording wants a file, and a run either records or replays.
                      Refused{{"--record"}, "orvel: --record needs a value, a file name"},
                      Refused{{"--replay="}, "orvel: --replay wants a file name, not ''"},
                      Refused{{"--record", "a.rec", "--replay", "b.rec"},
                              "orvel: --record and --replay do not go together"},
                      Refused{{"--fast"}, "orvel: --fast goes with --replay only"},
                      Refused{{"--record", "a.rec", "--fast"}, "orvel: --fast goes with --replay only"},
                      Refused{{"--fast=yes", "--replay", "a.rec"}, "orvel: --fast takes no value"},
                      Refused{{"--hold"}, "orvel: --hold goes with --replay only"},
                      Refused{{"--fast", "--hold", "--record", "a.rec"}, "orvel: --hold goes with --replay only"},
                      Refused{{"--replay", "a.rec", "--hold=yes"}, "orvel: --hold takes no value"}));

TEST(CommandLineTest, RecordAndReplayNameTheirFile) {
  struct Case {
    Arguments arguments;
    // Optional, so that an option not given differs from one given with some text.
    std::optional<std::string> record, replay;
    bool fast, hold;
  };
  // After '=' everything is the file name, even "--zoom", and a space in a path is kept. --fast
  // and --hold may stand before or after --replay, so whether they fit can be judged only once the
  // whole line is read.
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, false, false},
      {{"--record", "run.rec"}, "run.rec", std::nullopt, false, false},
      {{"--record=--zoom"}, "--zoom", std::nullopt, false, false},
      {{"--replay", "run.rec", "--zoom", "2"}, std::nullopt, "run.rec", false, false},
      {{"--fast", "--replay", "/tmp/a b.rec"}, std::nullopt, "/tmp/a b.rec", true, false},
      {{"--hold", "--replay", "run.rec"}, std::nullopt, "run.rec", false, true},
      {{"--replay=run.rec", "--hold", "--fast"}, std::nullopt, "run.rec", true, true},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    // Prints the parser's message on failure, which tells why a line was refused.
    EXPECT_EQ(line.action, StartAction::Run) << line.error;
    EXPECT_EQ(line.options.record, c.record);
    EXPECT_EQ(line.options.replay, c.replay);
    EXPECT_EQ(line.options.fast, c.fast);
    EXPECT_EQ(line.options.hold, c.hold);
  }
  const std::string usage = UsageText();
  // The newline and two spaces pin the option to the start of an entry, and the two spaces behind
  // it make sure the name or its FILE ends there.
  for (const char* option : {"\n  --record FILE  ", "\n  --replay FILE  ", "\n  --fast  ", "\n  --hold  "}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(CommandLineTest, LangNamesOneOfTheLanguages) {
  struct Case {
    Arguments arguments;
    // Empty when --lang is absent: the parser reports that nothing was chosen and does not fill in
    // a default.
    std::optional<std::string> language;
  };
  // As with --zoom, the last one given holds.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--lang", "en"}, "en"},
      {{"--lang=ja"}, "ja"},
      {{"--lang", "ja", "--zoom", "2", "--lang", "en"}, "en"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, StartAction::Run) << line.error;
    EXPECT_EQ(line.options.language, c.language);
  }
  // Any other word, in one line that names the languages there are.
  for (const char* bad : {"fr", "EN", "en_US", "english", ""}) {
    // The match is exact: capitals, a country suffix, the full English name and an empty word are
    // all refused.
    const CommandLine line = Parse({"--lang", bad});
    EXPECT_EQ(line.action, StartAction::Refuse) << bad;
    // Takes "ja, " for a list of three or more languages and "ja or " for a list of two, so adding
    // a language does not break the test.
    EXPECT_TRUE(line.error.starts_with("orvel: --lang wants ja, ") || line.error.starts_with("orvel: --lang wants ja or "))
        << line.error;
    EXPECT_NE(line.error.find(" en"), std::string::npos) << line.error;
    EXPECT_TRUE(line.error.ends_with(", not '" + std::string(bad) + "'")) << line.error;
  }
  // 28 is the length of the expected text, so the wording after the comma is left open.
  EXPECT_EQ(Parse({"--lang"}).error.substr(0, 28), "orvel: --lang needs a value,");
  const std::string usage = UsageText();
  const size_t at = usage.find("\n  --lang LANG  ");
  // Has to stop the test here: with npos, at + 1 would wrap to 0 and the lines below would look at
  // the start of the usage text.
  ASSERT_NE(at, std::string::npos);
  // Cuts out one line without its newlines: with at = 10 and the next newline at 50, it takes 39
  // characters from 11 to 49. The names must therefore stand on the option's own line.
  const std::string entry = usage.substr(at + 1, usage.find('\n', at + 1) - at - 1);
  EXPECT_NE(entry.find("ja (the default)"), std::string::npos) << entry;
  EXPECT_NE(entry.find(" en"), std::string::npos) << entry;
}

TEST(CommandLineTest, AnEmptyLineStillNamesTheProgramForQt) {
  const CommandLine line = ParseCommandLine({});
  EXPECT_EQ(line.action, StartAction::Run);
  // Even with no program name to pass on, the list for Qt must not be empty, as its first entry
  // stands for the program; the parser puts in "orvel".
  EXPECT_EQ(line.qtArguments, Arguments{"orvel"});
}

TEST(CommandLineTest, UsageListsEveryOptionOnALineOfItsOwn) {
  const std::string usage = UsageText();
  EXPECT_TRUE(usage.starts_with("Usage: orvel [OPTION]...\n"));
  for (const char* line : {"\n  --zoom N  ", "\n  --fullscreen  ", "\n  --help  ", "\n  --version  "}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
  // Qt's option need only be mentioned somewhere, not on a line of its own.
  EXPECT_NE(usage.find("-platform"), std::string::npos);
  EXPECT_TRUE(usage.ends_with("\n"));
}

TEST(CommandLineTest, VersionIsTheNameAndTheVersionTheGameShows) {
  // Pins the whole text with its newline, so a new version number has to be entered here too.
  EXPECT_EQ(VersionText(), "Orvel 1.1\n");
}

}  // namespace
