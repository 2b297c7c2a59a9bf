// Pictures for looking at the art without running the game: the
// demonstration's first screen at 1x and 2x, as the game itself draws it,
// a screen of a game in play, and every tile of the sheet at 4x. They are
// made on request; the screen in play is the README's picture.
#pragma once

#include <filesystem>

namespace art {

// Writes demonstration_1x.png, demonstration_2x.png, playing_1x.png and
// tiles_4x.png into `folder`, from the tile sheet Orvel.bmp in
// `sheetFolder`. Needs the application object.
void WriteContactSheet(const std::filesystem::path& sheetFolder, const std::filesystem::path& folder);

}  // namespace art
