/*
 * Registers url_recorder.exe as the command that opens http addresses and reads back the file it
 * leaves. The constructor saves the previous command before replacing it, and the destructor
 * writes it back.
 */
#include "recording_browser.h"

#include <windows.h>

#include <cstdio>

#include "running_program.h"
#include "wait_for.h"

namespace {

constexpr const wchar_t* Key = L"http\\shell\\open\\command";

}  // namespace

RecordingBrowser::RecordingBrowser() : record_(ProgramFolder() + L"url_recorder.txt") {
  // A file left by an earlier run would satisfy Record at once with the wrong address.
  DeleteFileW(record_.c_str());
  wchar_t saved[1024] = {};
  DWORD size = sizeof(saved);
  if (RegGetValueW(HKEY_CLASSES_ROOT, Key, nullptr, RRF_RT_REG_SZ, nullptr, saved, &size) ==
      ERROR_SUCCESS) {
    saved_ = saved;
  }
  Set(L"\"" + ProgramFolder() + L"url_recorder.exe\" \"%1\"");
}

RecordingBrowser::~RecordingBrowser() {
  Set(saved_);
  DeleteFileW(record_.c_str());
}

std::string RecordingBrowser::Record() const {
  // The browser is another process, while this one runs its messages meanwhile.
  std::string text;
  WaitFor(
      [&] {
        FILE* file = _wfopen(record_.c_str(), L"rb");
        if (file == nullptr) {
          return false;
        }
        char buffer[512] = {};
        // Keeps at most 511 bytes of the record.
        text.assign(buffer, std::fread(buffer, 1, sizeof(buffer) - 1, file));
        std::fclose(file);
        return true;
      },
      10000);
  return text;
}

void RecordingBrowser::Set(const std::wstring& command) {
  // The size of a REG_SZ value is given in bytes and includes the terminating null.
  RegSetKeyValueW(HKEY_CLASSES_ROOT, Key, nullptr, REG_SZ, command.c_str(),
                  static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
}
