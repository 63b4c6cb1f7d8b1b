// Stands in for the browser as the system shell's handler of web addresses: writes the address
// it was given and how it was asked to show its window into url_recorder.txt beside itself.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;

  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring record(path);
  record.resize(record.find_last_of(L"\\/") + 1);
  record += L"url_recorder.txt";
  // Written whole under another name first, so a reader never sees half a record.
  const std::wstring partial = record + L".partial";
  FILE* file = _wfopen(partial.c_str(), L"w, ccs=UTF-8");
  if (file == nullptr) return 1;
  std::fwprintf(file, L"%ls\nshow %d\n", count > 1 ? arguments[1] : L"", show);
  std::fclose(file);
  MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING);
  LocalFree(arguments);
  return 0;
}
