// Keys as the page names them (KeyboardEvent.key) and as recordings keep
// them (the desktop's key codes and modifier bits), both ways, so that a
// run recorded in the page plays on the desktop and back.
#pragma once

#include <cstdint>
#include <string>

// The desktop's code of a key the page names; 0 for one it has no code for.
int32_t DesktopKeyCode(const std::string& key);
// The page's name of a key with the desktop's code, typing `typed`.
std::string PageKeyName(int32_t code, const std::string& typed);
// The page's modifiers (shift 1, alt 2, ctrl 4) as the desktop's bits, and back.
uint32_t DesktopModifiers(int modifiers);
