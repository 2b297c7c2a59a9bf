// The language of the texts the player reads. The program's texts are the
// original's Japanese, and stay so unless another language is chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The code of the texts' own language.
inline constexpr std::string_view kSourceLanguage = "ja";

// Every language there is: the texts' own first, then one for each
// catalogue.
std::vector<std::string_view> Languages();

// Chooses the language of the texts from now on; false, changing nothing,
// for a code that is none of Languages(). Windows made before keep theirs.
bool SetLanguage(std::string_view code);
// Whether the texts are shown in another language than their own.
bool Translating();

// The text in the chosen language, or the text itself where its catalogue
// has no translation. A catalogue's text with "%s" in it stands for every
// text that has something in that place, which its translation keeps:
// "ﾌｧｲﾙ %s は開けません" turns "ﾌｧｲﾙ a.bmp は開けません" into the
// translation with "a.bmp" in the place of its "%s".
std::string Translate(std::string_view text);
