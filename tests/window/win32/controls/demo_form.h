#pragma once

#include <string>
#include <vector>

#include "toolkit/Controls.h"

// The window's form description, bound to stand-in handlers that record their calls: a field's
// handler also records whether the field's modified flag was raised and what the field showed when
// it was called.
class DemoForm {
 public:
  struct Call {
    std::string handler{};
    bool modified = false;
    std::string text{};

    bool operator==(const Call&) const = default;
  };

  toolkit::FormDescription Description();
  // The form built from the description, which the field handlers read.
  void Watch(toolkit::TForm& form) { form_ = &form; }

  std::vector<Call> calls;

 private:
  toolkit::Handler FieldChange(const std::string& field);
  toolkit::Handler Click(const std::string& control);

  toolkit::TForm* form_ = nullptr;
};

inline constexpr const char* FieldNames[] = {"Altitude1", "Distance1", "Altitude2", "Distance2",
                                             "Distance3"};
