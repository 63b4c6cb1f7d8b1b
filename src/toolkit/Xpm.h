#pragma once

#include <cstdint>
#include <vector>

namespace toolkit {

// A colour as 0xAARRGGBB: alpha, red, green and blue of 8 bits each.
using Argb = std::uint32_t;

inline constexpr Argb Opaque = 0xFF000000;

// A decoded picture, row by row from the top left.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Argb> pixels{};

  Argb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a picture in the XPM form the program's pictures are stored in: one character per pixel,
// colours given as "c #RRGGBB", all opaque. Throws std::invalid_argument for anything else; the
// lines array must hold the header, the colours and every row.
Picture ReadXpm(const char* const* lines);

}  // namespace toolkit
