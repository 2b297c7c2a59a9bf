#include "app/window_set.h"

#include <iostream>

#include "assets/pictures.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"
#include "platform/lang/language.h"
#include "platform/rtl/exception.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

bool CreateWindowSet() {
  Rei_10::InitializeUnit();
  Application->SetTitle("Orvel");
  TBitmap icon;
  icon.LoadFromMemory(IconPicture());
  Application->SetIcon(icon);
  // Every report also goes to the terminal, for players who start it
  // there; both in the player's language.
  Application->OnException = [](const std::exception& e) {
    const Exception report(Translate(e.what()));
    std::cerr << report.what() << ".\n";
    Application->ShowException(report);
  };

  // The game window first: it is the main window.
  Application->CreateForm(Rei_10::Rei50_10);
  if (!Rei_10::FrameBitmap) return false;
  Application->CreateForm(Unit1::TitleDlg);
  Application->CreateForm(Unit2::HelpDlg);
  Application->CreateForm(Unit3::AboutBox);
  return true;
}
