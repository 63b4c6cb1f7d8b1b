// The window's size, font, control positions and scroll bars at the design resolution, and the
// scaling at others.
#include <iterator>
#include <stdexcept>
#include <string>

#include "form_fixture.h"
#include "support/named_rows.h"
#include "support/win32/shown_text.h"
#include "toolkit/DesignWidth.h"
#include "toolkit/win32/FormFont.h"

namespace {

using support::PrintTo;

// Checks a form's geometry in two ways: against fixed design numbers at 96 pixels per inch, and
// against ratios and non-overlap at higher resolutions. The fixture tests read the window style
// and control rectangles back from the live window, so scrolling and resizing show up in the
// results. The parameterised tests below take their rows from tables, one for the designed control
// positions and one for the resolutions. The font tests build a font alone, while the overlap
// tests build a whole form from its description at each resolution.
class LayoutTest : public FormFixture {
 protected:
  RECT Bounds(const char* name) { return PlaceOf(Window(), name); }
  bool HasScrollBar(DWORD bar) { return (GetWindowLongW(Window().Handle(), GWL_STYLE) & bar) != 0; }
  // AdjustWindowRectEx turns the wanted client area into an outer rectangle whose left and top go
  // negative, which is why the size is taken as differences. FALSE means no menu bar, and the call
  // adds no room for scroll bars. The messages are then run so that the form has reacted before a
  // test looks at it.
  void ResizeClientTo(int width, int height) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, GetWindowLongW(Window().Handle(), GWL_STYLE), FALSE, 0);
    SetWindowPos(Window().Handle(), nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
    win32::Application::ProcessMessages();
  }
};

TEST_F(LayoutTest, TheWindowOpensAtTheDesignSizeInMsSansSerif) {
  // Every number below is in design pixels, so at another resolution the test stops here instead
  // of failing line by line.
  ASSERT_EQ(win32::FormFont::ScreenResolution(), 96) << "the tests run at 96 pixels per inch";
  RECT client;
  GetClientRect(Window().Handle(), &client);
  EXPECT_EQ(client.right, 427);
  EXPECT_EQ(client.bottom, 164);
  EXPECT_FALSE(HasScrollBar(WS_HSCROLL));
  EXPECT_FALSE(HasScrollBar(WS_VSCROLL));
  wchar_t caption[32] = {};
  GetWindowTextW(Window().Handle(), caption, 32);
  EXPECT_STREQ(caption, L"Sightmere");

  HDC dc = GetDC(Window().Handle());
  HGDIOBJ previous = SelectObject(dc, Window().Font().Font());
  wchar_t face[LF_FACESIZE] = {};
  // GetTextFaceW names the face the system really selected, so a substituted font is caught even
  // if the requested name was right.
  GetTextFaceW(dc, LF_FACESIZE, face);
  // The font belongs to the form, so it must be out of the device context before that is released.
  SelectObject(dc, previous);
  ReleaseDC(Window().Handle(), dc);
  EXPECT_STREQ(face, L"MS Sans Serif");
  EXPECT_EQ(Window().Font().TextHeight(), 13);
}

struct Placed {
  const char* name;
  RECT bounds;
};

class PlacedTest : public LayoutTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(PlacedTest, StandsWhereTheDesignPutsIt) {
  const RECT bounds = Bounds(GetParam().name);
  EXPECT_TRUE(EqualRect(&bounds, &GetParam().bounds))
      << bounds.left << "," << bounds.top << " " << bounds.right - bounds.left << "x"
      << bounds.bottom - bounds.top;
}

// RECT stores edges, not sizes: At(168, 32, 65, 21) gives left 168, top 32, right 233, bottom 53.
constexpr RECT At(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

const Placed PlacedControls[] = {
    {"Altitude1", At(168, 32, 65, 21)}, {"Distance1", At(168, 64, 65, 21)},
    {"Altitude2", At(272, 32, 65, 21)}, {"Distance2", At(272, 64, 65, 21)},
    {"Distance3", At(216, 96, 65, 21)}, {"BoutonFr", At(368, 25, 40, 30)},
    {"BoutonEn", At(368, 73, 40, 30)},
};

// The control's name becomes the end of the test's name, so it must be unique and made of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Form, PlacedTest, ::testing::ValuesIn(PlacedControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ASmallerWindowScrollsOverTheControls) {
  ResizeClientTo(300, 100);
  EXPECT_TRUE(HasScrollBar(WS_HSCROLL));
  EXPECT_TRUE(HasScrollBar(WS_VSCROLL));
  SendMessageW(Window().Handle(), WM_HSCROLL, SB_PAGEDOWN, 0);
  // Scrolling right moves the controls left, so the button's place in the client area drops below
  // its designed 368.
  EXPECT_LT(Bounds("BoutonFr").left, 368);
  // 500 x 200 exceeds the design's 427 x 164 both ways. The bars must go, and the scroll offset
  // from the step above must be undone as well, or the button would stay shifted.
  ResizeClientTo(500, 200);
  EXPECT_FALSE(HasScrollBar(WS_HSCROLL));
  EXPECT_FALSE(HasScrollBar(WS_VSCROLL));
  const RECT button = Bounds("BoutonFr");
  const RECT designed = At(368, 25, 40, 30);
  EXPECT_TRUE(EqualRect(&button, &designed)) << "a larger window leaves the controls in place";
}

