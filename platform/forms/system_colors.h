// The desktop's own colours, named as the class library names them; they
// take their values from the platform's colour scheme when drawn.
#pragma once

#include "platform/graphics/color.h"

// Marks a colour as the index of a system colour.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;         // text boxes' background
constexpr TColor clWindowText = clSystemColor | 8;     // text in windows
constexpr TColor clBtnFace = clSystemColor | 15;       // dialogs and panels
constexpr TColor clBtnShadow = clSystemColor | 16;     // the dark side of a bevel
constexpr TColor clBtnHighlight = clSystemColor | 20;  // the light side of a bevel

// The plain $00BBGGRR value of a colour, system colours resolved.
TColor ColorToRGB(TColor color);
