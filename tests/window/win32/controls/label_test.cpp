// Labels sized to their captions, the link label, and the hints.
#include "form_fixture.h"
#include "painted.h"
#include "support/named_rows.h"

#include <string>

namespace {

using support::PrintTo;

class LabelTest : public FormFixture {
 protected:
  RECT Bounds(const char* name) { return PlaceOf(Window(), name); }
  std::string HintOf(const char* name) { return HintOver(Window(), name); }
  // The cursor the form shows with the pointer over a control's middle.
  HCURSOR CursorOver(const char* name) {
    POINT at = SpotOf(Window(), name).at;
    ClientToScreen(Window().Handle(), &at);
    SetCursorPos(at.x, at.y);
    SendMessageW(Window().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Window().Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }
};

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
}

// Counts a label's pixels of a colour, and its rows that are of that colour from end to end.
struct Inked {
  int pixels = 0;
  int fullRows = 0;
};

Inked InkOf(const Painted& painted, const RECT& place, COLORREF colour) {
  Inked inked;
  for (int y = place.top; y < place.bottom; ++y) {
    int row = 0;
    for (int x = place.left; x < place.right; ++x) {
      row += painted.At(x, y) == colour ? 1 : 0;
    }
    inked.pixels += row;
    inked.fullRows += row == place.right - place.left ? 1 : 0;
  }
  return inked;
}

TEST_F(LabelTest, TheLinkIsNavyAndUnderlinedUnderAHandCursor) {
  const Painted painted(Window());
  const Inked link = InkOf(painted, Bounds("LienWeb"), RGB(0, 0, 128));
  EXPECT_GT(link.pixels, 0);
  EXPECT_EQ(link.fullRows, 1) << "the underline";
  const Inked label = InkOf(painted, Bounds("Label7"), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_GT(label.pixels, 0);
  EXPECT_EQ(label.fullRows, 0);
  EXPECT_EQ(InkOf(painted, Bounds("Label7"), RGB(0, 0, 128)).pixels, 0);

  EXPECT_EQ(CursorOver("LienWeb"), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(CursorOver("Label7"), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(LabelTest, TheLinkAndTheFlagsHaveTheirHints) {
  EXPECT_EQ(HintOf("LienWeb"), "Aller sur le site Internet");
  EXPECT_EQ(HintOf("BoutonFr"), "Version française");
  EXPECT_EQ(HintOf("BoutonEn"), "English version");
  EXPECT_EQ(HintOf("LabDist"), "");
}

TEST_F(LabelTest, ANewHintReplacesTheOld) {
  form->Label("LienWeb").SetHint("Go to the Internet site");
  EXPECT_EQ(HintOf("LienWeb"), "Go to the Internet site");
  EXPECT_EQ(form->Label("LienWeb").Hint(), "Go to the Internet site");
}

}  // namespace
