#include "tools/shuttle_art.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/pixel_grid.h"

namespace art {

namespace {

// The shuttle, lit from the top left like the ground below it. Hull greys
// from light to dark: H (the highlight down the fuselage and along the lit
// leading edges), A B C D E F G. The left wing, tilted towards the light,
// is lit, the right one in half shade; the steps of the swept edges are
// smoothed with in-between tones (D on the lit side, G on the shaded one).
// k is the shadow under the wings; l, b, g the canopy's rim, glass and
// glare; r red, R a glow's hot centre, m dark red, M magenta; n the
// nozzles; '.' background. The glass at (16, 12) is the sprite's teal probe
// point.
constexpr std::array<std::string_view, kShuttleSize> kShuttle = {
    "...............HD...............",
    "..............DHDG..............",
    "..............BHCE..............",
    ".............DBHCEG.............",
    ".............BHAACE.............",
    "............DBHAACEG............",
    "............BHAAACDE............",
    "............BHllllDE............",
    "............BlggbblE............",
    "............BlgbbblE............",
    "..........r.BlbbbblE.r..........",
    "..........r.BlbbbblE.r..........",
    "..........B.BlbbbblE.C..........",
    "..........B.BlbbbblE.C..........",
    "..........B.BHllllDE.C..........",
    "..........B.BHAAACDE.C..........",
    "..........BHBHAAACDEBD..........",
    "..........BHBHAAACDEBD..........",
    "........DBHABHAAACDEEBDG........",
    ".......BHAAABHMrrMDEECCBD.......",
    ".....DBHAAAABHrmmrDEECCCBDG.....",
    "....BHAAAAAABHrmmrDEECCCCCBD....",
    "..DBHAAAAAAABHMrrMDEECCCCCCBDG..",
    ".BHAAAAAAAAABHAAACDEECCCCCCCCBD.",
    "BHAAAAAAAAAABHAAACDEECCCCCCCCCBD",
    "BCCCCCCCCCCCBHAAACDEDDDDDDDDDDDD",
    "DDDDDDDDDDDDBHAAACDEEEEEEEEEEEEE",
    "kkkkkkkkkkkkBHAAACDEkkkkkkkkkkkk",
    "...BCF.......nn..nn.......BCF...",
    "...BCF.......nn..nn.......BCF...",
    "...BCF....................BCF...",
    "...rRr....................rRr...",
};

// The shuttle redrawn pixel by pixel at the sides of the smallest desktop
// icons, with the same inks: the fuselage, the canopy, the red marking, the
// swept wings lit on the left, and the engines with their glows, each part
// as wide as the side allows.
constexpr std::array<std::string_view, 24> kShuttle24 = {
    "...........HD...........",
    "..........DHCG..........",
    "..........BHCE..........",
    ".........DBHCEG.........",
    ".........BHAACE.........",
    ".........BllllE.........",
    ".........BlgblE.........",
    ".......r.BlbblE.r.......",
    ".......B.BlbblE.C.......",
    ".......B.BHllDE.C.......",
    ".......B.BHACDE.C.......",
    ".......BHBHACDEBD.......",
    "......DBHBHACDEEBG......",
    "....DBHAABMrrMECCBDG....",
    "..DBHAAAABrmmrECCCCBDG..",
    ".BHAAAAAABHACDECCCCCCBD.",
    "BHAAAAAAABHACDECCCCCCCBD",
    "BCCCCCCCCBHACDEDDDDDDDDD",
    "DDDDDDDDDBHACDEEEEEEEEEE",
    "kkkkkkkkkBHACDEkkkkkkkkk",
    "..BCF.....n..n.....BCF..",
    "..BCF.....n..n.....BCF..",
    "..BCF..............BCF..",
    "..rRr..............rRr..",
};
constexpr std::array<std::string_view, 16> kShuttle16 = {
    ".......HD.......",
    "......DHCG......",
    "......BHCE......",
    "......BllE......",
    "......BgbE......",
    ".....rBbbEr.....",
    ".....BBllEC.....",
    ".....BBHCEC.....",
    "....DBBHCECG....",
    "..DBHABrrECBDG..",
    ".BHAAABrrECCCBD.",
    "BHAAAABHCECCCCBD",
    "BCCCCCBHCEDDDDDD",
    "kkkkkkBHCEkkkkkk",
    ".BF...n..n...BF.",
    ".rr..........rr.",
};

// Hull and detail colours of the pictures.
constexpr TColor kHullH = RGB(226, 232, 226);
constexpr TColor kHullA = RGB(192, 200, 192);
constexpr TColor kHullB = RGB(191, 191, 191);
constexpr TColor kHullC = RGB(175, 176, 175);
constexpr TColor kHullD = RGB(144, 151, 144);
constexpr TColor kHullE = RGB(128, 135, 128);
constexpr TColor kHullF = RGB(127, 127, 127);
constexpr TColor kHullG = RGB(100, 104, 100);
constexpr TColor kNozzle = RGB(56, 56, 60);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kGlow = RGB(255, 136, 64);
constexpr TColor kDarkRed = RGB(128, 0, 0);
constexpr TColor kMagenta = RGB(255, 0, 255);

// The canopy of the pictures and the desktop icons.
constexpr TColor kCanopyRim = RGB(110, 176, 255);
constexpr TColor kCanopyGlass = RGB(24, 48, 216);
constexpr TColor kCanopyGlare = RGB(176, 212, 255);

// Backgrounds.
constexpr TColor kTransparent = clWhite;
constexpr TColor kPictureTeal = RGB(0, 127, 127);
constexpr TColor kIconOlive = RGB(128, 128, 0);

// The teal the beam test reads back from the sprite.
constexpr TColor kProbeTeal = clTeal;

void DrawWithInks(TCanvas& canvas, int x, int y, std::span<const std::string_view> rows, TColor background,
                  TColor shadow, TColor rim, TColor glass, TColor glare) {
  const int side = static_cast<int>(rows.size());
  canvas.Brush.Color = background;
  canvas.FillRect(Rect(x, y, x + side, y + side));
  DrawGrid(canvas, x, y, rows,
           {{'H', kHullH}, {'A', kHullA}, {'B', kHullB}, {'C', kHullC}, {'D', kHullD}, {'E', kHullE},
            {'F', kHullF}, {'G', kHullG}, {'k', shadow}, {'l', rim}, {'b', glass}, {'g', glare},
            {'r', kRed}, {'R', kGlow}, {'m', kDarkRed}, {'M', kMagenta}, {'n', kNozzle}});
}

// The icon keeps to the 16 standard colours: the lit hull white, the half
// shade silver, grey and black shading.
void DrawIcon(TCanvas& canvas, int x, int y) {
  canvas.Brush.Color = kIconOlive;
  canvas.FillRect(Rect(x, y, x + kShuttleSize, y + kShuttleSize));
  DrawGrid(canvas, x, y, kShuttle,
           {{'H', clWhite}, {'A', clWhite}, {'B', clSilver}, {'C', clSilver}, {'D', clGray}, {'E', clGray},
            {'F', clGray}, {'G', clGray}, {'k', clBlack}, {'l', clBlue}, {'b', clNavy}, {'g', clBlue},
            {'r', clRed}, {'R', clYellow}, {'m', clMaroon}, {'M', clFuchsia}, {'n', clBlack}});
}

// The shuttle's pixel map of the side given.
std::span<const std::string_view> MapOfSide(int side) {
  if (side == 16) return kShuttle16;
  if (side == 24) return kShuttle24;
  if (side == kShuttleSize) return kShuttle;
  throw std::invalid_argument("no shuttle of side " + std::to_string(side));
}

}  // namespace

void DrawShuttle(TCanvas& canvas, int x, int y, ShuttleLook look) {
  switch (look) {
    case ShuttleLook::Sheet:
      DrawWithInks(canvas, x, y, kShuttle, kTransparent, clBlack, RGB(40, 176, 168), kProbeTeal, RGB(150, 224, 216));
      break;
    case ShuttleLook::OnTeal:
      DrawWithInks(canvas, x, y, kShuttle, kPictureTeal, clBlack, kCanopyRim, kCanopyGlass, kCanopyGlare);
      break;
    case ShuttleLook::OnBlack:
      DrawWithInks(canvas, x, y, kShuttle, clBlack, clGray, kCanopyRim, kCanopyGlass, kCanopyGlare);
      break;
    case ShuttleLook::Icon:
      DrawIcon(canvas, x, y);
      break;
  }
}

void DrawDesktopShuttle(TCanvas& canvas, int side) {
  // Without a background the shadow under the wings would be a black bar.
  DrawWithInks(canvas, 0, 0, MapOfSide(side), kDesktopIconTransparent, kDesktopIconTransparent, kCanopyRim,
               kCanopyGlass, kCanopyGlare);
}

}  // namespace art
