#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/qt/teardown.h"
#include "toolkit/qt/Application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto application = std::make_unique<qt::Application>();
  const int failed = RUN_ALL_TESTS();
  if (ApplicationTeardownMayHang()) {
    static_cast<void>(application.release());
  }
  // A filter that selects nothing would otherwise pass without checking anything.
  if (!GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fputs("no test was selected\n", stderr);
    return 1;
  }
  return failed;
}
