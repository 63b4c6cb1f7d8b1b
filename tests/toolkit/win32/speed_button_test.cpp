// The flag buttons: the exclusive group worked with the left mouse button, and how they look.
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

using Call = DemoForm::Call;

// Both points are in the button's client coordinates. The face is 40 x 30, so x = 60 lies past its
// right edge at the same height.
constexpr POINT Inside{20, 15};
constexpr POINT Outside{60, 15};

struct Gesture {
  UINT message;
  POINT at;
};

// Mouse messages to one button, and what follows.
struct ButtonCase {
  const char* name;
  const char* button;
  std::vector<Gesture> gestures;
  // The test compares this only with BoutonFr; any other text means that BoutonEn is the one down.
  const char* downAfter;
  std::vector<std::string> handlersRun;
};

class SpeedButtonTest : public FormFixture {
 protected:
  // The messages go straight to the button's window and are handled before the next is sent. A
  // point outside the button still reaches it, as it would while the button holds the mouse
  // capture.
  void Send(HWND button, const std::vector<Gesture>& gestures) {
    for (const Gesture& gesture : gestures) {
      // The key flags tell the state after the event, so the left button is no longer among them
      // once it is released.
      const WPARAM keys = gesture.message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
      SendMessageW(button, gesture.message, keys, MAKELPARAM(gesture.at.x, gesture.at.y));
    }
  }
};

class ButtonCaseTest : public SpeedButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCaseTest, LeavesExactlyOneButtonDown) {
  const ButtonCase& row = GetParam();
  Send(Handle(row.button), row.gestures);
  const bool frenchDown = std::string(row.downAfter) == "BoutonFr";
  EXPECT_EQ(form->SpeedButton("BoutonFr").Down(), frenchDown);
  EXPECT_EQ(form->SpeedButton("BoutonEn").Down(), !frenchDown);
  // The whole lists are compared, so a handler that runs twice, in another order or without being
  // expected fails the row too.
  std::vector<Call> expected;
  for (const std::string& handler : row.handlersRun) {
    expected.push_back({.handler = handler});
  }
  EXPECT_EQ(demo.calls, expected);
}

// The press leaves the button and comes back before the release, which must still count as one
// click: one handler call, not one for each entry.
const ButtonCase ButtonCases[] = {
    {"OutAndBackInWhileHeld",
     "BoutonEn",
     {{WM_LBUTTONDOWN, Inside},
      {WM_MOUSEMOVE, Outside},
      {WM_MOUSEMOVE, Inside},
      {WM_LBUTTONUP, Inside}},
     "BoutonEn",
     {"BoutonEnClick"}},
};

INSTANTIATE_TEST_SUITE_P(Flags, ButtonCaseTest, ::testing::ValuesIn(ButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a button paints, pixel by pixel.
class Painted {
 public:
  // WM_PRINTCLIENT makes the button paint into a bitmap of its own client size, so the pixels do
  // not depend on what covers the window on the screen.
  explicit Painted(HWND button) {
    RECT face;
    GetClientRect(button, &face);
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    // Made to match the screen, not dc_: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    bitmap_ = CreateCompatibleBitmap(screen, face.right, face.bottom);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(dc_, bitmap_);
    SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
  }
  ~Painted() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
// The 32 x 20 picture sits centred in the 40 x 30 face: its top-left pixel at (4, 5).
constexpr POINT PictureCorner{4, 5};

TEST_F(SpeedButtonTest, AnUpButtonIsRaisedWithItsPictureInPlaceAndItsFrameTransparent) {
  const Painted english(Handle("BoutonEn"));
  EXPECT_EQ(english.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(english.At(39, 29), GetSysColor(COLOR_3DDKSHADOW));
  // The Union flag's black frame shows the face; its first inner pixel is red.
  EXPECT_EQ(english.At(PictureCorner.x, PictureCorner.y), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(english.At(PictureCorner.x + 1, PictureCorner.y + 1), Red);
  EXPECT_EQ(english.At(2, 2), GetSysColor(COLOR_BTNFACE));
}

TEST_F(SpeedButtonTest, ADownButtonIsSunkenOnACheckerWithItsPictureMovedOnePixel) {
  // Nothing is clicked before this: the French button is already down when the form starts.
  const Painted french(Handle("BoutonFr"));
  EXPECT_EQ(french.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(french.At(39, 29), GetSysColor(COLOR_BTNHIGHLIGHT));
  // The checker shows the highlight where x + y is even and the face where it is odd: 2 + 2 = 4
  // here, 3 + 2 = 5 next. The points (6, 6) and (7, 6) below follow the same pattern through the
  // transparent frame.
  EXPECT_EQ(french.At(2, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(french.At(3, 2), GetSysColor(COLOR_BTNFACE));
  // The tricolour's frame now starts at (5, 6), transparent over the checker; blue inside it.
  EXPECT_EQ(french.At(PictureCorner.x + 2, PictureCorner.y + 2), Blue);
  EXPECT_EQ(french.At(PictureCorner.x + 2, PictureCorner.y + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(french.At(PictureCorner.x + 3, PictureCorner.y + 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(SpeedButtonTest, AHeldButtonLooksPressedInsideAndRaisedOutside) {
  HWND english = Handle("BoutonEn");
  Send(english, {{WM_LBUTTONDOWN, Inside}});
  {
    const Painted pressed(english);
    EXPECT_EQ(pressed.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pressed.At(2, 2), GetSysColor(COLOR_BTNFACE)) << "no checker while only pressed";
    // The picture moves one pixel while pressed, as it does when down: its corner is at (5, 6), so
    // its first inner pixel is at (6, 7).
    EXPECT_EQ(pressed.At(PictureCorner.x + 2, PictureCorner.y + 2), Red);
  }
  // The button is still held; only the pointer has left it. The frame and the picture must both
  // return to the raised look.
  Send(english, {{WM_MOUSEMOVE, Outside}});
  const Painted raised(english);
  EXPECT_EQ(raised.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(raised.At(PictureCorner.x + 1, PictureCorner.y + 1), Red);
  // Ends the press begun above, so that the button is not left held when the test finishes.
  Send(english, {{WM_LBUTTONUP, Outside}});
}

TEST_F(SpeedButtonTest, DoubleClicksReachTheButtonAsPresses) {
  // The style belongs to the window class. Without CS_DBLCLKS the system delivers the second press
  // of a double click as another WM_LBUTTONDOWN, so the button needs no handling of its own for
  // it.
  const auto style = GetClassLongPtrW(Handle("BoutonEn"), GCL_STYLE);
  EXPECT_EQ(style & CS_DBLCLKS, 0u);
}

}  // namespace
