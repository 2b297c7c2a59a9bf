// The version dialog: the program's name, version and date.
#pragma once

#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"

namespace Unit3 {

class TAboutBox : public TForm {
 public:
  TAboutBox();

  TPanel* Panel1;
  TImage* ProgramIcon;
  TLabel* Label1;  // "Orvel  ver 1.1"
  TLabel* Label2;  // "1997/11/10"
  TButton* OKButton;
};

inline TAboutBox* AboutBox = nullptr;

}  // namespace Unit3
