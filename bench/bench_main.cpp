// main() of the benchmarks that draw without Qt: the program's composition first.
#include <benchmark/benchmark.h>

#include "app/composition.h"

int main(int argc, char** argv) {
    ComposeProgram();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
