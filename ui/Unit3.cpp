#include "ui/Unit3.h"

#include "assets/pictures.h"
#include "platform/lang/language.h"

namespace Unit3 {

TAboutBox::TAboutBox() {
  SetCaption(Translate("ﾊﾞｰｼﾞｮﾝ情報"));
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientWidth(294);
  SetClientHeight(214);
  Font.SetHeight(-12);
  Font.SetColor(clBlack);

  Panel1 = new TPanel(*this);
  Panel1->SetBounds(8, 8, 277, 158);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetBevelInner(bvNone);

  ProgramIcon = new TImage(*Panel1);
  ProgramIcon->SetBounds(8, 8, 64, 62);
  ProgramIcon->SetStretch(true);
  ProgramIcon->Picture.LoadFromMemory(ShuttlePicture());

  Label1 = new TLabel(*Panel1);
  Label1->SetBounds(107, 11, 128, 20);
  Label1->SetCaption("Orvel  ver 1.1");
  Label1->SetTransparent(true);
  Label1->Font.SetColor(clMaroon);
  Label1->Font.SetHeight(-20);
  Label1->Font.SetStyle(fsBold | fsItalic);

  Label2 = new TLabel(*Panel1);
  // Centred under the name as the substituted Gothic draws it (ink 109 to
  // 230), in a box wide enough for the date.
  Label2->SetBounds(130, 35, 80, 12);
  Label2->SetAlignment(taCenter);
  Label2->SetCaption("1997/11/10");
  Label2->SetTransparent(true);
  Label2->Font.SetColor(clMaroon);
  Label2->Font.SetHeight(-12);

  // The default button: a click, Enter anywhere or space on it closes with OK.
  OKButton = new TButton(*this);
  OKButton->SetBounds(118, 175, 64, 33);
  OKButton->SetCaption("OK");
  OKButton->SetDefault(true);
  OKButton->SetModalResult(mrOk);
}

}  // namespace Unit3
