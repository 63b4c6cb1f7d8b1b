// The error box of a calculation fault, as MessageBoxW shows it over the window.
#include <string>
#include <vector>

#include "support/win32/wait_for.h"
#include "toolkit/win32/Text.h"
#include "window/coupling_cases.h"
#include "window_fixture.h"

namespace {

using ErrorBoxTest = WindowTest;

TEST_F(ErrorBoxTest, AFaultShowsTheFrenchStopBoxAndTheWindowIsActiveAgain) {
  // The message stays French whatever language the window shows.
  Click("BoutonEn");
  Retype("Altitude1", L"-5");

  ASSERT_EQ(boxes.boxes.size(), 1u);
  const MessageBoxWatch::Box& box = boxes.boxes.front();
  EXPECT_EQ(box.caption, L"Sightmere");
  EXPECT_EQ(box.text, win32::Widen(InvalidOperationMessage));
  EXPECT_TRUE(box.stopIcon);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_FALSE(box.ownerEnabled) << "the window takes no input while the box is shown";
  EXPECT_TRUE(IsWindowEnabled(Window().Handle()));
  EXPECT_TRUE(WaitFor([this] { return GetActiveWindow() == Window().Handle(); }));
  EXPECT_EQ(FieldTexts(), std::vector<std::string>({"-5", "0", "0", "0", "0"}));
}

}  // namespace
