// The game window's way to the title screen and the two dialogs.
#include "game/Rei_10.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace Rei_10 {

void TRei50_10::FormActivate(TObject*) { Unit1::TitleDlg->ShowModal(); }

void TRei50_10::Label1MouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbLeft) {
    Unit2::HelpDlg->ShowModal();
  } else if (Button == mbRight) {
    Unit3::AboutBox->ShowModal();
  }
}

}  // namespace Rei_10
