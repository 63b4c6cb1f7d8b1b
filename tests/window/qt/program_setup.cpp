// The program's start-up steps, taken once before the window's tests as the program takes them
// before its window: the floating-point setting, the title and the reports' language.
#include <gtest/gtest.h>

#include "toolkit/qt/Application.h"
#include "window/ApplicationSetup.h"

namespace {

class ProgramSetup : public ::testing::Environment {
 public:
  void SetUp() override { SetUpApplication(*qt::Application::Instance()); }
};

// GoogleTest owns the environment.
const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new ProgramSetup);

}  // namespace
