// The unit's tests run inside an application object, as the game does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/beep.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application(argc, argv);
  application.SetTitle("Orvel");
  SetMessageBeepSilent(true);
  return RUN_ALL_TESTS();
}
