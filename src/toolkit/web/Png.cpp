/*
 * Encodes a picture as a PNG in memory and returns it as base64 text in a data address. PngAddress
 * lays the pixels out as rows of bytes, Stored wraps them in a zlib stream without compressing
 * them, PutChunk frames each part with its length and checksum, and Base64 turns the finished
 * bytes into text.
 */
#include "toolkit/web/Png.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace web {

namespace {
using Bytes = std::string;

// Most significant byte first, as PNG and the zlib checksum need: 258 becomes 0, 0, 1, 2.
void Put32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<char>(value >> shift));
  }
}

std::uint32_t Crc32(std::string_view bytes) {
  // Built once, on the first call: one entry for each byte value.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      }
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFU;
}

void PutChunk(Bytes& png, std::string_view type, const Bytes& data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length.
  Bytes typed(type);
  typed += data;
  png += typed;
  Put32(png, Crc32(typed));
}

// A zlib stream of stored blocks: the pictures are small, and the page is compressed whole.
Bytes Stored(const Bytes& raw) {
  constexpr std::size_t BlockSize = 65535;
  Bytes stream("\x78\x01", 2);
  std::size_t start = 0;
  // Runs once even for no data, since the stream needs a final block. 70000 bytes make blocks of
  // 65535 and 4465, flagged 0 and 1.
  do {
    const std::size_t length = std::min(BlockSize, raw.size() - start);
    stream.push_back(static_cast<char>(start + length == raw.size() ? 1 : 0));
    const auto size = static_cast<std::uint16_t>(length);
    // The length and its complement go low byte first, unlike the numbers of Put32.
    for (const std::uint16_t half : {size, static_cast<std::uint16_t>(~size)}) {
      stream.push_back(static_cast<char>(half & 0xFF));
      stream.push_back(static_cast<char>(half >> 8));
    }
    stream.append(raw, start, length);
    start += length;
  } while (start < raw.size());
  // Adler-32 of the uncompressed bytes, which ends the stream.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  Put32(stream, (b << 16) | a);
  return stream;
}

std::string Base64(const Bytes& bytes) {
  static constexpr std::string_view Digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // A last group of one byte gives two digits and two padding signs: 77 alone becomes TQ==.
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) {
      group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    }
    if (i + 2 < bytes.size()) {
      group |= static_cast<std::uint8_t>(bytes[i + 2]);
    }
    text.push_back(Digits[(group >> 18) & 63]);
    text.push_back(Digits[(group >> 12) & 63]);
    text.push_back(i + 1 < bytes.size() ? Digits[(group >> 6) & 63] : '=');
    text.push_back(i + 2 < bytes.size() ? Digits[group & 63] : '=');
  }
  return text;
}
}  // namespace

std::string PngAddress(const toolkit::Picture& picture, std::optional<toolkit::Argb> transparent) {
  Bytes raw;
  for (int y = 0; y < picture.height; ++y) {
    // Each row starts with its filter type; 0 leaves the bytes unfiltered.
    raw.push_back(0);
    for (int x = 0; x < picture.width; ++x) {
      const toolkit::Argb pixel = picture.At(x, y);
      raw.push_back(static_cast<char>(pixel >> 16));
      raw.push_back(static_cast<char>(pixel >> 8));
      raw.push_back(static_cast<char>(pixel));
      // The whole pixel is compared, alpha included; with no colour given nothing matches and each
      // pixel keeps its alpha.
      raw.push_back(static_cast<char>(pixel == transparent ? 0 : pixel >> 24));
    }
  }
  Bytes header;
  Put32(header, static_cast<std::uint32_t>(picture.width));
  Put32(header, static_cast<std::uint32_t>(picture.height));
  // Eight bits a channel, red, green, blue and alpha, no interlacing.
  header += std::string_view("\x08\x06\x00\x00\x00", 5);
  Bytes png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", {});
  return "data:image/png;base64," + Base64(png);
}

}  // namespace web
