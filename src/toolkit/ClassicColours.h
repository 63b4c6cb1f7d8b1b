#pragma once

#include <cstdint>

namespace toolkit {

// A colour as 8-bit red, green and blue.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A link's text: navy.
inline constexpr Rgb LinkColour{0, 0, 128};

}  // namespace toolkit
