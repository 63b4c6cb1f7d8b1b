/*
 * Runs the tests after adding the listener that reports their outcome.
 */
#include <gtest/gtest.h>

#include "support/web/browser.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  browser::ReportOutcomeAtTheEnd();
  return RUN_ALL_TESTS();
}
