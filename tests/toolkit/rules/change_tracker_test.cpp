/*
 * Drives the change tracking of a text box through program writes and user reports, and checks
 * after each step whether the bound handler ran and whether the modified flag is up. In the table
 * the tracker carries its text and flag from step to step, so a step is judged against the text
 * left by the one before. Separate tests cover reports that arrive while a write is under way and
 * reports made before a handler is bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_rows.h"
#include "toolkit/ChangeTracker.h"

namespace {

using support::PrintTo;

// One step on a box that starts showing "0": the program writes a text, or the box reports the
// text it shows after a change of the user's.
struct Step {
  enum { Write, Report } kind;
  const char* text;
  // False where the step's text equals the text already held. The flag then keeps its state, so
  // modifiedAfter repeats the value of the step before.
  bool notified;
  bool modifiedAfter;
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const Sequence Sequences[] = {
    {"UserTypingRaisesTheFlagAndNotifies", {{Step::Report, "1", true, true}}},
    {"ProgramWriteClearsTheFlagAndNotifies",
     {{Step::Report, "1", true, true}, {Step::Write, "3.6", true, false}}},
    {"WritingTheShownTextIsNoChange",
     {{Step::Report, "1", true, true}, {Step::Write, "1", false, true}}},
    {"ReportOfTheShownTextIsNoChange",
     {{Step::Write, "5", true, false}, {Step::Report, "5", false, false}}},
    {"RepeatedReportIsNotifiedOnce",
     {{Step::Report, "12", true, true}, {Step::Report, "12", false, true}}},
    {"ComparisonIsCaseSensitive",
     {{Step::Write, "inf", true, false}, {Step::Write, "INF", true, false}}},
    {"UserChangeAfterAWriteRaisesTheFlagAgain",
     {{Step::Write, "35.7", true, false}, {Step::Report, "35.", true, true}}},
    {"EmptyingTheBoxIsAChange", {{Step::Report, "", true, true}}},
};

class ChangeTrackerTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(ChangeTrackerTest, FollowsTheSequence) {
  toolkit::ChangeTracker tracker("0");
  std::vector<bool> seenInHandler;
  tracker.Bind([&] { seenInHandler.push_back(tracker.Modified()); });
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(step.text);
    // Emptied for each step so that the comparison sees this step's calls alone. A second call
    // within one step would make the vector longer than expected.
    seenInHandler.clear();
    if (step.kind == Step::Write) {
      // The callback is where a real box would replace its text. There is no box here, so it does
      // nothing.
      tracker.Write(step.text, [] {});
    } else {
      tracker.Reported(step.text);
    }
    // The handler runs after the flag has its new state.
    EXPECT_EQ(seenInHandler, step.notified ? std::vector{step.modifiedAfter} : std::vector<bool>{});
    EXPECT_EQ(tracker.Modified(), step.modifiedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Box, ChangeTrackerTest, ::testing::ValuesIn(Sequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeTrackerWriteTest, TheBoxsOwnReportsOfAWriteAreIgnoredAndTheHandlerRunsAfterIt) {
  toolkit::ChangeTracker tracker("0");
  std::vector<std::string> events;
  tracker.Bind([&] { events.push_back("handler"); });
  tracker.Write("3.6", [&] {
    events.push_back("replaced");
    // As a native box notifies its own text change while it is being set.
    tracker.Reported("3.6");
    // This text differs from the written one, so outside a write it would count as the user's
    // change, raise the flag and call the handler.
    tracker.Reported("3.");
  });
  EXPECT_EQ(events, (std::vector<std::string>{"replaced", "handler"}));
  EXPECT_FALSE(tracker.Modified());
}

TEST(ChangeTrackerWriteTest, NothingRunsBeforeTheHandlerIsBound) {
  toolkit::ChangeTracker tracker;
  tracker.Reported("1");
  int calls = 0;
  tracker.Bind([&] { ++calls; });
  // The report made before binding was still taken in as the held text, so "1" is no change now.
  // "12" is one, and gives the single call.
  tracker.Reported("1");
  EXPECT_EQ(calls, 0);
  tracker.Reported("12");
  EXPECT_EQ(calls, 1);
}

}  // namespace
