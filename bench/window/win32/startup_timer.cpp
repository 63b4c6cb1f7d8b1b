// Times Windows programs from their start to a shown window: each run starts a program as a new
// process and waits until it has a visible top-level window with nothing left to paint, in it
// or in any of its children, then closes it. The programs take turns run after run, so that
// both see the same machine.
// Usage: startup_timer RUNS PROGRAM...; prints one line per program: its median in ms and its
// path.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD process;
  HWND shown;
};

BOOL CALLBACK FindUnpaintedChild(HWND child, LPARAM unpainted) {
  if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(unpainted) = true;
    return FALSE;
  }
  return TRUE;
}

// Shown means painted: the window and every visible window inside it.
bool Painted(HWND window) {
  bool unpainted = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!unpainted) {
    EnumChildWindows(window, FindUnpaintedChild, reinterpret_cast<LPARAM>(&unpainted));
  }
  return !unpainted;
}

BOOL CALLBACK FindShownWindow(HWND window, LPARAM search) {
  auto& wanted = *reinterpret_cast<Search*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == wanted.process && GetWindow(window, GW_OWNER) == nullptr &&
      IsWindowVisible(window) && Painted(window)) {
    wanted.shown = window;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One start, in seconds; negative when no window showed within 30 s.
double TimeOneStart(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + program + L"\"";
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  Search search{process.dwProcessId, nullptr};
  LARGE_INTEGER now = start;
  while (search.shown == nullptr && Seconds(start, now) < 30) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (search.shown == nullptr) {
      Sleep(1);
    }
  }
  if (search.shown != nullptr) {
    PostMessageW(search.shown, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return search.shown != nullptr ? Seconds(start, now) : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: startup_timer RUNS PROGRAM...\n", stderr);
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const std::vector<std::wstring> programs(argv + 2, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      // Every other run in the opposite order: neither program always follows the other.
      const std::size_t which = run % 2 == 0 ? i : programs.size() - 1 - i;
      const double seconds = TimeOneStart(programs[which]);
      if (seconds < 0) {
        std::fwprintf(stderr, L"%ls showed no window\n", programs[which].c_str());
        return 1;
      }
      times[which].push_back(seconds);
    }
  }
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::wprintf(L"%.1f %ls\n", Median(times[i]) * 1000, programs[i].c_str());
  }
  return 0;
}
