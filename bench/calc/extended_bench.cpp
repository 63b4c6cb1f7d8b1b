// The extended operations the core uses, on values like those of the formulas and the reader.
#include <benchmark/benchmark.h>

#include <array>
#include <span>

#include "calc/extended.h"
#include "time_over_inputs.h"

namespace {

using calc::Extended;

// Heights in km, distances, their squares and radicands, and the reader's powers of ten.
const std::array<Extended, 8> Operands = {
    Extended(0.1),     Extended(35.696), Extended(1274.21), Extended(40589641.0),
    Extended(12742.0), Extended(8.848),  Extended(1e22),    Extended(112.885)};

template <typename Operation>
void TimeOperation(benchmark::State& state, Operation operation) {
  const Extended other(1.7);
  TimeOverInputs(state, std::span<const Extended>(Operands), [&](Extended value) {
    // Opaque operands, so that no operation is worked out while compiling.
    benchmark::DoNotOptimize(value);
    return operation(value, other);
  });
}

void BM_ExtendedAdd(benchmark::State& state) {
  TimeOperation(state, [](Extended a, Extended b) { return a + b; });
}
void BM_ExtendedMultiply(benchmark::State& state) {
  TimeOperation(state, [](Extended a, Extended b) { return a * b; });
}
void BM_ExtendedDivide(benchmark::State& state) {
  TimeOperation(state, [](Extended a, Extended b) { return a / b; });
}
void BM_ExtendedSquareRoot(benchmark::State& state) {
  TimeOperation(state, [](Extended a, Extended) { return calc::Sqrt(a); });
}
void BM_ExtendedToDouble(benchmark::State& state) {
  TimeOperation(state, [](Extended a, Extended) { return calc::ToDouble(a); });
}

BENCHMARK(BM_ExtendedAdd);
BENCHMARK(BM_ExtendedMultiply);
BENCHMARK(BM_ExtendedDivide);
BENCHMARK(BM_ExtendedSquareRoot);
BENCHMARK(BM_ExtendedToDouble);

}  // namespace
