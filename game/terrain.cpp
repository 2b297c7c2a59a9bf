// The terrain map: the designer's region classes, column by column, and the
// tile variants drawn from the shared generator.
#include <array>
#include <cstdint>

#include "game/Rei_10.h"
#include "platform/rtl/random.h"

namespace Rei_10 {
namespace {

// Map size in cells: columns left to right, rows in the order the ship meets them.
constexpr int Columns = 30;
// Rows is also the stride from one column to the next, so it has to equal the MapRows by which the
// scrolling and RockTest index TerrainMap. After row 399 the scrolling goes back to row 0; each
// column begins and ends in Class1or2, which keeps that seam within one class.
constexpr int Rows = 400;

// The designer's region classes, named by their tiles; a class of two tiles
// picks one of them for each cell.
enum class Region : uint8_t {
  // The enumerators are plain ordinals, not tile numbers: Class3 is 0 and Class8 is 1. A region
  // therefore has to go through pickTile before it may be stored in TerrainMap.
  Class3,
  Class8,  // rock, the one tile that destroys the ship
  // Like Class3 and Class8 this is a one-tile class, so its cells take nothing from the random
  // generator.
  Class4,
  Class1or2,
  // Tile 6 also belongs to Class6or7, so a 6 in the finished map does not tell which region the
  // cell came from; only RegionMap knows.
  Class6or9,
  Class5or10,
  Class6or7,  // the open ground wherever no other region lies
};
using enum Region;

// Rows first to last (inclusive) of one column that share a region class.
struct Run {
  // A run holds no column number. Its column follows from its place in the list, so runs cannot be
  // reordered or moved between columns without changing the terrain.
  Region region;
  // Row numbers reach 399, more than the 255 an 8-bit field could hold.
  uint16_t first;
  // Because the end is inclusive, a run of one row has both bounds equal, as {Class5or10, 9, 9} in
  // column 14. A last of 399 also closes the column and sends the following run to the next one.
  uint16_t last;
};

// Every column's runs from row 0 down to row 399, column 0 first.
constexpr Run Runs[] = {
    // Column 0
    {Class1or2, 0, 66}, {Class5or10, 67, 99}, {Class6or7, 100, 106}, {Class8, 107, 134},
    {Class3, 135, 204}, {Class8, 205, 215}, {Class5or10, 216, 224}, {Class1or2, 225, 229},
    {Class6or7, 230, 233}, {Class6or9, 234, 344}, {Class6or7, 345, 378}, {Class5or10, 379, 388},
    {Class1or2, 389, 399},
    // Column 1
    {Class1or2, 0, 63}, {Class5or10, 64, 99}, {Class6or7, 100, 108}, {Class8, 109, 137},
    {Class3, 138, 202}, {Class8, 203, 211}, {Class5or10, 212, 222}, {Class1or2, 223, 228},
    {Class6or7, 229, 233}, {Class6or9, 234, 345}, {Class6or7, 346, 379}, {Class5or10, 380, 388},
    {Class1or2, 389, 399},
    // Column 2
    {Class1or2, 0, 61}, {Class5or10, 62, 100}, {Class6or7, 101, 110}, {Class8, 111, 144},
    {Class3, 145, 201}, {Class8, 202, 210}, {Class5or10, 211, 221}, {Class1or2, 222, 227},
    {Class6or7, 228, 233}, {Class6or9, 234, 346}, {Class6or7, 347, 379}, {Class5or10, 380, 388},
    {Class1or2, 389, 399},
    // Column 3
    {Class1or2, 0, 59}, {Class5or10, 60, 101}, {Class6or7, 102, 111}, {Class8, 112, 149},
    {Class3, 150, 196}, {Class8, 197, 209}, {Class5or10, 210, 219}, {Class1or2, 220, 225},
    {Class6or7, 226, 233}, {Class6or9, 234, 347}, {Class6or7, 348, 379}, {Class5or10, 380, 388},
    {Class1or2, 389, 399},
    // Column 4
    {Class1or2, 0, 57}, {Class5or10, 58, 104}, {Class6or7, 105, 125}, {Class8, 126, 154},
    {Class3, 155, 193}, {Class8, 194, 208}, {Class5or10, 209, 218}, {Class1or2, 219, 222},
    {Class6or7, 223, 233}, {Class6or9, 234, 348}, {Class6or7, 349, 379}, {Class5or10, 380, 387},
    {Class1or2, 388, 399},
    // Column 5
    {Class1or2, 0, 55}, {Class5or10, 56, 82}, {Class4, 83, 90}, {Class5or10, 91, 107},
    {Class6or7, 108, 139}, {Class8, 140, 157}, {Class3, 158, 190}, {Class8, 191, 207},
    {Class5or10, 208, 217}, {Class1or2, 218, 220}, {Class6or7, 221, 233}, {Class6or9, 234, 349},
    {Class6or7, 350, 378}, {Class5or10, 379, 387}, {Class1or2, 388, 399},
    // Column 6
    {Class1or2, 0, 17}, {Class5or10, 18, 27}, {Class1or2, 28, 54}, {Class5or10, 55, 79},
    {Class4, 80, 91}, {Class5or10, 92, 110}, {Class6or7, 111, 141}, {Class8, 142, 162},
    {Class3, 163, 187}, {Class8, 188, 199}, {Class6or7, 200, 206}, {Class5or10, 207, 213},
    {Class1or2, 214, 219}, {Class6or7, 220, 233}, {Class6or9, 234, 349}, {Class6or7, 350, 378},
    {Class5or10, 379, 386}, {Class1or2, 387, 399},
    // Column 7
    {Class1or2, 0, 15}, {Class5or10, 16, 29}, {Class1or2, 30, 52}, {Class5or10, 53, 77},
    {Class4, 78, 96}, {Class5or10, 97, 129}, {Class6or7, 130, 144}, {Class8, 145, 167},
    {Class3, 168, 183}, {Class8, 184, 197}, {Class6or7, 198, 204}, {Class5or10, 205, 211},
    {Class1or2, 212, 217}, {Class6or7, 218, 234}, {Class6or9, 235, 348}, {Class6or7, 349, 378},
    {Class5or10, 379, 386}, {Class1or2, 387, 399},
    // Column 8
    {Class1or2, 0, 14}, {Class5or10, 15, 19}, {Class6or9, 20, 25}, {Class5or10, 26, 30},
    {Class1or2, 31, 51}, {Class5or10, 52, 74}, {Class4, 75, 104}, {Class5or10, 105, 120},
    {Class4, 121, 128}, {Class5or10, 129, 131}, {Class6or7, 132, 155}, {Class8, 156, 194},
    {Class6or7, 195, 202}, {Class5or10, 203, 210}, {Class1or2, 211, 213}, {Class5or10, 214, 216},
    {Class6or7, 217, 234}, {Class6or9, 235, 286}, {Class6or7, 287, 304}, {Class6or9, 305, 348},
    {Class6or7, 349, 377}, {Class5or10, 378, 385}, {Class1or2, 386, 399},
    // Column 9
    {Class1or2, 0, 13}, {Class5or10, 14, 15}, {Class6or9, 16, 27}, {Class5or10, 28, 31},
    {Class1or2, 32, 49}, {Class5or10, 50, 72}, {Class4, 73, 109}, {Class5or10, 110, 115},
    {Class4, 116, 130}, {Class5or10, 131, 133}, {Class6or7, 134, 157}, {Class8, 158, 191},
    {Class6or7, 192, 201}, {Class5or10, 202, 208}, {Class1or2, 209, 211}, {Class5or10, 212, 215},
    {Class6or7, 216, 235}, {Class6or9, 236, 283}, {Class6or7, 284, 306}, {Class6or9, 307, 347},
    {Class6or7, 348, 377}, {Class5or10, 378, 384}, {Class1or2, 385, 399},
    // Column 10
    {Class1or2, 0, 11}, {Class5or10, 12, 13}, {Class6or9, 14, 29}, {Class5or10, 30, 32},
    {Class1or2, 33, 48}, {Class5or10, 49, 71}, {Class4, 72, 125}, {Class1or2, 126, 131},
    {Class5or10, 132, 136}, {Class6or7, 137, 158}, {Class8, 159, 188}, {Class6or7, 189, 200},
    {Class5or10, 201, 206}, {Class1or2, 207, 209}, {Class5or10, 210, 214}, {Class6or7, 215, 235},
    {Class6or9, 236, 281}, {Class6or7, 282, 308}, {Class6or9, 309, 344}, {Class6or7, 345, 376},
    {Class5or10, 377, 383}, {Class1or2, 384, 399},
    // Column 11
    {Class1or2, 0, 10}, {Class5or10, 11, 13}, {Class6or9, 14, 30}, {Class5or10, 31, 33},
    {Class1or2, 34, 47}, {Class5or10, 48, 71}, {Class4, 72, 123}, {Class1or2, 124, 134},
    {Class5or10, 135, 151}, {Class6or7, 152, 160}, {Class8, 161, 186}, {Class6or7, 187, 195},
    {Class5or10, 196, 204}, {Class1or2, 205, 207}, {Class5or10, 208, 212}, {Class6or7, 213, 219},
    {Class6or9, 220, 225}, {Class6or7, 226, 236}, {Class6or9, 237, 279}, {Class6or7, 280, 309},
    {Class6or9, 310, 341}, {Class6or7, 342, 375}, {Class5or10, 376, 383}, {Class1or2, 384, 399},
    // Column 12
    {Class1or2, 0, 9}, {Class5or10, 10, 11}, {Class6or9, 12, 31}, {Class5or10, 32, 34},
    {Class1or2, 35, 47}, {Class5or10, 48, 70}, {Class4, 71, 121}, {Class1or2, 122, 136},
    {Class5or10, 137, 155}, {Class6or7, 156, 160}, {Class5or10, 161, 163}, {Class8, 164, 184},
    {Class6or7, 185, 187}, {Class5or10, 188, 201}, {Class1or2, 202, 206}, {Class5or10, 207, 210},
    {Class6or7, 211, 215}, {Class6or9, 216, 227}, {Class6or7, 228, 237}, {Class6or9, 238, 275},
    {Class6or7, 276, 311}, {Class6or9, 312, 337}, {Class6or7, 338, 374}, {Class5or10, 375, 382},
    {Class1or2, 383, 399},
    // Column 13
    {Class1or2, 0, 8}, {Class5or10, 9, 10}, {Class6or9, 11, 31}, {Class5or10, 32, 35},
    {Class1or2, 36, 46}, {Class5or10, 47, 70}, {Class4, 71, 120}, {Class1or2, 121, 144},
    {Class5or10, 145, 170}, {Class8, 171, 183}, {Class5or10, 184, 190}, {Class1or2, 191, 204},
    {Class5or10, 205, 209}, {Class6or7, 210, 212}, {Class6or9, 213, 229}, {Class6or7, 230, 239},
    {Class6or9, 240, 272}, {Class6or7, 273, 313}, {Class6or9, 314, 335}, {Class6or7, 336, 373},
    {Class5or10, 374, 381}, {Class1or2, 382, 399},
    // Column 14
    {Class1or2, 0, 8}, {Class5or10, 9, 9}, {Class6or9, 10, 32}, {Class5or10, 33, 35},
    {Class1or2, 36, 46}, {Class5or10, 47, 70}, {Class4, 71, 89}, {Class5or10, 90, 99},
    {Class4, 100, 120}, {Class1or2, 121, 155}, {Class5or10, 156, 163}, {Class1or2, 164, 167},
    {Class5or10, 168, 186}, {Class1or2, 187, 201}, {Class5or10, 202, 207}, {Class6or7, 208, 210},
    {Class6or9, 211, 230}, {Class6or7, 231, 240}, {Class6or9, 241, 269}, {Class6or7, 270, 315},
    {Class6or9, 316, 333}, {Class6or7, 334, 372}, {Class5or10, 373, 380}, {Class1or2, 381, 399},
    // Column 15
    {Class1or2, 0, 8}, {Class6or9, 9, 19}, {Class6or7, 20, 22}, {Class6or9, 23, 33},
    {Class5or10, 34, 36}, {Class1or2, 37, 45}, {Class5or10, 46, 69}, {Class4, 70, 84},
    {Class5or10, 85, 102}, {Class4, 103, 121}, {Class1or2, 122, 142}, {Class5or10, 143, 147},
    {Class1or2, 148, 187}, {Class5or10, 188, 205}, {Class6or7, 206, 208}, {Class6or9, 209, 232},
    {Class6or7, 233, 244}, {Class6or9, 245, 267}, {Class6or7, 268, 288}, {Class6or9, 289, 292},
    {Class4, 293, 300}, {Class6or7, 301, 318}, {Class6or9, 319, 329}, {Class6or7, 330, 371},
    {Class5or10, 372, 379}, {Class1or2, 380, 399},
    // Column 16
    {Class1or2, 0, 7}, {Class6or9, 8, 17}, {Class6or7, 18, 23}, {Class6or9, 24, 33},
    {Class5or10, 34, 36}, {Class1or2, 37, 45}, {Class5or10, 46, 69}, {Class4, 70, 81},
    {Class5or10, 82, 88}, {Class6or7, 89, 106}, {Class4, 107, 124}, {Class1or2, 125, 135},
    {Class5or10, 136, 205}, {Class6or9, 206, 235}, {Class6or7, 236, 248}, {Class6or9, 249, 262},
    {Class6or7, 263, 281}, {Class6or9, 282, 291}, {Class4, 292, 303}, {Class6or7, 304, 365},
    {Class5or10, 366, 377}, {Class1or2, 378, 399},
    // Column 17
    {Class1or2, 0, 7}, {Class6or9, 8, 16}, {Class6or7, 17, 24}, {Class6or9, 25, 33},
    {Class5or10, 34, 37}, {Class1or2, 38, 45}, {Class5or10, 46, 69}, {Class4, 70, 80},
    {Class5or10, 81, 86}, {Class6or7, 87, 109}, {Class4, 110, 127}, {Class6or7, 128, 128},
    {Class1or2, 129, 132}, {Class6or7, 133, 145}, {Class5or10, 146, 182}, {Class8, 183, 194},
    {Class5or10, 195, 204}, {Class6or9, 205, 236}, {Class6or7, 237, 278}, {Class6or9, 279, 290},
    {Class4, 291, 305}, {Class6or7, 306, 348}, {Class5or10, 349, 375}, {Class1or2, 376, 399},
    // Column 18
    {Class1or2, 0, 7}, {Class6or9, 8, 15}, {Class6or7, 16, 25}, {Class6or9, 26, 32},
    {Class5or10, 33, 37}, {Class1or2, 38, 45}, {Class5or10, 46, 70}, {Class4, 71, 78},
    {Class5or10, 79, 83}, {Class6or7, 84, 156}, {Class5or10, 157, 160}, {Class8, 161, 199},
    {Class5or10, 200, 203}, {Class6or9, 204, 239}, {Class6or7, 240, 275}, {Class6or9, 276, 290},
    {Class4, 291, 306}, {Class6or7, 307, 335}, {Class5or10, 336, 365}, {Class1or2, 366, 399},
    // Column 19
    {Class1or2, 0, 7}, {Class6or9, 8, 15}, {Class6or7, 16, 26}, {Class6or9, 27, 31},
    {Class5or10, 32, 37}, {Class1or2, 38, 45}, {Class5or10, 46, 71}, {Class4, 72, 76},
    {Class5or10, 77, 81}, {Class6or7, 82, 159}, {Class8, 160, 202}, {Class5or10, 203, 203},
    {Class6or9, 204, 243}, {Class6or7, 244, 267}, {Class6or9, 268, 291}, {Class4, 292, 307},
    {Class6or7, 308, 329}, {Class5or10, 330, 353}, {Class1or2, 354, 399},
    // Column 20
    {Class1or2, 0, 8}, {Class6or9, 9, 15}, {Class6or7, 16, 26}, {Class6or9, 27, 30},
    {Class5or10, 31, 35}, {Class1or2, 36, 45}, {Class5or10, 46, 80}, {Class6or7, 81, 156},
    {Class8, 157, 204}, {Class6or9, 205, 248}, {Class6or7, 249, 263}, {Class6or9, 264, 291},
    {Class4, 292, 308}, {Class6or7, 309, 326}, {Class5or10, 327, 337}, {Class1or2, 338, 359},
    {Class6or7, 360, 373}, {Class1or2, 374, 399},
    // Column 21
    {Class1or2, 0, 8}, {Class6or9, 9, 15}, {Class6or7, 16, 25}, {Class6or9, 26, 29},
    {Class5or10, 30, 34}, {Class1or2, 35, 45}, {Class5or10, 46, 79}, {Class6or7, 80, 154},
    {Class8, 155, 214}, {Class6or9, 215, 250}, {Class6or7, 251, 256}, {Class6or9, 257, 292},
    {Class4, 293, 309}, {Class6or7, 310, 323}, {Class5or10, 324, 333}, {Class1or2, 334, 362},
    {Class6or7, 363, 373}, {Class1or2, 374, 399},
    // Column 22
    {Class1or2, 0, 9}, {Class6or9, 10, 17}, {Class6or7, 18, 24}, {Class6or9, 25, 28},
    {Class5or10, 29, 33}, {Class1or2, 34, 45}, {Class5or10, 46, 78}, {Class6or7, 79, 150},
    {Class8, 151, 179}, {Class3, 180, 185}, {Class8, 186, 216}, {Class6or9, 217, 293},
    {Class4, 294, 309}, {Class6or7, 310, 321}, {Class5or10, 322, 331}, {Class1or2, 332, 337},
    {Class6or7, 338, 348}, {Class5or10, 349, 358}, {Class1or2, 359, 399},
    // Column 23
    {Class1or2, 0, 10}, {Class6or9, 11, 27}, {Class5or10, 28, 31}, {Class1or2, 32, 45},
    {Class5or10, 46, 77}, {Class6or7, 78, 145}, {Class8, 146, 167}, {Class3, 168, 195},
    {Class8, 196, 218}, {Class6or9, 219, 294}, {Class4, 295, 309}, {Class6or7, 310, 320},
    {Class5or10, 321, 327}, {Class1or2, 328, 332}, {Class6or7, 333, 350}, {Class5or10, 351, 376},
    {Class1or2, 377, 399},
    // Column 24
    {Class1or2, 0, 12}, {Class6or9, 13, 25}, {Class5or10, 26, 27}, {Class1or2, 28, 44},
    {Class5or10, 45, 76}, {Class6or7, 77, 143}, {Class8, 144, 161}, {Class3, 162, 199},
    {Class8, 200, 220}, {Class6or9, 221, 296}, {Class4, 297, 308}, {Class6or7, 309, 317},
    {Class5or10, 318, 324}, {Class1or2, 325, 328}, {Class6or7, 329, 357}, {Class5or10, 358, 380},
    {Class1or2, 381, 399},
    // Column 25
    {Class1or2, 0, 14}, {Class6or9, 15, 24}, {Class5or10, 25, 25}, {Class1or2, 26, 44},
    {Class5or10, 45, 75}, {Class6or7, 76, 142}, {Class8, 143, 158}, {Class3, 159, 202},
    {Class8, 203, 224}, {Class6or9, 225, 234}, {Class8, 235, 241}, {Class6or9, 242, 297},
    {Class4, 298, 306}, {Class6or7, 307, 315}, {Class5or10, 316, 320}, {Class1or2, 321, 325},
    {Class6or7, 326, 371}, {Class5or10, 372, 381}, {Class1or2, 382, 399},
    // Column 26
    {Class1or2, 0, 43}, {Class5or10, 44, 74}, {Class6or7, 75, 141}, {Class8, 142, 155},
    {Class3, 156, 206}, {Class8, 207, 252}, {Class6or9, 253, 301}, {Class6or7, 302, 312},
    {Class5or10, 313, 319}, {Class1or2, 320, 322}, {Class6or7, 323, 373}, {Class5or10, 374, 382},
    {Class1or2, 383, 399},
    // Column 27
    {Class1or2, 0, 43}, {Class5or10, 44, 74}, {Class6or7, 75, 140}, {Class8, 141, 153},
    {Class3, 154, 207}, {Class8, 208, 261}, {Class6or9, 262, 264}, {Class8, 265, 275},
    {Class6or9, 276, 301}, {Class6or7, 302, 310}, {Class5or10, 311, 316}, {Class1or2, 317, 320},
    {Class6or7, 321, 375}, {Class5or10, 376, 383}, {Class1or2, 384, 399},
    // Column 28
    {Class1or2, 0, 42}, {Class5or10, 43, 73}, {Class6or7, 74, 139}, {Class8, 140, 151},
    {Class3, 152, 208}, {Class8, 209, 277}, {Class6or9, 278, 299}, {Class6or7, 300, 306},
    {Class5or10, 307, 313}, {Class1or2, 314, 319}, {Class6or7, 320, 377}, {Class5or10, 378, 384},
    {Class1or2, 385, 399},
    // Column 29
    {Class1or2, 0, 41}, {Class5or10, 42, 73}, {Class6or7, 74, 138}, {Class8, 139, 150},
    {Class3, 151, 209}, {Class8, 210, 279}, {Class6or9, 280, 298}, {Class6or7, 299, 303},
    {Class5or10, 304, 309}, {Class1or2, 310, 316}, {Class6or7, 317, 378}, {Class5or10, 379, 385},
    {Class1or2, 386, 399},
};

// True when the runs, read in order, cover rows 0 to 399 of every column
// once, with neither gap nor overlap.
constexpr bool runsCoverEveryCell() {
  // Counts the columns completed so far, which is also the index of the column being read.
  int column = 0;
  // The row at which the next run must begin. In column 0 the run 0 to 66 sets it to 67, and the
  // following run does start at 67.
  int nextRow = 0;
  for (const Run& run : Runs) {
    // Four ways to fail: a run left over after the last column, a start that leaves a gap or
    // overlaps the run before, bounds in reverse order, and an end below the map. The third
    // matters because a run from 67 to 66 would set nextRow to 67 again and pass as an empty one.
    // The column test also keeps the index in RegionMap below its 12000 cells.
    if (column == Columns || run.first != nextRow || run.last < run.first || run.last >= Rows)
      return false;
    nextRow = run.last + 1;
    // Equality is enough here, since an end past row 399 has already been refused. A run ending at
    // 399 makes nextRow 400, and counting starts over at row 0 of the next column.
    if (nextRow == Rows) {
      ++column;
      nextRow = 0;
    }
  }
  // Catches a list that stops early. If the last column ended at row 350, column would still be 29
  // and nextRow 351, although no single run broke a rule.
  return column == Columns && nextRow == 0;
}
// Checked while compiling, so a slip in editing the table stops the build. Moving a border takes
// two edits: if the first run of column 0 ends at 70, the second has to start at 71. Only the
// coverage is tested; a run given the wrong class still passes.
static_assert(runsCoverEveryCell(), "the region runs must cover each column exactly once");

// The region class of every cell, laid out like TerrainMap.
constexpr std::array<Region, Columns * Rows> RegionMap = [] {
  // The braces set every cell to the enumerator of value 0, which is Class3. A row missed by the
  // runs would thus silently become Class3 terrain, which is why RegionMap relies on the coverage
  // check above.
  std::array<Region, Columns * Rows> map{};
  // Follows the same rule as the check: the column is counted from the runs that reach the last
  // row, never read from the table.
  int column = 0;
  for (const Run& run : Runs) {
    // Cells of one column lie next to each other, so a run fills a contiguous stretch. In column 1
    // the run 64 to 99 fills cells 464 to 499.
    for (int row = run.first; row <= run.last; ++row) map[column * Rows + row] = run.region;
    // Comes after the fill, as the closing run still belongs to the current column. Each column
    // has exactly one run that ends at 399, so this steps once per column.
    if (run.last == Rows - 1) ++column;
  }
  // The lambda is evaluated at compile time, so the program carries the finished table of 12000
  // one-byte regions and does no work for it at start.
  return map;
}();

// The tile of one cell of the given class; a two-tile class makes exactly one draw.
uint8_t pickTile(Region region) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a newly added class. Without its own case such a class would drop to the last return and come
  // out as tile 6 or 7.
  switch (region) {
    case Class3:
      // The one-tile cases return without calling Random. A draw added here would shift the
      // numbers that all later two-tile cells receive, and with them their variants.
      return 3;
    case Class8:
      // Has to stay exactly 8, the value RockTest compares with when it decides whether the ship
      // has hit rock.
      return 8;
    case Class4:
      return 4;
    case Class1or2:
      // Random(2) yields 0 or 1, so adding 1 gives tile 1 or tile 2 with even odds.
      return static_cast<uint8_t>(Random(2) + 1);
    case Class6or9:
      // Random(4) yields 0 to 3, and only 0 picks tile 9: about one cell in four, with tile 6 as
      // the common ground.
      return Random(4) == 0 ? 9 : 6;
    case Class5or10:
      // One value out of five picks tile 10, so tile 5 covers about four fifths of such a region.
      return Random(5) == 0 ? 10 : 5;
    case Class6or7:
      // Leaves the switch for the draw below it, which also gives the function a return value for
      // a region outside the enumerators.
      break;
  }
  // Here tile 6 is the rare variant, about one cell in ten, while in Class6or9 it is the common
  // one.
  return Random(10) == 0 ? 6 : 7;
}

}  // namespace

// Fills the whole TerrainMap that PrefillRing, ScrollPlayfield and RockTest read. It has to run
// after InitializeUnit, which sets the map to zeros. It does not seed the generator itself: the
// same generator state on entry gives the same map, and the draws made here move the sequence on
// for whatever calls Random next.
void GenerateTerrainMap() {
  // Row by row, each row left to right: the variants depend on this order of draws.
  for (int row = 0; row < Rows; ++row) {
    // The number of draws per row depends on the regions in it. Row 0 is Class1or2 in all 30
    // columns and takes 30 draws; in row 160 column 0 is Class3 and takes none. Changing a run
    // from a two-tile to a one-tile class therefore alters the variants in the rows after it too,
    // not just its own cells.
    for (int column = 0; column < Columns; ++column) {
      // The loops run across the storage order, so each step to the right moves 400 cells on: row
      // 10 of column 2 is cell 810. RegionMap and TerrainMap share this layout, which lets one
      // index serve both.
      const int cell = column * Rows + row;
      // Each cell gets a tile from 1 to 10, so none of the zeros set by InitializeUnit remains.
      TerrainMap[cell] = pickTile(RegionMap[cell]);
    }
  }
}

}  // namespace Rei_10
