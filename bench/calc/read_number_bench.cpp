// Reading field texts: ReadFieldNumber against the standard library's own readers.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "time_over_inputs.h"

namespace {

using namespace std::string_view_literals;
using Texts = std::span<const std::string_view>;

// Heights of a few metres to thousands, and distances shown with one decimal.
constexpr std::array TypicalTexts = {"0"sv,   "2"sv,    "100"sv,   "1000"sv,  "8848"sv,
                                     "4.7"sv, "35.7"sv, "112.9"sv, "1234.5"sv};
// Large exponents, including the exponent form the writer produces (with its leading blank).
constexpr std::array LargeTexts = {"1e200"sv, "-2.5E+0150"sv, " 1.3E+0036"sv};

void BM_ReadFieldNumber(benchmark::State& state, Texts texts) {
  TimeOverInputs(state, texts, [](std::string_view text) { return calc::ReadFieldNumber(text); });
}

void BM_strtod(benchmark::State& state, Texts texts) {
  // strtod needs NUL-terminated texts; the copies are made before timing starts.
  const std::vector<std::string> copies(texts.begin(), texts.end());
  TimeOverInputs(state, std::span<const std::string>(copies), [](const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    benchmark::DoNotOptimize(end);
    return value;
  });
}

void BM_from_chars(benchmark::State& state, Texts texts) {
  TimeOverInputs(state, texts, [](std::string_view text) {
    // from_chars refuses leading blanks, which a field may hold; skip them as the field reader
    // does.
    const std::size_t start = text.find_first_not_of(' ');
    const char* first = text.data() + (start == std::string_view::npos ? text.size() : start);
    double value = 0;
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    benchmark::DoNotOptimize(result.ptr);
    return value;
  });
}

BENCHMARK_CAPTURE(BM_ReadFieldNumber, typical, TypicalTexts);
BENCHMARK_CAPTURE(BM_strtod, typical, TypicalTexts);
BENCHMARK_CAPTURE(BM_from_chars, typical, TypicalTexts);
BENCHMARK_CAPTURE(BM_ReadFieldNumber, large, LargeTexts);
BENCHMARK_CAPTURE(BM_strtod, large, LargeTexts);
BENCHMARK_CAPTURE(BM_from_chars, large, LargeTexts);

}  // namespace
