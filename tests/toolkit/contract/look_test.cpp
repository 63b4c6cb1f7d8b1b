// What the screen shows of the controls: the flag buttons' classic faces, raised when up and
// sunken on a checker when down, and the link's navy text.
#include <cstdint>
#include <string>

#include "toolkit/contract/classic_colours.h"
#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using LookTest = ContractTest;

// A pixel of a 40 x 30 face, from its top-left corner, outside the picture centred in it.
struct FacePixel {
  const char* name;
  const char* button;
  int x;
  int y;
  std::uint32_t colour;
};

class FacePixelTest : public LookTest, public ::testing::WithParamInterface<FacePixel> {};

TEST_P(FacePixelTest, ShowsTheClassicColour) {
  const FacePixel& pixel = GetParam();
  EXPECT_EQ(user.PixelAt(Button(pixel.button), pixel.x, pixel.y), pixel.colour)
      << std::hex << "expected 0x" << pixel.colour;
}

// English is up, French down. The bevel's bottom and right edges are the shadows while raised
// and the lights while sunken; inside it a down face is a checker of the highlight and the face.
const FacePixel FacePixels[] = {
    {"UpFace", "English", 2, 2, ButtonFace},
    {"UpFaceBesideThePicture", "English", 36, 15, ButtonFace},
    {"RaisedOuterBottomRight", "English", 39, 29, ButtonDarkShadow},
    {"RaisedInnerBottomRight", "English", 38, 28, ButtonShadow},
    {"DownCheckerHighlight", "French", 2, 2, ButtonHighlight},
    {"DownCheckerFace", "French", 3, 2, ButtonFace},
    {"SunkenOuterBottomRight", "French", 39, 29, ButtonHighlight},
    {"SunkenInnerBottomRight", "French", 38, 28, ButtonFace},
};

INSTANTIATE_TEST_SUITE_P(Flags, FacePixelTest, ::testing::ValuesIn(FacePixels),
                         [](const auto& info) { return std::string(info.param.name); });

int Darkness(std::uint32_t colour) {
  return 3 * 255 - static_cast<int>((colour >> 16) + ((colour >> 8) & 0xFF) + (colour & 0xFF));
}

// Its darkest pixel, where the text or its underline covers a whole pixel, is the link colour
// itself; the others blend it with the background.
TEST_F(LookTest, TheLinksTextIsNavy) {
  const toolkit::TLabel& link = Label("Link");
  const Bounds bounds = user.BoundsOf(link);
  std::uint32_t darkest = 0xFFFFFF;
  for (int y = 0; y < bounds.height; ++y) {
    for (int x = 0; x < bounds.width; ++x) {
      const std::uint32_t shown = user.PixelAt(link, x, y);
      if (Darkness(shown) > Darkness(darkest)) {
        darkest = shown;
      }
    }
  }
  EXPECT_EQ(darkest, LinkText) << std::hex << "darkest 0x" << darkest;
}

}  // namespace

}  // namespace contract
