// Labels sized to their captions, the link label, and the hints.
#include "form_fixture.h"
#include "support/win32/shown_text.h"

// After the Windows headers it builds on.
#include <commctrl.h>

#include <string>

namespace {

// Each call looks the control up again by name, so a rectangle taken before a change is a plain
// copy that can be compared with one taken after it.
class LabelTest : public FormFixture {
 protected:
  RECT Bounds(const char* name) { return BoundsIn(Window().Handle(), Handle(name)); }
  HWND Hints() { return Window().HintWindow().Handle(); }
  std::string HintOf(const char* name) {
    return ShownHint(Hints(), Window().Handle(), Handle(name));
  }
};

// The table carries no height, because each of these labels is one line high and the test checks
// 13 for all of them.
struct DesignLabel {
  const char* name;
  int left, top, width;
};

class DesignLabelTest : public LabelTest, public ::testing::WithParamInterface<DesignLabel> {};

// The design's sizes are those of its captions in 8-point MS Sans Serif.
TEST_P(DesignLabelTest, FitsItsFrenchCaptionAtTheDesignSize) {
  const DesignLabel& label = GetParam();
  const RECT bounds = Bounds(label.name);
  EXPECT_EQ(bounds.left, label.left);
  EXPECT_EQ(bounds.top, label.top);
  EXPECT_EQ(bounds.right - bounds.left, label.width);
  EXPECT_EQ(bounds.bottom - bounds.top, 13);
}

// The author line and the web address are texts of their own, of other widths.
const DesignLabel DesignLabels[] = {
    {"LabObs", 168, 8, 58},   {"LabPoint", 272, 8, 65}, {"LabHaut", 16, 40, 64},
    {"LabDist", 16, 72, 130}, {"LabTot", 96, 104, 103}, {"Label8", 8, 136, 129},
};

// The label's name becomes the end of the test's name, so it must be unique in the table and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Form, DesignLabelTest, ::testing::ValuesIn(DesignLabels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, ALongerCaptionWidensTheLabelToTheRightOnOneLine) {
  const RECT before = Bounds("LabDist");
  form->Label("LabDist").SetCaption("Distance of the horizon in km");
  const RECT after = Bounds("LabDist");
  EXPECT_EQ(form->Label("LabDist").Caption(), "Distance of the horizon in km");
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_GT(after.right, before.right);
  EXPECT_EQ(after.bottom - after.top, 13);
  EXPECT_TRUE(GetWindowLongW(Handle("LabDist"), GWL_STYLE) & SS_LEFTNOWORDWRAP);
}

TEST_F(LabelTest, TheLinkIsNavyAndUnderlinedUnderAHandCursor) {
  // A memory DC is enough here: the window answers WM_CTLCOLORSTATIC by setting the text colour in
  // the DC it is handed, and the test reads it back without painting.
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(Window().Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(Handle("LienWeb")));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128));
  // The DC still holds the colour set for the link, so the window must set the colour for an
  // ordinary label too, not just leave it alone.
  SendMessageW(Window().Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(Handle("Label7")));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  DeleteDC(dc);

  // WM_GETFONT hands out the font the control is using. It stays the control's own, so the test
  // must not delete it.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle("LienWeb"), WM_GETFONT, 0, 0)),
             sizeof(font), &font);
  EXPECT_TRUE(font.lfUnderline);

  // The system sends this message when the mouse moves over a control. Sending it by hand, with
  // the hit test in the low word and the mouse message in the high word, spares moving the real
  // pointer.
  SendMessageW(Handle("LienWeb"), WM_SETCURSOR, reinterpret_cast<WPARAM>(Handle("LienWeb")),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // With a null module LoadCursorW gives the shared system cursor, so the handles can be compared
  // and nothing has to be destroyed.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(LabelTest, HintsShowAfterHalfASecondForTwoAndAHalf) {
  EXPECT_EQ(SendMessageW(Hints(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  EXPECT_EQ(SendMessageW(Hints(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2500);
}

TEST_F(LabelTest, TheLinkAndTheFlagsHaveTheirHints) {
  EXPECT_EQ(HintOf("LienWeb"), "Aller sur le site Internet");
  EXPECT_EQ(HintOf("BoutonFr"), "Version française");
  EXPECT_EQ(HintOf("BoutonEn"), "English version");
  // A label without a hint reads as the empty text, which shows that the lookup tells the controls
  // apart.
  EXPECT_EQ(HintOf("LabDist"), "");
}

TEST_F(LabelTest, ANewHintReplacesTheOld) {
  form->Label("LienWeb").SetHint("Go to the Internet site");
  // The new text is read back twice: from the hint window, which is what the user sees, and from
  // the label's own property.
  EXPECT_EQ(HintOf("LienWeb"), "Go to the Internet site");
  EXPECT_EQ(form->Label("LienWeb").Hint(), "Go to the Internet site");
}

}  // namespace
