#pragma once

#include <string_view>

// The two windows the start-up benchmark compares, each started in a process of its own. Both
// report the marks "application" (application object ready), "window" (window built) and "paint".
inline constexpr std::string_view ProgramMode = "program";
inline constexpr std::string_view BareMode = "bare";

// The child process's entry: starts the window named by `mode`; nonzero if there is none.
int StartWindow(std::string_view mode);
