#pragma once

#include <type_traits>

namespace calc {

// std::bit_cast, over the compiler's builtin: some standard libraries the core is built with
// (Emscripten's libc++ 13) lack it.
template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace calc
