#pragma once

#include <functional>

// Runs the thread's messages until the condition holds, for at most the given time; whether it
// holds. For what the system or another process completes asynchronously, such as activating a
// window again.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 2000);
