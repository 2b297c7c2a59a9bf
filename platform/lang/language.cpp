/*
 * Translates texts by searching one compiled-in catalogue from front to back. SetLanguage picks it
 * and Translate reads it, both through the shared pointer `chosen`; while that is null, texts come
 * back unchanged.
 */
#include "platform/lang/language.h"

#include "platform/lang/catalogue.h"

namespace {

constexpr std::string_view kPlaceholder = "%s";

// The chosen catalogue; none for the texts' own language.
const Catalogue* chosen = nullptr;

// What stands in the place of the source's placeholder in `text`, if the
// source has one and the rest of it matches.
bool FillsPlaceholder(std::string_view source, std::string_view text, std::string_view& filled) {
  const size_t at = source.find(kPlaceholder);
  if (at == std::string_view::npos) return false;
  const std::string_view before = source.substr(0, at);
  const std::string_view after = source.substr(at + kPlaceholder.size());
  // The length check keeps the two parts from overlapping: with source "a%sa", the text "a" both
  // starts and ends with "a", and the length taken below would wrap below zero.
  if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) {
    return false;
  }
  filled = text.substr(before.size(), text.size() - before.size() - after.size());
  return true;
}

}  // namespace

std::vector<std::string_view> Languages() {
  std::vector<std::string_view> codes{kSourceLanguage};
  for (const Catalogue& catalogue : Catalogues()) codes.push_back(catalogue.language);
  return codes;
}

bool SetLanguage(std::string_view code) {
  if (code == kSourceLanguage) {
    chosen = nullptr;
    return true;
  }
  for (const Catalogue& catalogue : Catalogues()) {
    if (catalogue.language == code) {
      // Points into the storage behind Catalogues(), which must stay in place while chosen.
      chosen = &catalogue;
      return true;
    }
  }
  return false;
}

bool Translating() { return chosen != nullptr; }

std::string Translate(std::string_view text) {
  if (!chosen) return std::string(text);
  for (const Translation& t : chosen->translations) {
    if (t.source == text) return std::string(t.text);
  }
  // Patterns come second, so an exact entry wins wherever it stands; among patterns, the first
  // that fits does.
  for (const Translation& t : chosen->translations) {
    std::string_view filled;
    if (!FillsPlaceholder(t.source, text, filled)) continue;
    std::string translated(t.text);
    const size_t at = translated.find(kPlaceholder);
    // A translation without the placeholder is returned as it is, dropping the filled part.
    if (at != std::string::npos) translated.replace(at, kPlaceholder.size(), filled);
    return translated;
  }
  return std::string(text);
}
