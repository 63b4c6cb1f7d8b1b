/*
 * Runs the program as a separate process and finds its window. The constructor repeats EnumWindows
 * through WaitFor until FindOwnWindow has stored a match in window_ or the time is up.
 */
#include "running_program.h"

#include "wait_for.h"

RunningProgram::RunningProgram() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // The quotes keep a path with spaces together, and the string is a mutable copy because
  // CreateProcessW may write to its command line.
  std::wstring command = L"\"" + Path() + L"\"";
  started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process_) != FALSE;
  if (started_) {
    WaitFor(
        [this] {
          EnumWindows(FindOwnWindow, reinterpret_cast<LPARAM>(this));
          return window_ != nullptr;
        },
        10000);
  }
}

RunningProgram::~RunningProgram() {
  if (started_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  // Keeps the last separator, so that callers can append a file name directly.
  folder.resize(folder.find_last_of(L"\\/") + 1);
  return folder;
}

std::wstring RunningProgram::Path() { return ProgramFolder() + L"Sightmere.exe"; }

DWORD RunningProgram::ExitCode() const {
  WaitForSingleObject(process_.hProcess, 10000);
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

BOOL CALLBACK RunningProgram::FindOwnWindow(HWND window, LPARAM program) {
  auto* self = reinterpret_cast<RunningProgram*>(program);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t caption[32] = {};
  GetWindowTextW(window, caption, 32);
  // The process id rules out another running instance with the same caption; returning FALSE ends
  // the enumeration.
  if (owner == self->process_.dwProcessId && IsWindowVisible(window) &&
      std::wstring(caption) == L"Sightmere") {
    self->window_ = window;
    return FALSE;
  }
  return TRUE;
}
