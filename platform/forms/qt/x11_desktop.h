// What an X11 desktop offers the program's windows, read from the server;
// on any other window system both hold.
#pragma once

// Whether the default screen shows true colour: the program draws in
// true colour and has no palette to give a screen of palette colours.
bool TrueColourScreen();

// Whether a window manager runs: without one, nothing grants a window
// full screen, and the program must size the window itself.
bool WindowManagerRuns();
