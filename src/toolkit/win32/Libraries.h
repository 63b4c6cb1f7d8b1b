#pragma once

#include <windows.h>

// The system DLLs that only some of what the user does needs (COM, the shell, the tooltip of the
// common controls), loaded the first time: imported, they would be loaded before the program's
// entry at every start.
namespace win32::libraries {

// A function of a system DLL, which is loaded and stays; nullptr where either is missing.
template <typename Function>
Function Find(const wchar_t* dll, const char* name) {
  HMODULE module = LoadLibraryW(dll);
  // Through a function type of no arguments, which may be cast to any other.
  return module != nullptr ? reinterpret_cast<Function>(
                                 reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                           : nullptr;
}

// COM in this thread's single-threaded apartment, started once until EndCom.
void StartCom();
void EndCom();
// Registers the common controls' window classes; whether they are there.
bool StartCommonControls();

}  // namespace win32::libraries
