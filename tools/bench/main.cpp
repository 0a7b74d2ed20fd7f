// quarvel-bench measures the game against the targets in docs/speed.md. It takes Google Benchmark's options.

#include <benchmark/benchmark.h>

#include "bench/harness.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quarvel::addBigNumberBenchmarks();
  quarvel::addActionBenchmarks();
  quarvel::addDrawingBenchmarks();
  quarvel::addBattleBenchmarks();
  quarvel::addTextBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
