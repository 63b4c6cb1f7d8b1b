#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "window/window_user.h"

// A window the program has just started, and its user.
class StartedWindowTest : public ::testing::Test {
 protected:
  StartedWindowTest() : user(windowtest::StartWindow()) {}

  std::unique_ptr<windowtest::User> user;
};

// The window as it starts: the tests every toolkit runs and each toolkit's own share the suite.
using StartupTest = StartedWindowTest;
