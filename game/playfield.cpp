// The scrolling playfield: a ring of 28 terrain rows in BackRing, copied into
// the frame each tick and fed a new map row every 16 pixels of scrolling.
#include "game/Rei_10.h"

namespace Rei_10 {

void TRei50_10::PrefillRing() {
  for (int r = 0; r <= 27; ++r) {
    for (int c = 0; c < MapColumns; ++c) PutTile(TerrainMap[c * MapRows + r], 16 * c, 16 * (27 - r), *BackRing);
    ++MapRow;
  }
}

void TRei50_10::ScrollPlayfield() {
  TCanvas& frame = FrameBitmap->Canvas;
  frame.CopyMode = SRCCOPY;
  if (RingTop <= 16) {
    frame.CopyRect(Rect(16, 16, 496, 448), BackRing->Canvas, Rect(0, RingTop, 480, RingTop + 432));
  } else {
    frame.CopyRect(Rect(16, 16, 496, 464 - RingTop), BackRing->Canvas, Rect(0, RingTop, 480, 448));
    frame.CopyRect(Rect(16, 464 - RingTop, 496, 448), BackRing->Canvas, Rect(0, 0, 480, RingTop - 16));
  }
  if (GameRunning == 0) return;

  RingTop -= 2;
  RingFeedY -= 2;
  if (RingTop < 0) RingTop = 446;
  if (RingFeedY < 0) RingFeedY = 446;
  if (RingTop % 16 != 0) return;

  for (int c = 0; c < MapColumns; ++c) PutTile(TerrainMap[c * MapRows + MapRow], 16 * c, RingFeedY, *BackRing);
  ++MapRow;
  ++LapRows;
  if (MapRow == MapRows) MapRow = 0;
  if (LapRows != 400) return;
  if (VictoryFlight == 1) return;  // no fuel is spent on the victory flight

  // A lap of the asteroid: the fuel of one ship is used up.
  MessageBeep(0xFFFFFFFF);
  if (!SpendReserveShip()) {
    Slots[PlayerSlot].Active = 0;
    GameOver();
  }
  LapRows = 0;
}

}  // namespace Rei_10
