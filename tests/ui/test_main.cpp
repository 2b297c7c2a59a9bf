// The front end's tests run with the program's whole window set, made as
// start-up makes it: the game window, the title screen, help, version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/forms/beep.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application(argc, argv);
  application.SetTitle("Orvel");
  SetMessageBeepSilent(true);
  std::filesystem::current_path(ORVEL_ASSETS_DIR);
  Rei_10::InitializeUnit();
  Application->CreateForm(Rei_10::Rei50_10);
  Application->CreateForm(Unit1::TitleDlg);
  Application->CreateForm(Unit2::HelpDlg);
  Application->CreateForm(Unit3::AboutBox);
  return RUN_ALL_TESTS();
}
