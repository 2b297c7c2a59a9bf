/*
 * Builds the help dialog once, in its constructor, at fixed pixel positions inside a 427 x 273
 * client area; afterwards the only event handled here is the click that closes it.
 */
#include "ui/Unit2.h"

#include "assets/pictures.h"

namespace Unit2 {
namespace {

// Both pictures share the top and side given here, which the name's label repeats, so a change
// must be made in both places.
TImage* Shuttle(TWinControl& parent, int left) {
  TImage* image = new TImage(parent);
  image->SetBounds(left, 238, 32, 32);
  image->Picture.LoadFromMemory(ShuttlePicture());
  return image;
}

}  // namespace

THelpDlg::THelpDlg() {
  SetCaption("Orvel Help");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientWidth(427);
  SetClientHeight(273);
  Font.SetHeight(-12);

  // First in the focus order: it holds the keyboard focus.
  Memo1 = new TMemo(*this);
  Memo1->SetBounds(8, 8, 410, 221);
  Memo1->SetBorderStyle(bsNone);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetWordWrap(true);
  Memo1->SetColor(clWindow);
  Memo1->SetLines(TranslatedHelpText());

  // The strip's parts abut: picture from x 8 to 40, label to 156 (40 + 116), second picture to
  // 188.
  Image2 = Shuttle(*this, 8);
  Label4 = new TLabel(*this);
  Label4->SetBounds(40, 238, 116, 32);
  Label4->SetCaption("Orvel");
  Label4->SetAlignment(taCenter);
  Label4->SetColor(clTeal);
  Label4->Font.SetColor(clWhite);
  Label4->Font.SetHeight(-24);
  Label4->Font.SetStyle(fsBold | fsItalic);
  Image1 = Shuttle(*this, 156);

  Label1 = new TLabel(*this);
  Label1->SetBounds(346, 240, 71, 29);
  Label1->SetCaption("OK");
  Label1->SetAlignment(taCenter);
  Label1->Font.SetColor(clTeal);
  Label1->Font.SetHeight(24);
  Label1->Font.SetStyle(fsBold | fsItalic);
  Label1->OnClick = [this](TObject* sender) { Label1Click(sender); };
}

void THelpDlg::Label1Click(TObject*) { Close(); }

}  // namespace Unit2
