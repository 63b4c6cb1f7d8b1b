#include "toolkit/Xpm.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace toolkit {

Picture ReadXpm(const char* const* lines) {
  Picture picture;
  int colours = 0;
  int charsPerPixel = 0;
  if (std::sscanf(lines[0], "%d %d %d %d", &picture.width, &picture.height, &colours,
                  &charsPerPixel) != 4 ||
      charsPerPixel != 1 || picture.width <= 0 || picture.height <= 0 || colours <= 0) {
    throw std::invalid_argument(std::string("unsupported XPM header: ") + lines[0]);
  }
  std::array<Argb, 256> palette{};
  std::array<bool, 256> known{};
  for (int i = 1; i <= colours; ++i) {
    const char* line = lines[i];
    unsigned int rgb = 0;
    int end = 0;
    if (line[0] == '\0' || std::sscanf(line + 1, " c #%6x%n", &rgb, &end) != 1 ||
        std::strlen(line + 1) != static_cast<std::size_t>(end)) {
      throw std::invalid_argument(std::string("unsupported XPM colour: ") + line);
    }
    const auto key = static_cast<unsigned char>(line[0]);
    palette[key] = Opaque | rgb;
    known[key] = true;
  }
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const char* row = lines[1 + colours + y];
    if (std::strlen(row) != static_cast<std::size_t>(picture.width)) {
      throw std::invalid_argument("XPM row of the wrong length");
    }
    for (int x = 0; x < picture.width; ++x) {
      const auto key = static_cast<unsigned char>(row[x]);
      if (!known[key]) {
        throw std::invalid_argument("XPM pixel of no listed colour");
      }
      picture.pixels.push_back(palette[key]);
    }
  }
  return picture;
}

}  // namespace toolkit