TEST_F(LayoutTest, ControlsAreFoundByTheirNameAndKind) {
  EXPECT_EQ(form->Edit("Distance3").Text(), "0");
  EXPECT_EQ(form->Label("LabTot").Caption(), "Distance totale en km");
  EXPECT_TRUE(form->SpeedButton("BoutonFr").Down());
  // A control that exists but is of another kind fails in the same way as a name that does not
  // exist.
  EXPECT_THROW(form->Edit("LabTot"), std::out_of_range);
  EXPECT_THROW(form->Label("Nowhere"), std::out_of_range);
}

struct Resolution {
  const char* name;
  int pixelsPerInch;
};

const Resolution Resolutions[] = {
    {"Design", 96}, {"OneAndAQuarter", 120}, {"OneAndAHalf", 144}, {"Double", 192}};

class FormFontTest : public ::testing::TestWithParam<Resolution> {};

// The text grows with the resolution, in the design font where it has a face of about the size
// and otherwise in a scalable stand-in, as narrow as the design, and the geometry follows it.
TEST_P(FormFontTest, ScalesTheTextWithTheResolutionAtTheDesignWidth) {
  // MulDiv rounds to the nearest integer: at 120 pixels per inch 11 becomes 13.75, so 14; at 144
  // it becomes 16.5, so 17; at 192 it is exactly 22.
  const int pixels = MulDiv(11, GetParam().pixelsPerInch, 96);
  const win32::FormFont font(L"MS Sans Serif", -11, GetParam().pixelsPerInch);
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font.Font());
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  // The last element of the array is left out, as a string literal's terminating null must not be
  // measured.
  const std::wstring alphabet(std::begin(toolkit::DesignAlphabet),
                              std::end(toolkit::DesignAlphabet) - 1);
  SIZE width{};
  GetTextExtentPoint32W(screen, alphabet.c_str(), static_cast<int>(alphabet.size()), &width);
  // The font is deselected before the metrics are judged, since its owner destroys it at the end
  // of the test.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);

  // Height without internal leading is the size of the characters themselves, the measure that the
  // 11 stands for. One pixel either way is allowed because a font may lack the exact size.
  EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, pixels, 1);
  // The design's alphabet width is scaled to the wanted pixel size, with one pixel for rounding.
  // Only wider text fails; narrower text still fits the controls.
  EXPECT_LE(width.cx, toolkit::DesignAlphabetWidth * pixels / toolkit::DesignAlphabetPixels + 1);
  EXPECT_EQ(font.TextHeight(), metrics.tmHeight);
  // Geometry follows the real text height against the design's 13, not the resolution. 408 is the
  // right edge of the flag buttons (368 + 40); a text height of 16 would put it at 502.
  EXPECT_EQ(font.Scaled(408), MulDiv(408, font.TextHeight(), 13));
}

INSTANTIATE_TEST_SUITE_P(Screens, FormFontTest, ::testing::ValuesIn(Resolutions),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenLayoutTest : public ::testing::TestWithParam<Resolution> {};

// However the text grows, no two controls cover each other.
TEST_P(ScreenLayoutTest, KeepsTheControlsApart) {
  win32::Application application;
  DemoForm demo;
  const toolkit::FormDescription description = demo.Description();
  const win32::Form form(description, GetParam().pixelsPerInch);
  // Starting j after i compares each pair once and no control with itself.
  for (std::size_t i = 0; i < description.controls.size(); ++i) {
    const RECT one = PlaceOf(form, description.controls[i].name);
    for (std::size_t j = i + 1; j < description.controls.size(); ++j) {
      const RECT other = PlaceOf(form, description.controls[j].name);
      RECT common;
      // IntersectRect returns zero for rectangles that merely touch, so controls may share an
      // edge. The common part is required by the call but not used.
      EXPECT_FALSE(IntersectRect(&common, &one, &other))
          << description.controls[i].name << " and " << description.controls[j].name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest, ::testing::ValuesIn(Resolutions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
