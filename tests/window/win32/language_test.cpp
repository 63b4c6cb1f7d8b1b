// The flags' language switch, and the link's request to the shell.
#include <iterator>
#include <string>
#include <vector>

#include "config/BuildConfig.h"
#include "support/win32/shown_text.h"
#include "toolkit/win32/Text.h"
#include "window/coupling_cases.h"
#include "window_fixture.h"

namespace {

class LanguageTest : public WindowTest {
 protected:
  // The caption table's column as the window shows it.
  std::vector<std::string> Shown() const {
    // The captions come first and the link's hint last, the same order Column builds, so the two
    // lists compare directly.
    std::vector<std::string> shown;
    for (const char* name : CaptionLabels) {
      shown.push_back(Text(name));
    }
    shown.push_back(HintOf("LienWeb"));
    return shown;
  }
  static std::vector<std::string> Column(const CaptionColumn& column) {
    std::vector<std::string> texts(std::begin(column.captions), std::end(column.captions));
    texts.push_back(column.linkHint);
    return texts;
  }
  bool Down(const char* flag) const { return form1->Form().SpeedButton(flag).Down(); }
  RECT Bounds(const char* name) const { return PlaceOf(Window(), name); }
  // What no language switch touches.
  std::vector<std::string> Fixed() const {
    // The window's title, three labels and the hints of both flags, in a fixed order so that two
    // snapshots can be compared whole.
    return {ShownText(Window().Handle()), Text("Label7"),    Text("Label8"), Text("LienWeb"),
            HintOf("BoutonFr"),           HintOf("BoutonEn")};
  }
};

TEST_F(LanguageTest, FlagsSwitchTheCaptionTableBackAndForth) {
  ASSERT_EQ(Shown(), Column(FrenchCaptions));
  // Kept until the end of the test, to check both that the label's left edge holds in English and
  // that its whole rectangle comes back in French.
  const RECT startDistLabel = Bounds("LabDist");

  Click("BoutonEn");
  EXPECT_EQ(Shown(), Column(EnglishCaptions));
  EXPECT_TRUE(Down("BoutonEn"));
  EXPECT_FALSE(Down("BoutonFr"));
  // The label grows to the right for the longer caption.
  EXPECT_EQ(Bounds("LabDist").left, startDistLabel.left);
  EXPECT_GT(Bounds("LabDist").right, startDistLabel.right);

  // A second click on the flag that is already down must neither release it nor switch back.
  Click("BoutonEn");
  EXPECT_EQ(Shown(), Column(EnglishCaptions));
  EXPECT_TRUE(Down("BoutonEn"));
  EXPECT_FALSE(Down("BoutonFr"));

  // Only the left button switches: a right click on the other flag leaves captions and flags as
  // they are.
  RightClick("BoutonFr");
  EXPECT_EQ(Shown(), Column(EnglishCaptions));
  EXPECT_TRUE(Down("BoutonEn"));

  Click("BoutonFr");
  EXPECT_EQ(Shown(), Column(FrenchCaptions));
  EXPECT_TRUE(Down("BoutonFr"));
  EXPECT_FALSE(Down("BoutonEn"));
  const RECT endDistLabel = Bounds("LabDist");
  // Equality of all four edges shows that the label shrinks back instead of keeping the width the
  // English caption needed.
  EXPECT_TRUE(EqualRect(&endDistLabel, &startDistLabel));
}

TEST_F(LanguageTest, SwitchingTouchesNothingButTheCaptionTable) {
  // Gives the fields something other than their starting zeros, so a switch that reset or
  // recomputed them would be noticed.
  Type("Altitude2", L"100");
  const std::vector<std::string> fields = FieldTexts();
  const std::int32_t side = LastEditedSide;
  const std::vector<std::string> fixed = Fixed();

  Click("BoutonEn");
  Click("BoutonFr");
  // The third click ends in English, so the comparisons below run in the other language than the
  // one the snapshots were taken in.
  Click("BoutonEn");

  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(LastEditedSide, side);
  EXPECT_EQ(Fixed(), fixed);
  // Each flag's hint stays in the language it stands for, even now that the window is in English.
  EXPECT_EQ(HintOf("BoutonFr"), "Version française");
  EXPECT_EQ(HintOf("BoutonEn"), "English version");
}

TEST_F(LanguageTest, TheLinkAsksTheShellToOpenItsAddressWithItsScheme) {
  // The right click comes first, while the list is empty, so the single request counted below can
  // only stem from the left click.
  RightClick("LienWeb");
  EXPECT_TRUE(opened.empty());
  Click("LienWeb");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, Window().Handle());
  // The label shows the bare address; the scheme is added only in the request to the shell.
  EXPECT_EQ(opened[0].second, L"http://" + win32::Widen(WebAddress));
  EXPECT_EQ(Text("LienWeb"), WebAddress);
}

}  // namespace
