// The help dialog: the game's description in an editable, scrollable box,
// the name between two shuttle pictures, and "OK".
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"

namespace Unit2 {

// The help text's 53 lines.
const std::vector<std::string>& HelpText();

class THelpDlg : public TForm {
 public:
  THelpDlg();

  TMemo* Memo1;
  TImage* Image2;
  TLabel* Label4;  // "Orvel" on teal
  TImage* Image1;
  TLabel* Label1;  // "OK"

  void Label1Click(TObject* Sender);
};

inline THelpDlg* HelpDlg = nullptr;

}  // namespace Unit2
