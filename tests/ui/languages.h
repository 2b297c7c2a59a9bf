// Tests that run once in each language a catalogue gives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/catalogue.h"
#include "platform/lang/language.h"

// The codes of the catalogues' languages.
inline std::vector<std::string> CatalogueLanguages() {
  std::vector<std::string> codes;
  for (const Catalogue& catalogue : Catalogues()) codes.emplace_back(catalogue.language);
  return codes;
}

// The catalogue of a language; fails the test if there is none.
inline const Catalogue& CatalogueOf(std::string_view code) {
  for (const Catalogue& catalogue : Catalogues()) {
    if (catalogue.language == code) return catalogue;
  }
  ADD_FAILURE() << "no catalogue " << code;
  return Catalogues().front();
}

// The texts are in a language while this lives, then in their own again.
// Windows made meanwhile keep it.
class InLanguage {
 public:
  explicit InLanguage(std::string_view code) { EXPECT_TRUE(SetLanguage(code)) << code; }
  ~InLanguage() { SetLanguage(kSourceLanguage); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// Names a test of a language by its code.
inline std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }
