#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/lang/language.h"

namespace {

// One option of the program's own, written --name or --name VALUE (also
// --name=VALUE).
struct Option {
  std::string_view name;       // without the dashes
  std::string_view valueName;  // empty: the option takes no value
  std::string_view wants;      // what a good value is, for the error line
  std::string_view help;
  // Takes the option in; false if the value is bad.
  bool (*take)(CommandLine& line, std::string_view value);
};

// A whole number of at least 1, written in plain digits.
std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < 1) return std::nullopt;
  return value;
}

// The languages --lang takes, "ja or en", with `note` after the code of
// the texts' own.
std::string LanguageList(std::string_view note) {
  const std::vector<std::string_view> codes = Languages();
  std::string text;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) text += i + 1 == codes.size() ? " or " : ", ";
    text += std::string(codes[i]) + std::string(codes[i] == kSourceLanguage ? note : "");
  }
  return text;
}

const std::string kLanguages = LanguageList("");
const std::string kLanguageHelp = "show the texts in LANG: " + LanguageList(" (the default)");

// The first of --help and --version decides.
void Decide(CommandLine& line, StartAction action) {
  if (line.action == StartAction::Run) line.action = action;
}

const Option kOptions[] = {
    {"zoom", "N", "a whole number from 1 up", "start with every window zoomed N times",
     [](CommandLine& line, std::string_view value) {
       line.options.zoom = PositiveNumber(value);
       return line.options.zoom.has_value();
     }},
    {"fullscreen", "", "", "start with the game window filling the screen",
     [](CommandLine& line, std::string_view) {
       line.options.fullScreen = true;
       return true;
     }},
    {"lang", "LANG", kLanguages, kLanguageHelp,
     [](CommandLine& line, std::string_view value) {
       line.options.language = std::string(value);
       const std::vector<std::string_view> codes = Languages();
       return std::find(codes.begin(), codes.end(), value) != codes.end();
     }},
    {"record", "FILE", "a file name", "record this run into FILE",
     [](CommandLine& line, std::string_view value) {
       line.options.record = std::string(value);
       return !value.empty();
     }},
    {"replay", "FILE", "a file name", "play back the run recorded in FILE",
     [](CommandLine& line, std::string_view value) {
       line.options.replay = std::string(value);
       return !value.empty();
     }},
    {"fast", "", "", "with --replay: play back without waiting between events",
     [](CommandLine& line, std::string_view) {
       line.options.fast = true;
       return true;
     }},
    {"hold", "", "", "with --replay: keep the windows as they are at its end",
     [](CommandLine& line, std::string_view) {
       line.options.hold = true;
       return true;
     }},
    {"help", "", "", "print this help and exit",
     [](CommandLine& line, std::string_view) {
       Decide(line, StartAction::ShowHelp);
       return true;
     }},
    {"version", "", "", "print the name and version and exit",
     [](CommandLine& line, std::string_view) {
       Decide(line, StartAction::ShowVersion);
       return true;
     }},
};

// One of Qt's own options, which Qt takes with one dash or two.
struct QtOption {
  std::string_view name;  // without the dashes
  bool takesValue;        // the value is the next argument
  bool joinable;          // Qt also reads -name=VALUE
};

// The options that Qt's core, GUI and widgets layers and its X11 platform
// read from the command line.
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"session", true, false},
    {"reverse", false, false},
    {"testability", false, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"qmljsdebugger", true, true},
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

constexpr std::string_view kSeeHelp = "; orvel --help lists the options";

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const QtOption* FindQtOption(std::string_view name) {
  for (const QtOption& option : kQtOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Walks the arguments once; the first fault ends the walk.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  CommandLine Read() {
    line_.qtArguments.push_back(arguments_.empty() ? "orvel" : arguments_.front());
    while (next_ < arguments_.size() && error_.empty()) {
      const std::string_view argument = arguments_[next_++];
      if (!argument.starts_with("-") || argument == "-" || argument == "--") {
        error_ = "unexpected argument '" + std::string(argument) + "'" + std::string(kSeeHelp);
      } else if (!TakeOwn(argument)) {
        TakeQt(argument);
      }
    }
    if (error_.empty()) CheckTogether();
    if (error_.empty()) return line_;
    CommandLine refused;
    refused.action = StartAction::Refuse;
    refused.error = "orvel: " + error_;
    return refused;
  }

 private:
  // The program's own: --name, --name VALUE or --name=VALUE; false if the
  // argument is none of them.
  bool TakeOwn(std::string_view argument) {
    if (!argument.starts_with("--")) return false;
    const std::string_view body = argument.substr(2);
    const size_t equals = body.find('=');
    const Option* option = FindOption(body.substr(0, equals));
    if (!option) return false;
    const std::string dashed = "--" + std::string(option->name);
    const bool joined = equals != std::string_view::npos;
    std::string_view value;
    if (option->valueName.empty()) {
      if (joined) error_ = dashed + " takes no value";
    } else if (joined) {
      value = body.substr(equals + 1);
    } else if (next_ < arguments_.size()) {
      value = arguments_[next_++];
    } else {
      error_ = dashed + " needs a value, " + std::string(option->wants);
    }
    if (error_.empty() && !option->take(line_, value)) {
      error_ = dashed + " wants " + std::string(option->wants) + ", not '" + std::string(value) + "'";
    }
    return true;
  }

  // Options that only go with others, or not with them.
  void CheckTogether() {
    const StartOptions& o = line_.options;
    if (o.record && o.replay) error_ = "--record and --replay do not go together";
    if (o.fast && !o.replay) error_ = "--fast goes with --replay only";
    if (o.hold && !o.replay) error_ = "--hold goes with --replay only";
  }

  // Qt's own, passed on as written: -name or --name, with the next argument
  // as its value, or -name=VALUE where Qt reads that.
  void TakeQt(std::string_view argument) {
    const std::string_view body = argument.substr(argument.starts_with("--") ? 2 : 1);
    const size_t equals = body.find('=');
    const QtOption* option = FindQtOption(body.substr(0, equals));
    const bool joined = equals != std::string_view::npos;
    if (!option || (joined && !option->joinable)) {
      error_ = "unknown option '" + std::string(argument) + "'" + std::string(kSeeHelp);
      return;
    }
    line_.qtArguments.emplace_back(argument);
    if (!option->takesValue || joined) return;
    if (next_ < arguments_.size()) {
      line_.qtArguments.push_back(arguments_[next_++]);
    } else {
      error_ = std::string(argument) + " needs a value";
    }
  }

  const std::vector<std::string>& arguments_;
  size_t next_ = 1;  // the argument to read next
  CommandLine line_;
  std::string error_;
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Reader(arguments).Read();
}

std::string UsageText() {
  const auto left = [](const Option& option) {
    std::string text = "--" + std::string(option.name);
    if (!option.valueName.empty()) text += " " + std::string(option.valueName);
    return text;
  };
  size_t width = 0;
  for (const Option& option : kOptions) width = std::max(width, left(option).size());

  std::string text = "Usage: orvel [OPTION]...\n";
  text += "Orvel, a vertical-scrolling shooter played with the mouse.\n\n";
  for (const Option& option : kOptions) {
    const std::string name = left(option);
    text += "  " + name + std::string(width - name.size() + 3, ' ') + std::string(option.help) + "\n";
  }
  text += "\nThe options hold for this run only; nothing is stored but the file --record names.\n";
  text += "Qt's own options work too, for example -platform wayland.\n";
  return text;
}

std::string VersionText() { return "Orvel " ORVEL_VERSION "\n"; }
