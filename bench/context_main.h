#pragma once
// The main of every benchmark: the benchmarks run in the program's own context (engine/core/context.h),
// kept to the end, because what a benchmark loads once may be destroyed only at exit. A benchmark that
// makes a game of its own (GameHost) plays in that game's context.
#include <benchmark/benchmark.h>

#include "engine/core/context.h"

#define SKELVANE_BENCHMARK_MAIN()                                  \
  int main(int argc, char** argv) {                                \
    (new engine::Context())->MakeCurrent();                        \
    benchmark::Initialize(&argc, argv);                            \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                           \
    benchmark::Shutdown();                                         \
    return 0;                                                      \
  }
