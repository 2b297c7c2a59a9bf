/*
 * Translates keys between the page's names and the desktop's codes. Both directions look through
 * one table of named keys first and fall back on characters, so a named key comes back as itself.
 * Modifiers are mapped bit by bit.
 */
#include "platform/forms/web/page_keys.h"

#include <array>
#include <utility>

namespace {

struct NamedKey {
  const char* name;
  int32_t code;
};

// The size must match the entries: a spare one would hold a null name, which DesktopKeyCode cannot
// compare with a string.
constexpr std::array<NamedKey, 20> kNamedKeys{{
    {"Escape", 0x01000000},   {"Tab", 0x01000001},      {"Backspace", 0x01000003}, {"Enter", 0x01000004},
    {"Insert", 0x01000006},   {"Delete", 0x01000007},   {"Home", 0x01000010},      {"End", 0x01000011},
    {"ArrowLeft", 0x01000012}, {"ArrowUp", 0x01000013}, {"ArrowRight", 0x01000014}, {"ArrowDown", 0x01000015},
    {"PageUp", 0x01000016},   {"PageDown", 0x01000017}, {"Shift", 0x01000020},     {"Control", 0x01000021},
    {"Meta", 0x01000022},     {"Alt", 0x01000023},      {"CapsLock", 0x01000024},  {" ", 0x20},
}};

constexpr uint32_t kShift = 0x02000000, kControl = 0x04000000, kAlt = 0x08000000;

// The one character a key types, as a code point; 0 if it is not one.
char32_t OnlyCharacter(const std::string& text) {
  if (text.empty()) return 0;
  const auto c = static_cast<unsigned char>(text[0]);
  // The first byte of UTF-8 tells the length. A name such as "F1" starts with a one-byte character
  // but has two bytes, so it counts as no character.
  const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (length == 0 || int(text.size()) != length) return 0;
  // Keeps the payload bits of the first byte: for C3 A9 that is C3 & 1F = 3, and the loop makes 3
  // << 6 | 29 = E9, the code point of "é".
  char32_t code = length == 1 ? c : c & (0x7F >> length);
  for (int i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code;
}

}  // namespace

int32_t DesktopKeyCode(const std::string& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.name) return named.code;
  }
  // A character key: the desktop numbers letters by their capital.
  const char32_t c = OnlyCharacter(key);
  // Only a to z are raised to capitals; any other character keeps its own code point.
  if (c >= 'a' && c <= 'z') return int32_t(c - 'a' + 'A');
  return int32_t(c);
}

std::string PageKeyName(int32_t code, const std::string& typed) {
  for (const NamedKey& named : kNamedKeys) {
    if (code == named.code) return named.name;
  }
  // The typed text goes first because the code has lost the case: code 'A' typing "A" gives "A",
  // and typing nothing gives "a".
  if (!typed.empty()) return typed;
  if (code >= 'A' && code <= 'Z') return std::string(1, char(code - 'A' + 'a'));
  return "Unidentified";
}

uint32_t DesktopModifiers(int modifiers) {
  // Alt and ctrl swap their order between the two sides: 5 (shift and ctrl) becomes 0x06000000,
  // and 2 (alt) becomes 0x08000000.
  return (modifiers & 1 ? kShift : 0) | (modifiers & 2 ? kAlt : 0) | (modifiers & 4 ? kControl : 0);
}
