#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "support/qt/show_active.h"
#include "toolkit/qt/Form.h"
#include "window/VisibiliteForm.h"

namespace {

// Building the window from its description, shown as the program shows it, runs none of the
// handlers it binds, and leaves every field at its text with its modified flag clear.
TEST(FormTest, BuildingAndShowingTheWindowRunsNoHandler) {
  std::vector<std::string> calls;
  const auto record = [&calls](const char* handler) {
    return [&calls, handler] { calls.emplace_back(handler); };
  };
  qt::Form form(VisibiliteForm({
      .Altitude1Change = record("Altitude1Change"),
      .Distance1Change = record("Distance1Change"),
      .Altitude2Change = record("Altitude2Change"),
      .Distance2Change = record("Distance2Change"),
      .LienWebClick = record("LienWebClick"),
      .Distance3Change = record("Distance3Change"),
      .BoutonEnClick = record("BoutonEnClick"),
      .BoutonFrClick = record("BoutonFrClick"),
  }));
  ASSERT_TRUE(ShowActive(form));

  EXPECT_TRUE(calls.empty()) << calls.front();
  for (const char* name : {"Altitude1", "Distance1", "Altitude2", "Distance2", "Distance3"}) {
    EXPECT_EQ(form.Edit(name).Text(), "0") << name;
    EXPECT_FALSE(form.Edit(name).Modified()) << name;
  }
  EXPECT_TRUE(form.SpeedButton("BoutonFr").Down());
}

}  // namespace
