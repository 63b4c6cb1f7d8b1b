/*
 * Checks the reader that turns XPM lines into opaque ARGB pixels, its refusal of malformed input
 * with std::invalid_argument, and the lookup of stored pictures by name. The malformed lines are
 * passed as a bare pointer without a length, so it is the header that tells how many colour lines
 * and pixel rows follow.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/named_rows.h"
#include "toolkit/Pictures.h"
#include "toolkit/Xpm.h"

namespace {

using support::PrintTo;

TEST(XpmTest, DecodesEveryPixelOpaqueRowByRow) {
  // The header gives width 3, height 2, three colours and one character per pixel. Each six-digit
  // colour gets an alpha of FF, so the row KBW becomes opaque black, blue and white.
  const char* const lines[] = {"3 2 3 1",     "K c #000000", "B c #0000FF",
                               "W c #FFFFFF", "KBW",         "WWK"};
  const toolkit::Picture picture = toolkit::ReadXpm(lines);
  ASSERT_EQ(picture.width, 3);
  ASSERT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, (std::vector<toolkit::Argb>{0xFF000000, 0xFF0000FF, 0xFFFFFFFF,
                                                        0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}));
  EXPECT_EQ(picture.At(1, 0), 0xFF0000FFu);
}

struct Malformed {
  const char* name;
  std::vector<const char*> lines;
};

// Each entry breaks one rule, so that its refusal can be put down to that rule. Two characters per
// pixel, named colours and a symbolic name after the colour are valid XPM in general; refusing
// them marks the subset that is read.
const Malformed MalformedPictures[] = {
    {"NotAHeader", {"XPM", "K c #000000", "K"}},
    {"TwoCharactersPerPixel", {"1 1 1 2", "KK c #000000", "KK"}},
    {"NoWidth", {"0 1 1 1", "K c #000000", ""}},
    {"NamedColour", {"1 1 1 1", "K c black", "K"}},
    {"ColourWithTrailingText", {"1 1 1 1", "K c #000000 s frame", "K"}},
    {"RowTooShort", {"2 1 1 1", "K c #000000", "K"}},
    {"RowTooLong", {"1 1 1 1", "K c #000000", "KK"}},
    {"PixelOfNoListedColour", {"2 1 1 1", "K c #000000", "KB"}},
};

class MalformedXpmTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedXpmTest, IsRefused) {
  EXPECT_THROW(toolkit::ReadXpm(GetParam().lines.data()), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Xpm, MalformedXpmTest, ::testing::ValuesIn(MalformedPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredPictureTest, HoldsTheFlagsAndTheIconByName) {
  struct Size {
    const char* name;
    int width;
    int height;
  };
  for (const Size& size :
       {Size{"flag_fr", 32, 20}, Size{"flag_en", 32, 20}, Size{"mainicon", 32, 32}}) {
    SCOPED_TRACE(size.name);
    const toolkit::Picture& picture = toolkit::StoredPicture(size.name);
    EXPECT_EQ(picture.width, size.width);
    EXPECT_EQ(picture.height, size.height);
    // The sizes are held apart from the pixels, so their agreement is checked too: 32 x 20 needs
    // 640 pixels.
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(size.width * size.height));
  }
  // The tricolour's middle, blue, white and red.
  const toolkit::Picture& french = toolkit::StoredPicture("flag_fr");
  EXPECT_EQ(french.At(5, 10), 0xFF0000FFu);
  EXPECT_EQ(french.At(15, 10), 0xFFFFFFFFu);
  EXPECT_EQ(french.At(25, 10), 0xFFFF0000u);
  // An unknown name throws instead of giving an empty picture.
  EXPECT_THROW(toolkit::StoredPicture("flag_de"), std::out_of_range);
}

}  // namespace
