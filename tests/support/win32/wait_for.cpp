#include "wait_for.h"

#include <windows.h>

#include <algorithm>

#include "toolkit/win32/Application.h"

namespace {
// A message wakes the wait at once; other changes, such as another process's, are seen within
// this time.
constexpr ULONGLONG Round = 20;
}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
  while (!condition()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) {
      return false;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min(end - now, Round)),
                              QS_ALLINPUT);
    win32::Application::ProcessMessages();
  }
  return true;
}
