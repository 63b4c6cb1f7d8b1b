#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/named_rows.h"
#include "toolkit/Controls.h"
#include "toolkit/contract/user.h"

namespace contract {

inline constexpr char Title[] = "Sightmère";
inline constexpr int FlagGroup = 77;
inline constexpr int SeasonGroup = 5;

// What a handler saw when it ran: the control it is bound to, and for an edit box the text it
// showed and whether its flag was raised; for a button, the buttons down at that moment.
struct Call {
  std::string control;
  std::string text{};
  bool modified = false;
  std::vector<std::string> down{};

  bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* out);
void PrintTo(const ErrorBox& box, std::ostream* out);
void PrintTo(const Bounds& bounds, std::ostream* out);

namespace {
// The tests' own tables are printed by their rows' names.
using support::PrintTo;
}  // namespace

// A small form of the suite's own, shown and active: three edit boxes whose tab order differs
// from their order of creation, a label, a link, and two exclusive groups of two picture buttons.
// Every handler records its call.
class ContractTest : public ::testing::Test {
 protected:
  ContractTest();
  ~ContractTest() override;

  static toolkit::FormDescription Description(
      const std::function<toolkit::Handler(const char*)>& recording);
  toolkit::TEdit& Edit(const char* name) { return form_->Edit(name); }
  toolkit::TLabel& Label(const char* name) { return form_->Label(name); }
  toolkit::TSpeedButton& Button(const char* name) { return form_->SpeedButton(name); }
  // The names of the buttons that are down.
  std::vector<std::string> Down();
  // The name of the edit box with the keyboard focus, or "none".
  std::string Focused();

  toolkit::TApplication& application;
  User& user;
  std::vector<Call> calls;
  // Runs in the link's click handler, after the call is recorded.
  std::function<void()> onLinkClick;

 private:
  toolkit::Handler Record(const char* control);

  std::unique_ptr<toolkit::TForm> form_;
};

// In their tab order.
inline constexpr const char* Edits[] = {"First", "Second", "Third"};
inline constexpr const char* Buttons[] = {"French", "English", "Summer", "Winter"};

}  // namespace contract
