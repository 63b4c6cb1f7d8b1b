/*
 * Runs the tests with the Qt platform chosen before the application object is constructed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application;
  return RUN_ALL_TESTS();
}
