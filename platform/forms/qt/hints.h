// The timing of every hint of the program: shown once the pointer has
// rested kHintPause on its control, hidden kHintHidePause later.
#pragma once

class QApplication;

void PrepareHints(QApplication& qt);
