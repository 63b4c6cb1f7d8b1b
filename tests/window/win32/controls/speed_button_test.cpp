// The flag buttons: the exclusive group worked with the left mouse button, and how they look.
#include <string>
#include <vector>

#include "form_fixture.h"
#include "painted.h"

namespace {

using Call = DemoForm::Call;

constexpr POINT Inside{20, 15};

struct Gesture {
  UINT message;
  POINT at;
};

// Points are the button's own: from its top left corner.
class SpeedButtonTest : public FormFixture {
 protected:
  void Send(const char* button, const std::vector<Gesture>& gestures) {
    const RECT face = PlaceOf(Window(), button);
    for (const Gesture& gesture : gestures) {
      const WPARAM keys = gesture.message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
      SendMessageW(Window().Handle(), gesture.message, keys,
                   MAKELPARAM(face.left + gesture.at.x, face.top + gesture.at.y));
    }
  }
};

// What the form paints of one button, read from the button's top left corner.
class PaintedFace {
 public:
  PaintedFace(const win32::Form& form, const char* button)
      : painted_(form), face_(PlaceOf(form, button)) {}
  COLORREF At(int x, int y) const { return painted_.At(face_.left + x, face_.top + y); }

 private:
  Painted painted_;
  RECT face_;
};

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
// The 32 x 20 picture sits centred in the 40 x 30 face: its top-left pixel at (4, 5).
constexpr POINT PictureCorner{4, 5};

TEST_F(SpeedButtonTest, AnUpButtonIsRaisedWithItsPictureInPlaceAndItsFrameTransparent) {
  const PaintedFace english(Window(), "BoutonEn");
  EXPECT_EQ(english.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(english.At(39, 29), GetSysColor(COLOR_3DDKSHADOW));
  // The Union flag's black frame shows the face; its first inner pixel is red.
  EXPECT_EQ(english.At(PictureCorner.x, PictureCorner.y), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(english.At(PictureCorner.x + 1, PictureCorner.y + 1), Red);
  EXPECT_EQ(english.At(2, 2), GetSysColor(COLOR_BTNFACE));
}

TEST_F(SpeedButtonTest, ADownButtonIsSunkenOnACheckerWithItsPictureMovedOnePixel) {
  const PaintedFace french(Window(), "BoutonFr");
  EXPECT_EQ(french.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(french.At(39, 29), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(french.At(2, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(french.At(3, 2), GetSysColor(COLOR_BTNFACE));
  // The tricolour's frame now starts at (5, 6), transparent over the checker; blue inside it.
  EXPECT_EQ(french.At(PictureCorner.x + 2, PictureCorner.y + 2), Blue);
  EXPECT_EQ(french.At(PictureCorner.x + 2, PictureCorner.y + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(french.At(PictureCorner.x + 3, PictureCorner.y + 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(SpeedButtonTest, ADoubleClickIsTwoClicks) {
  Send("BoutonEn", {{WM_LBUTTONDOWN, Inside},
                    {WM_LBUTTONUP, Inside},
                    {WM_LBUTTONDBLCLK, Inside},
                    {WM_LBUTTONUP, Inside}});
  EXPECT_EQ(demo.calls,
            (std::vector<Call>{{.handler = "BoutonEnClick"}, {.handler = "BoutonEnClick"}}));
}

}  // namespace
