// The game window: its controls, its creation and its closing.
#include "assets/pictures.h"
#include "game/Rei_10.h"
#include "platform/lang/language.h"
#include "platform/rtl/random.h"

namespace Rei_10 {
namespace {

// A label of the bottom bar used as a button.
TLabel* BarButton(TPanel& bar, const std::string& caption, TColor color, TFontStyles style,
                  const std::string& hint) {
  TLabel* label = new TLabel(bar);
  label->SetCaption(caption);
  label->SetAlignment(taCenter);
  label->SetTransparent(true);
  label->Font.SetColor(color);
  label->Font.SetStyle(style);
  label->SetHint(hint);
  label->SetShowHint(true);
  return label;
}

// A reserve ship indicator: a teal panel showing the shuttle picture.
TPanel* ReserveIndicator(TWinControl& bar, TImage*& image) {
  TPanel* panel = new TPanel(bar);
  panel->SetColor(clTeal);
  panel->SetBevelOuter(bvNone);
  panel->SetBevelInner(bvNone);
  // The image comes back through the reference parameter, so the caller's member is set along with
  // the returned panel. The panel still has size 0 here; the picture fills it by alClient once
  // LayOutInPixels gives it 28 by 28.
  image = new TImage(*panel);
  image->SetAlign(alClient);
  image->SetStretch(true);
  image->Picture.LoadFromMemory(ShuttlePicture());
  return panel;
}

}  // namespace

TRei50_10::TRei50_10() { SetUpControls(); }

TRei50_10::~TRei50_10() = default;

// Builds the controls and connects the handlers, leaving sizes to LayOutInPixels. It runs in the
// constructor because TApplication::AddForm raises OnCreate right after construction, and a
// handler set later would miss it.
void TRei50_10::SetUpControls() {
  SetCaption("Orvel ver1.1");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetCursor(crCross);
  // The form's font comes before the controls, since a control copies its parent's font while it
  // is being made.
  Font.SetName(kDefaultFontName);
  Font.SetColor(clWindowText);
  Font.SetHeight(-12);

  // Armed when the window is made, it ticks only once FormCreate has built
  // the bitmaps it draws with.
  Timer1 = std::make_unique<TTimer>();
  Timer1->SetEnabled(false);
  Timer1->SetInterval(20);
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

  Panel1 = new TPanel(*this);
  Panel1->SetAlign(alBottom);
  Panel1->SetColor(clTeal);
  Panel1->SetBevelInner(bvLowered);
  Panel1->SetBevelOuter(bvNone);
  Label1 = BarButton(*Panel1, "?", clYellow, fsBold, Translate("左：ヘルプ、右：バージョン情報"));
  Label1->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    Label1MouseDown(sender, button, shift, x, y);
  };
  Label2 = BarButton(*Panel1, "START", clWhite, fsBold | fsItalic, Translate("ゲームを始めます"));
  Label2->OnClick = [this](TObject* sender) { Label2Click(sender); };
  Panel2 = ReserveIndicator(*Panel1, Image1);
  Panel3 = ReserveIndicator(*Panel1, Image2);
  Panel4 = ReserveIndicator(*Panel1, Image3);
  Panel5 = ReserveIndicator(*Panel1, Image4);

  Panel6 = new TPanel(*this);
  Panel6->SetCaption("Game Over");
  Panel6->SetColor(clRed);
  Panel6->SetBevelOuter(bvNone);
  Panel6->Font.SetColor(clWhite);
  Panel6->Font.SetStyle(fsBold | fsItalic);
  // A control is visible from its construction, so the panel has to be hidden here.
  Panel6->SetVisible(false);

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) { FormMouseMove(sender, shift, x, y); };
  OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    FormMouseDown(sender, button, shift, x, y);
  };
  OnClick = [this](TObject* sender) { FormClick(sender); };
}

// The bar takes the lowest 30 of the 455 client rows, from row 425 on, so the last 7 of the 432
// rows PresentFrame copies lie behind it.
void TRei50_10::LayOutInPixels() {
  SetClientWidth(480);
  SetClientHeight(455);
  Panel1->SetHeight(30);
  const int indicatorLeft[4] = {95, 126, 157, 188};
  TPanel* indicators[4] = {Panel2, Panel3, Panel4, Panel5};
  for (int i = 0; i < 4; ++i) indicators[i]->SetBounds(indicatorLeft[i], 1, 28, 28);
  // Centred across the window: (480 - 238) / 2 = 121.
  Panel6->SetBounds(121, 104, 238, 41);
  Panel6->Font.SetHeight(24);
  Label1->SetBounds(442, 2, 36, 26);
  Label1->Font.SetHeight(24);
  Label2->SetBounds(3, 2, 83, 26);
  Label2->Font.SetHeight(20);
}

void TRei50_10::FormCreate(TObject*) {
  LayOutInPixels();
  GameRunning = 0;
  MotherHits = 0;
  LoadTileSheet();
  GenerateTerrainMap();
  BackRing = std::make_unique<TBitmap>();
  BackRing->SetWidth(480);
  BackRing->SetHeight(448);
  PrefillRing();
  FrameBitmap = std::make_unique<TBitmap>();
  // The 480 by 432 picture shown plus 16 pixels on each side: 16 + 480 + 16 = 512 and 16 + 432 +
  // 16 = 464. PresentFrame copies from (16, 16), so a tile can be drawn partly beyond the visible
  // edge.
  FrameBitmap->SetWidth(512);
  FrameBitmap->SetHeight(464);

  TSlot& mother = Slots[MotherSlot];
  mother.Shape = 3;
  mother.Active = 1;
  mother.X = 144;
  mother.Y = -192;
  // The generator has not been reseeded yet: the same placement every run.
  for (int i = 0; i < 5; ++i) {
    TSlot& enemy = Slots[EnemySlot(i)];
    enemy.Active = 1;
    enemy.Shape = EnemyShapes[i];
    // The five enemies start at X = 70, 155, 240, 325 and 410.
    enemy.X = 85 * i + 70;
    // Y lies between -99 and 0. This draw and the one for Phase advance the same generator, so
    // changing their order or number changes the starting placement.
    enemy.Y = -int32_t(Random(100));
    enemy.Moving = 1;
    enemy.Phase = uint8_t(Random(21));
  }
  Timer1->SetEnabled(true);
}

// PutTile and PresentFrame use these bitmaps without a null check, so the timer has to stop before
// they are released. Only FormCreate builds them, so enabling the timer again without it would
// draw through null pointers.
void TRei50_10::FormClose(TObject*, TCloseAction&) {
  Timer1->SetEnabled(false);  // no tick after the bitmaps are gone
  TileSheet.reset();
  TileMask.reset();
  BackRing.reset();
  FrameBitmap.reset();
}

}  // namespace Rei_10
