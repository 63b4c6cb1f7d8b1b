#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

// One benchmark iteration runs `convert` over the whole input set, so the per-item time is an
// average over a realistic mix rather than the cost of one favourable input.
template <typename Input, typename Convert>
void TimeOverInputs(benchmark::State& state, std::span<const Input> inputs, Convert convert) {
  for (auto _ : state) {
    for (const Input& input : inputs) {
      auto result = convert(input);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}
