// Writing field values: FormatFieldNumber against printf-style and to_chars formatting.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string>

#include "calc/calc.h"
#include "time_over_inputs.h"

namespace {

using Values = std::span<const double>;

// Heights from 0 to a few thousand metres, and tangent distances as the formulas produce them.
constexpr std::array TypicalValues = {0.0,     2.0,   100.0,  1000.0, 8848.0,
                                      784.758, 4.654, 35.696, 112.885};
// Magnitudes of 2^120 and above take the exponent form; "%.1f" writes them out in full, so they
// are kept apart to leave the typical ratio undistorted.
constexpr std::array LargeValues = {1e200, 1.5e36};

// Room for the longest fixed text of a double: 309 integer digits, sign, point and one decimal.
using TextBuffer = std::array<char, 320>;

void BM_FormatFieldNumber(benchmark::State& state, Values values, int decimals) {
  TimeOverInputs(state, values,
                 [decimals](double value) { return calc::FormatFieldNumber(value, decimals); });
}

void BM_snprintf(benchmark::State& state, Values values) {
  TimeOverInputs(state, values, [](double value) {
    TextBuffer buffer;
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1f", value);
    benchmark::DoNotOptimize(buffer);
    return length;
  });
}

void BM_to_chars(benchmark::State& state, Values values) {
  TimeOverInputs(state, values, [](double value) {
    TextBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    benchmark::DoNotOptimize(buffer);
    return result.ptr;
  });
}

BENCHMARK_CAPTURE(BM_FormatFieldNumber, typical_1, TypicalValues, 1);
BENCHMARK_CAPTURE(BM_FormatFieldNumber, typical_0, TypicalValues, 0);
BENCHMARK_CAPTURE(BM_snprintf, typical, TypicalValues);
BENCHMARK_CAPTURE(BM_to_chars, typical, TypicalValues);
BENCHMARK_CAPTURE(BM_FormatFieldNumber, large_1, LargeValues, 1);
BENCHMARK_CAPTURE(BM_FormatFieldNumber, large_0, LargeValues, 0);
BENCHMARK_CAPTURE(BM_snprintf, large, LargeValues);
BENCHMARK_CAPTURE(BM_to_chars, large, LargeValues);

}  // namespace
