// The translation catalogues compiled into the program, one for each file
// in po/: the texts are written in Japanese, the original's language, and
// each catalogue gives them in one other language.
#pragma once

#include <span>
#include <string_view>

// One text and its translation.
struct Translation {
  std::string_view source;
  std::string_view text;
};

// A language's translations, in the order of its file; a text the file
// leaves untranslated is not among them.
struct Catalogue {
  std::string_view language;  // the file's name: "en" for po/en.po
  std::span<const Translation> translations;
};

// Every catalogue, in the order of the languages' codes.
std::span<const Catalogue> Catalogues();
