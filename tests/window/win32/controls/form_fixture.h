#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string_view>

#include "demo_form.h"
#include "support/win32/form_spot.h"
#include "support/win32/input.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"

// A shown and active window of the fifteen controls, built from their description.
class FormFixture : public ::testing::Test {
 protected:
  FormFixture();

  win32::Form& Window() { return static_cast<win32::Form&>(*form); }
  // The window of an edit box.
  HWND Handle(std::string_view control) { return WindowOf(Window(), control); }
  toolkit::TEdit& Field(std::string_view name) { return form->Edit(name); }

  win32::Application application;
  DemoForm demo;
  std::unique_ptr<toolkit::TForm> form;
};
