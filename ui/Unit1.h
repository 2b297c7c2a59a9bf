// The title screen: the emblem slides down from above, then the name, the
// story and a flickering beam come up; "GAME" closes it, "HELP" opens help.
#pragma once

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/timer.h"

namespace Unit1 {

class TTitleDlg : public TForm {
 public:
  TTitleDlg();
  ~TTitleDlg() override;

  TPanel* Panel1;  // the bottom bar
  TLabel* Label1;  // the name, purple
  TLabel* Label2;  // its blue shadow
  TLabel* Label3;  // the three story lines
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;  // "GAME"
  TLabel* Label7;  // "HELP"
  std::unique_ptr<TTimer> Timer1;
  TPanel* Panel2;  // the emblem
  TImage* Image1;

  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Label6Click(TObject* Sender);
  void Label7Click(TObject* Sender);

 private:
  void SetUpControls();
};

inline TTitleDlg* TitleDlg = nullptr;

}  // namespace Unit1
