// The table made from catalogues such as translators' tools write: what
// goes in, byte for byte, and what is left out.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/lang/catalogue.h"

namespace {

using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;

Pairs Entries(const Catalogue& catalogue) {
  Pairs pairs;
  for (const Translation& t : catalogue.translations) pairs.emplace_back(t.source, t.text);
  return pairs;
}

TEST(PoTable, HoldsEveryTranslatedEntryOfEachFileUnderItsName) {
  const auto catalogues = Catalogues();
  ASSERT_EQ(catalogues.size(), 2u);
  EXPECT_EQ(catalogues[0].language, "de");
  // No header, nothing untranslated, fuzzy or obsolete; the pieces of a
  // string joined, its escapes read as C reads them.
  const Pairs de = {
      {"ゲームを始めます", "Spiel starten"},
      {"ﾌｧｲﾙ %s は開けません", "Datei %s kann nicht geöffnet werden"},
      {"　一行目\n　二行目", "　Zeile eins;\n　Zeile [zwei] \"mit\" \\ Zeichen"},
      {"最後", "Zuletzt"},
  };
  EXPECT_EQ(Entries(catalogues[0]), de);
  EXPECT_EQ(catalogues[1].language, "pt_BR");
  EXPECT_EQ(Entries(catalogues[1]), (Pairs{{"ゲームを始めます", "Começar o jogo"}}));
}

}  // namespace
