/*
 * Checks the rules for drawing a flag button without drawing one: the look that follows from the
 * down and pressed states, the place and enlargement of the picture, the checkered background and
 * the transparent colour. The look computed from the two states is passed on to the placement,
 * which shifts the picture when the face is sunken. A face of 40 x 30 with a picture of 32 x 20 is
 * the unscaled case.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/named_rows.h"
#include "toolkit/FlagFace.h"
#include "toolkit/Pictures.h"

namespace {

using support::PrintTo;

struct LookCase {
  const char* name;
  bool down;
  bool pressed;
  toolkit::FaceLook look;
  // Where a flag's picture goes on the 40 x 30 face.
  toolkit::Offset origin;
};

// Centring gives (40 - 32) / 2 = 4 and (30 - 20) / 2 = 5, and a sunken face adds one to both.
// Pressed wins over down: with both set the face is sunken but not checkered.
const LookCase LookCases[] = {
    {"Raised", false, false, {false, false}, {4, 5}},
    {"Down", true, false, {true, true}, {5, 6}},
    {"Pressed", false, true, {true, false}, {5, 6}},
    {"PressedWhileDown", true, true, {true, false}, {5, 6}},
};

class FlagFaceLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(FlagFaceLookTest, SinksChecksAndShiftsThePicture) {
  const LookCase& c = GetParam();
  const toolkit::FaceLook look = toolkit::LookOf(c.down, c.pressed);
  EXPECT_EQ(look, c.look);
  EXPECT_EQ(toolkit::PictureOrigin(40, 30, 32, 20, look), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Face, FlagFaceLookTest, ::testing::ValuesIn(LookCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The last argument is the width of a line, by which a sunken face shifts the picture. Centring
// gives 12 and 15, and the down face adds 3 to each.
TEST(FlagFaceTest, AFaceOfWiderLinesShiftsThePictureByALine) {
  // The design's face at three pixels per design pixel, the picture tripled.
  EXPECT_EQ(toolkit::PictureOrigin(120, 90, 96, 60, toolkit::LookOf(true, false), 3),
            (toolkit::Offset{15, 18}));
  EXPECT_EQ(toolkit::PictureOrigin(120, 90, 96, 60, toolkit::LookOf(false, false), 3),
            (toolkit::Offset{12, 15}));
}

TEST(FlagFaceTest, CheckerAlternatesHighlightAndFaceFromTheTopLeft) {
  constexpr toolkit::Argb Face = 0xFFD4D0C8;
  constexpr toolkit::Argb Highlight = 0xFFFFFFFF;
  const toolkit::Picture tile = toolkit::CheckerTile(Face, Highlight);
  ASSERT_EQ(tile.width, 8);
  ASSERT_EQ(tile.height, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(tile.At(x, y), (x + y) % 2 == 0 ? Highlight : Face) << x << "," << y;
    }
  }
}

TEST(FlagFaceTest, TheTransparentColourIsTheBottomLeftPixels) {
  // Pixels are stored row by row from the top, so the third of the four is the bottom left one.
  // The four colours differ, so taking another corner would fail.
  const toolkit::Picture picture{2, 2, {0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFF000000}};
  EXPECT_EQ(toolkit::TransparentColour(picture), 0xFFFF0000u);
}

TEST(FlagFaceTest, BothFlagsAreTransparentInTheirBlackFrame) {
  for (const char* name : {"flag_fr", "flag_en"}) {
    SCOPED_TRACE(name);
    const toolkit::Picture& flag = toolkit::StoredPicture(name);
    EXPECT_EQ(toolkit::TransparentColour(flag), 0xFF000000u);
    // Only the bottom left pixel decides the transparent colour, so these two corners have to
    // match it for the frame to disappear there as well.
    EXPECT_EQ(flag.At(0, 0), toolkit::TransparentColour(flag));
    EXPECT_EQ(flag.At(flag.width - 1, flag.height - 1), toolkit::TransparentColour(flag));
  }
}

struct FactorCase {
  const char* name;
  int faceWidth;
  int faceHeight;
  int factor;
  // Taken off both sides of the face. At 105 x 79 a bevel of 6 leaves 93 x 67, which holds the
  // picture doubled but not tripled, since that needs a width of 96.
  int bevel = toolkit::BevelWidth;
};

// The 32 x 20 flags on the 40 x 30 button of the design, scaled with the text height.
const FactorCase FactorCases[] = {
    {"DesignSize", 40, 30, 1},
    {"Scaled1_23", 49, 37, 1},
    {"Scaled1_54", 61, 46, 1},
    {"Doubled", 83, 62, 2},
    {"TooShortForThree", 124, 63, 2},
    {"Tripled", 124, 93, 3},
    {"SmallerThanThePicture", 20, 12, 1},
    // Faces whose bevel lines are three pixels wide.
    {"TripledWithItsBevel", 120, 90, 3, 6},
    {"ThickBevelLeavesTwo", 105, 79, 2, 6},
};

class PictureFactorTest : public ::testing::TestWithParam<FactorCase> {};

// The tighter of the two directions decides: at 124 x 63 the width has room for three, but the
// bevel leaves fewer than the 60 rows needed. The factor doesn't go below one, so a 20 x 12 face
// still gets the picture at its own size.
TEST_P(PictureFactorTest, IsTheLargestWholeFactorThatFitsInsideTheBevel) {
  EXPECT_EQ(
      toolkit::PictureFactor(GetParam().faceWidth, GetParam().faceHeight, 32, 20, GetParam().bevel),
      GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Face, PictureFactorTest, ::testing::ValuesIn(FactorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
