// The benchmarks run inside an application object, as the game does.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/beep.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application(argc, argv);
  SetMessageBeepSilent(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
