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

// The help text's 53 lines, in the program's own Japanese.
const std::vector<std::string>& HelpText();
// The help text in the chosen language: each paragraph, the lines between
// two separators (an empty line or one ideographic space), translated as a
// whole, with its own line breaks; the separators as they are.
std::vector<std::string> TranslatedHelpText();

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
