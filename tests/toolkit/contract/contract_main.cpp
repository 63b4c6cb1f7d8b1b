/*
 * Keeps one toolkit session for the whole run of the contract tests. GoogleTest calls SetUp before
 * the first test and TearDown after the last; in between, TheApplication and TheUser reach the
 * session through active_. Both dereference it unchecked, so they may be called only between those
 * two steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/contract/contract_form.h"
#include "toolkit/contract/session.h"

namespace contract {

namespace {

// Started only when tests run, so that listing them starts no toolkit.
class SessionEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    session_ = StartSession();
    session_.application->SetTitle(Title);
    mainForm_ = session_.application->CreateForm({.caption = "Main",
                                                  .width = 200,
                                                  .height = 100,
                                                  .fontName = "MS Sans Serif",
                                                  .fontHeight = -11});
    active_ = this;
  }
  void TearDown() override {
    active_ = nullptr;
    // The main form and the user are destroyed before the application, the reverse of how the form
    // came from it.
    mainForm_.reset();
    session_.user.reset();
    if (session_.applicationOutlivesTheTests) {
      // Gives up ownership without destroying the application, so the reset below finds nothing to
      // delete.
      static_cast<void>(session_.application.release());
    }
    session_.application.reset();
  }

  static SessionEnvironment* active_;
  Session session_;

 private:
  std::unique_ptr<toolkit::TForm> mainForm_;
};

SessionEnvironment* SessionEnvironment::active_ = nullptr;

}  // namespace

toolkit::TApplication& TheApplication() {
  return *SessionEnvironment::active_->session_.application;
}
User& TheUser() { return *SessionEnvironment::active_->session_.user; }

}  // namespace contract

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new contract::SessionEnvironment);
  return RUN_ALL_TESTS();
}
