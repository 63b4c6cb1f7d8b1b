#include "res/IconRendition.h"

namespace icon {

namespace {

// The ship spans columns 6 to 29 and rows 13 to 18 (counted from 1); the square takes those
// columns and rows 5 to 28, 14 rows of sky above 10 of sea.
constexpr int ShipLeft = 5;
constexpr int ShipTop = 4;
constexpr int ShipSize = 24;
constexpr int SmallSize = 16;

// Of the pixels of the square from (left, top), enlarged factor times.
toolkit::Picture Enlarged(const toolkit::Picture& icon, int left, int top, int size, int factor) {
  toolkit::Picture enlarged{size * factor, size * factor, {}};
  enlarged.pixels.reserve(static_cast<std::size_t>(enlarged.width) * enlarged.height);
  for (int y = 0; y < enlarged.height; ++y) {
    for (int x = 0; x < enlarged.width; ++x) {
      enlarged.pixels.push_back(icon.At(left + x / factor, top + y / factor));
    }
  }
  return enlarged;
}

// The weighted grey level of a colour: 11 parts red, 16 green, 5 blue.
int Grey(toolkit::Argb colour) {
  return (((colour >> 16) & 0xFF) * 11 + ((colour >> 8) & 0xFF) * 16 + (colour & 0xFF) * 5) / 32;
}

toolkit::Picture DarkestOfBlocks(const toolkit::Picture& icon) {
  const int block = DesignSize / SmallSize;
  toolkit::Picture small{SmallSize, SmallSize, {}};
  for (int y = 0; y < SmallSize; ++y) {
    for (int x = 0; x < SmallSize; ++x) {
      toolkit::Argb darkest = icon.At(x * block, y * block);
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          const toolkit::Argb pixel = icon.At(x * block + dx, y * block + dy);
          if (Grey(pixel) < Grey(darkest)) {
            darkest = pixel;
          }
        }
      }
      small.pixels.push_back(darkest);
    }
  }
  return small;
}

}  // namespace

std::optional<toolkit::Picture> Rendition(const toolkit::Picture& icon, int size) {
  if (icon.width != DesignSize || icon.height != DesignSize || size <= 0) {
    return std::nullopt;
  }
  if (size % DesignSize == 0) {
    return Enlarged(icon, 0, 0, DesignSize, size / DesignSize);
  }
  if (size % ShipSize == 0) {
    return Enlarged(icon, ShipLeft, ShipTop, ShipSize, size / ShipSize);
  }
  if (size == SmallSize) {
    return DarkestOfBlocks(icon);
  }
  return std::nullopt;
}

}  // namespace icon
