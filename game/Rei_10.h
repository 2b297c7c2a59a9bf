// The game window's unit: the game state, the tables and the window class.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/beep.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/timer.h"
#include "platform/graphics/bitmap.h"

// The unit's tests reach the window's private steps through it.
struct GameProbe;

namespace Rei_10 {

// One sprite: an enemy, the player, the mothership or an escort.
struct TSlot {
  uint8_t Active;  // 1: exists and is drawn
  uint8_t Shape;   // index into ShapeTable
  int32_t X;       // playfield position of the shape's top-left pixel
  int32_t Y;
  uint8_t Moving;  // enemies: moved by the tick while 1
  uint8_t Phase;   // enemies: index into SwayTable
};

// A sprite shape: its size in tiles and its tile numbers row by row.
struct TShapeRecord {
  uint8_t Width;
  uint8_t Height;
  std::array<uint8_t, 13 * 12> Tiles;
};

// The roles of the slots.
constexpr int PlayerSlot = 10;
constexpr int MotherSlot = 11;
constexpr int FirstEscortSlot = 12;
constexpr int LastEscortSlot = 16;
// Enemy e (0 to 4) is slot 2e + 1.
constexpr int EnemySlot(int e) { return 2 * e + 1; }
// The shapes of enemies 0 to 4.
constexpr std::array<uint8_t, 5> EnemyShapes = {1, 2, 4, 5, 6};
// Shapes 2 and 5 wear the armour's second look, two tiles further on.
constexpr uint8_t ArmourLook(int shape) { return shape == 2 || shape == 5 ? 2 : 0; }

// Map size: 30 columns of 400 rows.
constexpr int MapColumns = 30;
constexpr int MapRows = 400;

// Enemy sway in pixels by Phase: one rise and fall over 21 ticks.
constexpr std::array<uint8_t, 21> SwayTable = {0,  10, 19, 27, 34, 40, 45, 49, 52, 54, 55,
                                               55, 54, 52, 49, 45, 40, 34, 27, 19, 10};

inline std::array<TSlot, 17> Slots;
inline uint8_t GameRunning;
inline uint8_t VictoryFlight;
inline uint8_t Stage;
inline uint8_t StageHits;
inline uint8_t MotherHits;
inline int32_t Descent;
inline uint8_t FiringEnemy;
inline uint8_t BurstColor;
// The scroll state: the next map row to feed, the ring rows shown at the top
// and fed next, and the rows fed since the last lap.
inline uint16_t MapRow;
inline int32_t RingTop;
inline int32_t RingFeedY;
inline uint16_t LapRows;

// 30 columns x 400 rows of terrain tile numbers; column c, row r at c * 400 + r.
inline uint8_t TerrainMap[MapColumns * MapRows];
inline std::array<TShapeRecord, 7> ShapeTable;

inline std::unique_ptr<TBitmap> TileSheet;
inline std::unique_ptr<TBitmap> TileMask;
inline std::unique_ptr<TBitmap> BackRing;
inline std::unique_ptr<TBitmap> FrameBitmap;

// A 2 x 2 shape of tiles t, t + 1, t + 16, t + 17: the shuttle and the armour.
TShapeRecord SquareShape(uint8_t t);

// Puts the whole unit state back to its values at program start.
void InitializeUnit();

// Fills TerrainMap from the map's region classes, drawing the variants from
// the shared generator.
void GenerateTerrainMap();

// The tile sheet's file: "Orvel.bmp" in the current directory.
std::string TileSheetFileName();

// The game window: the playfield, the bottom bar and every rule of play.
class TRei50_10 : public TForm {
 public:
  TRei50_10();
  ~TRei50_10() override;

  std::unique_ptr<TTimer> Timer1;
  TPanel* Panel1;  // the bottom bar
  TLabel* Label1;  // "?"
  TLabel* Label2;  // "START"
  TPanel* Panel2;  // reserve ship indicators, spent from Panel5 down
  TImage* Image1;
  TPanel* Panel3;
  TImage* Image2;
  TPanel* Panel4;
  TImage* Image3;
  TPanel* Panel5;
  TImage* Image4;
  TPanel* Panel6;  // "Game Over" / "YOU ARE WINNER!!"

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Timer1Timer(TObject* Sender);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormClick(TObject* Sender);
  void Label2Click(TObject* Sender);
  void FormActivate(TObject* Sender);
  void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // Beam k (0 to 15) of the mothership where it is now: apex, then the two
  // points on the edge line.
  std::array<TPoint, 3> Beam(int k) const;

 private:
  friend struct ::GameProbe;

  // The designer's settings of the window and its controls.
  void SetUpControls();
  // The geometry and fonts in pixels, whatever the display's font scaling.
  void LayOutInPixels();
  // Tile sheet, mask and tile drawing.
  void LoadTileSheet();
  void PutTile(uint8_t n, int32_t X, int32_t Y, TBitmap& D);
  // The scrolling ring of terrain rows.
  void PrefillRing();
  void ScrollPlayfield();
  // Sprites into the frame.
  void DrawSprite(uint8_t n, int32_t X, int32_t Y, TBitmap& D);
  void DrawTileBlock(const TShapeRecord& R, int32_t X, int32_t Y, TBitmap& D);
  void DrawSlots();
  void PresentFrame();
  // The squadron.
  void MoveEnemies();
  void EnemyLaser();
  // The mothership.
  void MoveMothership();
  void FanBeams();
  // Losing the ship, game over and the winner's flight.
  void RockTest();
  void BeamHitTest();
  void KillPlayer();
  void GameOver();
  void DeathBurst();
  void DrawBurst(TPoint C, int32_t steps, TColor color);
  void DrawBurstStep(TPoint C, int32_t k);
  void VictoryFormation();
  // Respawn and reserve ships.
  void Respawn();
  // Hides the rightmost shown reserve indicator; false when none is shown.
  bool SpendReserveShip();
  // The laser and the stages.
  void EnemyHit(int i);
  bool AnyEnemyAtInnermostShell() const;
  void NextStage();
  // Sets all five enemy shapes to the armour whose first tile is t.
  void SetArmour(uint8_t t);
  void ExplosionBurst(TPoint C);
  TColor BurstColorValue() const;
  // The assault on the mothership.
  void AssaultShot();
  void DestroyMothership();
};

inline TRei50_10* Rei50_10 = nullptr;

}  // namespace Rei_10
