// Every catalogue holds exactly the texts the program shows in its own
// Japanese: the captions and hints of the four windows' controls, the help
// text's paragraphs and the messages of the failures the player is shown.
// Texts in plain ASCII ("START", "Game Over", the name) stay as they are.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/Rei_10.h"
#include "platform/forms/timer.h"
#include "platform/replay/recorder.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exception.h"
#include "tests/ui/help_text.h"
#include "tests/ui/languages.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

class CatalogueOfEachLanguage : public ::testing::TestWithParam<std::string> {};

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The message of loading `path` as a picture, with "%s" in the place of
// the path.
std::string LoadingMessage(const std::string& path) {
  try {
    TBitmap bitmap;
    bitmap.LoadFromFile(path);
  } catch (const Exception& e) {
    std::string message = e.Message();
    const size_t at = message.find(path);
    if (at != std::string::npos) message.replace(at, path.size(), "%s");
    return message;
  }
  ADD_FAILURE() << path << " loaded";
  return "";
}

// What the program shows, in windows made as start-up makes them.
std::set<std::string> ShownTexts() {
  std::set<std::string> texts;
  Rei_10::TRei50_10 game;
  Unit1::TTitleDlg title;
  title.FormCreate(&title);
  title.Timer1->SetEnabled(false);
  Unit2::THelpDlg help;
  Unit3::TAboutBox about;
  for (const TForm* form : std::initializer_list<const TForm*>{&game, &title, &help, &about}) {
    texts.insert(form->Caption());
  }
  const std::initializer_list<const TControl*> controls = {
      game.Panel1,  game.Label1,  game.Label2,  game.Panel2,  game.Panel3,  game.Panel4,   game.Panel5,
      game.Panel6,  title.Panel1, title.Label1, title.Label2, title.Label3, title.Label4,  title.Label5,
      title.Label6, title.Label7, title.Panel2, help.Label4,  help.Label1,  about.Panel1,  about.Label1,
      about.Label2, about.OKButton};
  for (const TControl* control : controls) {
    texts.insert(control->Caption());
    texts.insert(control->Hint());
  }
  for (const HelpPart& part : HelpParts(Lines(help.Memo1->Text()))) texts.insert(part.paragraph);

  // The failures: the tile sheet missing or no picture, no timer, and a
  // recording's file that takes no more.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvel_catalogue_test";
  std::filesystem::create_directories(folder);
  const std::string missing = (folder / "missing.bmp").string();
  const std::string invalid = (folder / "invalid.bmp").string();
  std::ofstream(invalid, std::ios::binary) << "not a picture";
  texts.insert(LoadingMessage(missing));
  texts.insert(LoadingMessage(invalid));
  std::filesystem::remove_all(folder);
  texts.insert(kNoTimerMessage);
  texts.insert(kNoLongerRecordedMessage);

  std::erase_if(texts, IsAscii);
  return texts;
}

TEST_P(CatalogueOfEachLanguage, CatalogueHoldsEveryTextShownAndNoOther) {
  const std::set<std::string> shown = ShownTexts();
  EXPECT_GT(shown.size(), 20u);
  std::set<std::string> sources;
  for (const Translation& t : CatalogueOf(GetParam()).translations) {
    EXPECT_TRUE(sources.emplace(t.source).second) << "twice: " << t.source;
  }
  for (const std::string& text : shown) EXPECT_TRUE(sources.contains(text)) << "not in the catalogue: " << text;
  for (const std::string& source : sources) EXPECT_TRUE(shown.contains(source)) << "never shown: " << source;
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueOfEachLanguage, ::testing::ValuesIn(CatalogueLanguages()), LanguageName);

}  // namespace
