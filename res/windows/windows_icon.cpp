// Writes the Windows program's icon file: windows_icon <output.ico>. The design's 32 x 32
// picture in 16 colours comes first, then the renditions the desktop's icon theme has too (the
// rule is icon::Rendition), all in the design's colours. Written by hand: no tool Debian ships
// writes several sizes of 16 colours into one file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/IconRendition.h"
#include "toolkit/Pictures.h"

namespace {

constexpr std::array Sizes{32, 16, 24, 48, 64, 256};
constexpr int PaletteSize = 16;
constexpr std::size_t DirectoryHeader = 6;
constexpr std::size_t DirectoryEntry = 16;
constexpr std::size_t BitmapHeader = 40;

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void Put32(Bytes& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// The design's colours in the order they first appear, as 0xRRGGBB.
std::vector<std::uint32_t> PaletteOf(const toolkit::Picture& icon) {
  std::vector<std::uint32_t> palette;
  for (const toolkit::Argb pixel : icon.pixels) {
    const std::uint32_t rgb = pixel & 0xFFFFFF;
    if (std::find(palette.begin(), palette.end(), rgb) == palette.end()) {
      palette.push_back(rgb);
    }
  }
  if (palette.size() > PaletteSize) {
    throw std::invalid_argument("the icon has more than 16 colours");
  }
  return palette;
}

// One image as the icon file holds it: a 4-bit bitmap of twice the height, its rows bottom up,
// followed by an all-clear mask, since the icon is opaque.
Bytes Image(const toolkit::Picture& picture, const std::vector<std::uint32_t>& palette) {
  const std::size_t colourRow = (picture.width * 4 + 31) / 32 * 4;
  const std::size_t maskRow = (picture.width + 31) / 32 * 4;
  const std::size_t pixelBytes = (colourRow + maskRow) * picture.height;
  Bytes image;
  Put32(image, BitmapHeader);
  Put32(image, picture.width);
  Put32(image, picture.height * 2);
  Put16(image, 1);
  Put16(image, 4);
  Put32(image, 0);
  Put32(image, pixelBytes);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, PaletteSize);
  Put32(image, 0);
  for (int i = 0; i < PaletteSize; ++i) {
    const std::uint32_t rgb = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    Put32(image, rgb);  // blue, green, red, reserved
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    Bytes row(colourRow, 0);
    for (int x = 0; x < picture.width; ++x) {
      const auto index =
          std::find(palette.begin(), palette.end(), picture.At(x, y) & 0xFFFFFF) - palette.begin();
      row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    image.insert(image.end(), row.begin(), row.end());
  }
  image.insert(image.end(), maskRow * picture.height, 0);
  return image;
}

Bytes IconFile(const toolkit::Picture& icon) {
  const std::vector<std::uint32_t> palette = PaletteOf(icon);
  std::vector<Bytes> images;
  for (const int size : Sizes) {
    const std::optional<toolkit::Picture> rendition = icon::Rendition(icon, size);
    if (!rendition) {
      throw std::invalid_argument("no crisp rendition at size " + std::to_string(size));
    }
    images.push_back(Image(*rendition, palette));
  }
  Bytes file;
  Put16(file, 0);
  Put16(file, 1);  // an icon, not a cursor
  Put16(file, Sizes.size());
  std::size_t offset = DirectoryHeader + DirectoryEntry * Sizes.size();
  for (std::size_t i = 0; i < Sizes.size(); ++i) {
    // 256 is written 0.
    file.push_back(Sizes[i] & 0xFF);
    file.push_back(Sizes[i] & 0xFF);
    file.push_back(PaletteSize);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 4);
    Put32(file, images[i].size());
    Put32(file, offset);
    offset += images[i].size();
  }
  for (const Bytes& image : images) {
    file.insert(file.end(), image.begin(), image.end());
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.ico>\n", argv[0]);
    return 2;
  }
  try {
    const Bytes file = IconFile(toolkit::StoredPicture("mainicon"));
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
