// The test program starts as the game does: the application object, then
// its main form, before any test runs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/forms/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  application.SetTitle("Forms Test");
  TForm* mainForm = nullptr;
  application.CreateForm(mainForm);
  return RUN_ALL_TESTS();
}
