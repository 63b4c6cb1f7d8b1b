#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// What one child process reported, each mark measured from just before it was spawned.
struct Mark {
  double millisecondsSinceSpawn = 0;
  long peakKiB = 0;
};
using ChildMarks = std::map<std::string, Mark, std::less<>>;

// Runs this same executable again as `<self> <mode>`, in this process's environment, waits for it
// to end and returns its marks. Throws std::runtime_error if it fails or reports nothing.
ChildMarks RunChild(std::string_view mode);
