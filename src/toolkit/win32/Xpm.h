#pragma once

#include <cstdint>
#include <vector>

namespace win32 {

// A picture in the XPM form the program's pictures are stored in: one character per pixel and
// colours given as #RRGGBB, compiled in by including the .xpm file.
struct XpmPicture {
  int width = 0;
  int height = 0;
  // Row by row from the top left, each 0xRRGGBB.
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// Throws std::invalid_argument for anything but the form above.
XpmPicture ReadXpm(const char* const* xpm);

}  // namespace win32
