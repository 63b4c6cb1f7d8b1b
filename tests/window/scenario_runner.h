#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "coupling_cases.h"
#include "window/Visibilite.h"

// Runs a scenario through one window build: apply makes a step's edit with that build's input,
// shown reads the five field texts back and reported the error box messages so far, both in
// UTF-8; after each step the window must show what the step says.
template <typename Apply, typename Shown, typename Reported>
void RunScenario(const Scenario& scenario, Apply apply, Shown shown, Reported reported) {
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const Step& step = scenario.steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": \"" + step.text + "\" in " + step.field);
    const std::size_t reportedBefore = reported().size();
    apply(step);
    if (step.shown[0] != nullptr) {
      EXPECT_EQ(shown(), std::vector<std::string>(step.shown.begin(), step.shown.end()));
    }
    if (step.side != 0) {
      EXPECT_EQ(LastEditedSide, step.side);
    }
    const std::vector<std::string> all = reported();
    const std::vector<std::string> added(all.begin() + reportedBefore, all.end());
    EXPECT_EQ(added,
              step.fault ? std::vector<std::string>({step.fault}) : std::vector<std::string>());
  }
}
