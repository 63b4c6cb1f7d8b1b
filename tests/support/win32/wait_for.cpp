#include "wait_for.h"

#include <windows.h>

#include "toolkit/win32/Application.h"

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
  while (!condition()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) {
      return false;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    win32::Application::ProcessMessages();
  }
  return true;
}
