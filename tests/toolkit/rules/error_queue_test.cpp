/*
 * Checks that errors are collected by Add and reach the show callback later, through ShowQueued
 * for the whole queue or ShowNext for one. A period is put after each message. The callback stands
 * for a modal box, so it may re-enter the queue before it returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/ErrorQueue.h"

namespace {

TEST(ErrorQueueTest, ShowsEachReportWithAPeriodInTheOrderTheyCame) {
  std::vector<std::string> shown;
  toolkit::ErrorQueue queue([&](const std::string& text) { shown.push_back(text); });
  queue.Add(std::runtime_error("Opération en virgule flottante incorrecte"));
  queue.Add(std::overflow_error("Débordement en virgule flottante"));
  // Add only stores the report; nothing is shown until the queue is asked to.
  EXPECT_TRUE(shown.empty());

  queue.ShowQueued();
  EXPECT_EQ(shown, (std::vector<std::string>{"Opération en virgule flottante incorrecte.",
                                             "Débordement en virgule flottante."}));
  queue.ShowQueued();
  EXPECT_EQ(shown.size(), 2u);
}

TEST(ErrorQueueTest, AReportArrivingWhileABoxShowsWaitsForItToClose) {
  std::vector<std::string> events;
  // Lets the callback reach the queue that is constructed with it; it must be set before the first
  // ShowQueued.
  toolkit::ErrorQueue* self = nullptr;
  toolkit::ErrorQueue queue([&](const std::string& text) {
    events.push_back("open " + text);
    if (text == "first.") {
      // The box's own message loop processes another event that faults, and the deferred show.
      self->Add(std::runtime_error("second"));
      // This nested call must return without showing anything. The outer ShowQueued picks up
      // "second" once the first callback has returned, hence "close first." before "open second.".
      self->ShowQueued();
    }
    events.push_back("close " + text);
  });
  self = &queue;
  queue.Add(std::runtime_error("first"));
  queue.ShowQueued();
  EXPECT_EQ(events, (std::vector<std::string>{"open first.", "close first.", "open second.",
                                              "close second."}));
}

TEST(ErrorQueueTest, ShowingOneAtATimeKeepsTheRestForLater) {
  std::vector<std::string> shown;
  toolkit::ErrorQueue queue([&](const std::string& text) { shown.push_back(text); });
  queue.Add(std::runtime_error("first"));
  queue.Add(std::runtime_error("second"));

  queue.ShowNext();
  EXPECT_EQ(shown, (std::vector<std::string>{"first."}));
  queue.ShowNext();
  // The third call finds the queue empty and does nothing.
  queue.ShowNext();
  EXPECT_EQ(shown, (std::vector<std::string>{"first.", "second."}));
}

}  // namespace
