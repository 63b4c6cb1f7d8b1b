#pragma once

#include <windows.h>

#include <string>

// The folder of the running test program, where the program and its helpers are built.
std::wstring ProgramFolder();

// The built program, Sightmere.exe beside the test, started as a process of its own; it is
// ended, if it still runs, when this goes.
class RunningProgram {
 public:
  RunningProgram();
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  static std::wstring Path();

  DWORD ProcessId() const { return process_.dwProcessId; }
  // Its window once shown, or nullptr if it showed none within 10 s.
  HWND Window() const { return window_; }
  // The exit code once the program has ended, or STILL_ACTIVE after a wait of 10 s.
  DWORD ExitCode() const;

 private:
  static BOOL CALLBACK FindOwnWindow(HWND window, LPARAM program);

  PROCESS_INFORMATION process_{};
  bool started_ = false;
  HWND window_ = nullptr;
};
