// Orvel: the application, its title and icon, the game window, the loop.
#include <iostream>

#include "assets/pictures.h"
#include "game/Rei_10.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Rei_10::InitializeUnit();
  Application->SetTitle("Orvel");
  TBitmap icon;
  icon.LoadFromMemory(IconPicture());
  Application->SetIcon(icon);
  // Every report also goes to the terminal, for players who start it there.
  Application->OnException = [](const std::exception& e) {
    std::cerr << e.what() << ".\n";
    Application->ShowException(e);
  };

  Application->CreateForm(Rei_10::Rei50_10);
  // Without its tile sheet nothing of the game can run: the failure has been
  // reported, and the program ends.
  if (!Rei_10::FrameBitmap) return 1;
  Application->Run();
  return 0;
}
