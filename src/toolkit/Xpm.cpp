/*
 * Turns an XPM picture, held as an array of C strings, into a row-by-row list of pixels. ReadXpm
 * takes the lines in order: the header gives the counts, the colour lines fill a table indexed by
 * character, and the rows are translated through that table. SkipSpaces and ReadDecimal advance
 * the caller's pointer, so successive calls carry on along the same line.
 */
#include "toolkit/Xpm.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace toolkit {

// Numbers are read by hand: the C library's formatted reading would add a tenth to the web
// page's module for these few digits.
namespace {
void SkipSpaces(const char*& text) {
  while (*text == ' ' || *text == '\t') {
    ++text;
  }
}

bool ReadDecimal(const char*& text, int& value) {
  SkipSpaces(text);
  if (*text < '0' || *text > '9') {
    return false;
  }
  value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    // Tested before each further digit, so the value stays at or below 999999 and can't overflow:
    // 99999 may take one more digit, 100000 may not.
    if (value > 99999) {
      return false;
    }
    value = value * 10 + (*text - '0');
  }
  return true;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  return -1;
}

// " c #RRGGBB" and nothing after it.
bool ReadColour(const char* text, Argb& rgb) {
  SkipSpaces(text);
  if (*text++ != 'c') {
    return false;
  }
  SkipSpaces(text);
  if (*text++ != '#') {
    return false;
  }
  rgb = 0;
  for (int i = 0; i < 6; ++i) {
    // A text that ends early yields -1 at its terminator, so nothing beyond it is read.
    const int digit = HexDigit(*text++);
    if (digit < 0) {
      return false;
    }
    rgb = rgb << 4 | static_cast<Argb>(digit);
  }
  return *text == '\0';
}
}  // namespace

Picture ReadXpm(const char* const* lines) {
  Picture picture;
  int colours = 0;
  int charsPerPixel = 0;
  const char* header = lines[0];
  // The conditions run left to right on one pointer, so "16 16 4 1" gives width, height, colours
  // and characters per pixel. Text after the fourth number is ignored.
  if (!ReadDecimal(header, picture.width) || !ReadDecimal(header, picture.height) ||
      !ReadDecimal(header, colours) || !ReadDecimal(header, charsPerPixel) || charsPerPixel != 1 ||
      picture.width <= 0 || picture.height <= 0 || colours <= 0) {
    throw std::invalid_argument(std::string("unsupported XPM header: ") + lines[0]);
  }
  std::array<Argb, 256> palette{};
  std::array<bool, 256> known{};
  for (int i = 1; i <= colours; ++i) {
    const char* line = lines[i];
    Argb rgb = 0;
    if (line[0] == '\0' || !ReadColour(line + 1, rgb)) {
      throw std::invalid_argument(std::string("unsupported XPM colour: ") + line);
    }
    // Unsigned, so that a character above 127 doesn't become a negative index. A character listed
    // twice takes its later colour.
    const auto key = static_cast<unsigned char>(line[0]);
    palette[key] = Opaque | rgb;
    known[key] = true;
  }
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // The rows follow the header and the colours: with 4 colours, row 0 is lines[5].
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
