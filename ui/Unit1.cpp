#include "ui/Unit1.h"

#include <algorithm>

#include "assets/pictures.h"
#include "platform/lang/language.h"
#include "platform/rtl/random.h"
#include "ui/Unit2.h"

namespace Unit1 {
namespace {

// A label of the title screen, hidden until the emblem arrives.
TLabel* StoryLabel(TWinControl& parent, const std::string& caption, TColor color) {
  TLabel* label = new TLabel(parent);
  label->SetCaption(caption);
  label->SetTransparent(true);
  label->Font.SetColor(color);
  label->SetVisible(false);
  return label;
}

// "GAME" and "HELP" in the bar.
TLabel* BarButton(TWinControl& bar, const std::string& caption, const std::string& hint) {
  TLabel* label = new TLabel(bar);
  label->SetCaption(caption);
  label->SetTransparent(true);
  label->Font.SetColor(clWhite);
  label->Font.SetStyle(fsBold | fsItalic);
  label->SetHint(hint);
  label->SetShowHint(true);
  return label;
}

}  // namespace

TTitleDlg::TTitleDlg() { SetUpControls(); }

TTitleDlg::~TTitleDlg() = default;

void TTitleDlg::SetUpControls() {
  SetCaption("Orvel ver1.1");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetColor(clBlack);
  Font.SetHeight(-12);

  // Back to front: the shadow under the name, then the story, the emblem and the bar.
  Label2 = StoryLabel(*this, "Orvel", clBlue);
  Label1 = StoryLabel(*this, "Orvel", clPurple);
  for (TLabel* name : {Label1, Label2}) name->Font.SetStyle(fsBold | fsItalic);
  Label3 = StoryLabel(*this, Translate("遥かなる星雲の彼方"), clWhite);
  Label4 = StoryLabel(*this, Translate("Orvel という名の緑なす惑星群があった"), clWhite);
  Label5 = StoryLabel(*this, Translate("戦場と呼ぶにはあまりにも美しいその地で・・・"), clWhite);

  Panel2 = new TPanel(*this);
  Panel2->SetColor(clBlack);
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetBevelInner(bvNone);
  Image1 = new TImage(*Panel2);
  Image1->SetAlign(alClient);
  Image1->SetStretch(true);
  Image1->Picture.LoadFromMemory(ShuttleBlackPicture());

  Panel1 = new TPanel(*this);
  Panel1->SetAlign(alBottom);
  Panel1->SetColor(clTeal);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetBevelInner(bvNone);
  Label6 = BarButton(*Panel1, "GAME", Translate("ゲーム画面に切り替えます"));
  Label6->OnClick = [this](TObject* sender) { Label6Click(sender); };
  Label7 = BarButton(*Panel1, "HELP", Translate("ヘルプ画面を表示します"));
  Label7->OnClick = [this](TObject* sender) { Label7Click(sender); };

  Timer1 = std::make_unique<TTimer>();
  Timer1->SetInterval(64);
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TTitleDlg::FormCreate(TObject*) {
  SetClientWidth(480);
  SetClientHeight(455);
  Panel2->SetBounds(200, -80, 80, 80);
  Panel1->SetHeight(30);
  struct Place {
    TLabel* label;
    int left, top, width, height, fontHeight;
  };
  // The name's boxes are 20 pixels wider than the text's advance, for the
  // overhang of its italic "l". In the substituted Gothic its ink begins 10
  // pixels further in than the original's, so both boxes stand 10 pixels
  // further left: the name is centred under the emblem, on x 240.
  const Place places[] = {
      {Label1, 131, 228, 221, 80, 80}, {Label2, 135, 232, 214, 80, 80}, {Label3, 192, 327, 105, 12, -12},
      {Label4, 144, 347, 208, 12, -12}, {Label5, 128, 371, 228, 12, -12}, {Label6, 2, 2, 77, 25, 24},
      {Label7, 406, 2, 77, 25, 24},
  };
  for (const Place& p : places) {
    p.label->SetBounds(p.left, p.top, p.width, p.height);
    p.label->Font.SetHeight(p.fontHeight);
  }
  // A translated story line is as long as it needs: it stands centred where
  // the original's box is centred, in the widest box about that centre that
  // stays inside the window, and 4 pixels taller, for the descenders of
  // Latin letters (the lines lie 8 pixels and more apart).
  if (Translating()) {
    for (TLabel* line : {Label3, Label4, Label5}) {
      const int twiceCentre = 2 * line->Left() + line->Width();
      const int width = std::min(twiceCentre, 2 * ClientWidth() - twiceCentre);
      line->SetBounds((twiceCentre - width) / 2, line->Top(), width, line->Height() + 4);
      line->SetAlignment(taCenter);
    }
  }
}

void TTitleDlg::Timer1Timer(TObject*) {
  Timer1->SetInterval(100);
  Randomize();
  if (Panel2->Top() < 80) Panel2->SetTop(Panel2->Top() + 1);
  if (Panel2->Top() != 80) return;
  Panel2->SetTop(80);
  for (TLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->SetVisible(true);
  // The beam above the emblem: red one tick in four, black (unseen) otherwise.
  const uint32_t r = Random(4);
  Canvas.Pen.Width = 3;
  Canvas.Pen.Color = r == 0 ? clRed : clBlack;
  Canvas.MoveTo(240, 100);
  Canvas.LineTo(240, 0);
}

void TTitleDlg::Label6Click(TObject*) { Close(); }

void TTitleDlg::Label7Click(TObject*) { Unit2::HelpDlg->ShowModal(); }

}  // namespace Unit1
