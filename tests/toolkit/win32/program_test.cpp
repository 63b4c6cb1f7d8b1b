// The built program as a whole: its resources read back from the executable, and its end when
// its window is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Pictures.h"

namespace {

// The program next to this test.
std::wstring ProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring directory(path);
  directory.resize(directory.find_last_of(L"\\/") + 1);
  return directory + L"Sightmere.exe";
}

std::vector<BYTE> VersionRecord() {
  const std::wstring program = ProgramPath();
  std::vector<BYTE> record(GetFileVersionInfoSizeW(program.c_str(), nullptr));
  if (!record.empty()) {
    GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(record.size()), record.data());
  }
  return record;
}

struct VersionString {
  const char* name;
  const wchar_t* key;
  const wchar_t* value;
};

class VersionStringTest : public ::testing::TestWithParam<VersionString> {};

TEST_P(VersionStringTest, IsInTheVersionRecord) {
  std::vector<BYTE> record = VersionRecord();
  ASSERT_FALSE(record.empty());
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040C04E4\\") + GetParam().key;
  wchar_t* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(
      VerQueryValueW(record.data(), key.c_str(), reinterpret_cast<void**>(&value), &length));
  EXPECT_STREQ(value, GetParam().value);
}

const VersionString VersionStrings[] = {
    {"FileVersion", L"FileVersion", L"1.0 en/fr"},
    {"ProductVersion", L"ProductVersion", L"1.0 en/fr"},
    {"Comments", L"Comments", L"Bilingue Anglais/Fran\u00e7ais - Bilingual English/French"},
    {"ProductName", L"ProductName", L"Sightmere"},
    {"InternalName", L"InternalName", L"Sightmere"},
    {"OriginalFilename", L"OriginalFilename", L"Sightmere"},
};

INSTANTIATE_TEST_SUITE_P(Resources, VersionStringTest, ::testing::ValuesIn(VersionStrings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResourcesTest, FileAndProductVersionsAreOnePointZero) {
  std::vector<BYTE> record = VersionRecord();
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
}

// The program's resources, read as data.
class ProgramResources {
 public:
  ProgramResources()
      : module_(LoadLibraryExW(ProgramPath().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ProgramResources() { FreeLibrary(module_); }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  const BYTE* Find(LPCWSTR name, LPCWSTR type, DWORD* size = nullptr) const {
    HRSRC resource = FindResourceW(module_, name, type);
    if (resource == nullptr) {
      return nullptr;
    }
    if (size != nullptr) {
      *size = SizeofResource(module_, resource);
    }
    return static_cast<const BYTE*>(LockResource(LoadResource(module_, resource)));
  }

 private:
  HMODULE module_;
};

#pragma pack(push, 2)
struct IconDirectoryEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct IconDirectory {
  WORD reserved, type, count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

TEST(ResourcesTest, MainIconIsOneOpaque32By32ImageIn16ColoursOfTheStoredPixels) {
  const ProgramResources resources;
  const auto* directory =
      reinterpret_cast<const IconDirectory*>(resources.Find(L"MAINICON", RT_GROUP_ICON));
  ASSERT_NE(directory, nullptr);
  ASSERT_EQ(directory->count, 1);
  const IconDirectoryEntry& entry = directory->entries[0];
  EXPECT_EQ(entry.width, 32);
  EXPECT_EQ(entry.height, 32);
  EXPECT_EQ(entry.colours, 16);

  const auto* image = reinterpret_cast<const BITMAPINFOHEADER*>(
      resources.Find(MAKEINTRESOURCEW(entry.id), RT_ICON));
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->biWidth, 32);
  ASSERT_EQ(image->biHeight, 64) << "colour and mask rows";
  ASSERT_EQ(image->biBitCount, 4);
  const auto* palette =
      reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(image) + image->biSize);
  const BYTE* colourRows = reinterpret_cast<const BYTE*>(palette + 16);
  const int colourStride = 16;
  const BYTE* maskRows = colourRows + colourStride * 32;
  const int maskStride = 4;

  const toolkit::Picture& expected = toolkit::StoredPicture("mainicon");
  for (int y = 0; y < 32; ++y) {
    // Rows are stored from the bottom up.
    const BYTE* colours = colourRows + (31 - y) * colourStride;
    const BYTE* mask = maskRows + (31 - y) * maskStride;
    for (int x = 0; x < 32; ++x) {
      const int index = x % 2 == 0 ? colours[x / 2] >> 4 : colours[x / 2] & 0x0F;
      const RGBQUAD colour = palette[index];
      const toolkit::Argb rgb =
          toolkit::Opaque | (colour.rgbRed << 16) | (colour.rgbGreen << 8) | colour.rgbBlue;
      ASSERT_EQ(rgb, expected.At(x, y)) << "pixel " << x << "," << y;
      ASSERT_EQ(mask[x / 8] & (0x80 >> (x % 8)), 0) << "transparent pixel " << x << "," << y;
    }
  }
}

TEST(ResourcesTest, TheManifestDeclaresTheProgramAwareOfTheResolution) {
  const ProgramResources resources;
  DWORD size = 0;
  const BYTE* manifest = resources.Find(MAKEINTRESOURCEW(1), RT_MANIFEST, &size);
  ASSERT_NE(manifest, nullptr);
  const std::string text(reinterpret_cast<const char*>(manifest), size);
  EXPECT_NE(text.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
                      "true</dpiAware>"),
            std::string::npos);
}

// The program started as a process of its own, until its window shows.
class RunningProgram {
 public:
  RunningProgram() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + ProgramPath() + L"\"";
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != FALSE;
    for (int tries = 0; started_ && window_ == nullptr && tries < 500; ++tries) {
      Sleep(20);
      EnumWindows(FindOwnWindow, reinterpret_cast<LPARAM>(this));
    }
  }
  ~RunningProgram() {
    if (started_) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  HWND Window() const { return window_; }
  // The exit code once the program has ended, or STILL_ACTIVE after a wait of 10 s.
  DWORD ExitCode() const {
    WaitForSingleObject(process_.hProcess, 10000);
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  static BOOL CALLBACK FindOwnWindow(HWND window, LPARAM program) {
    auto* self = reinterpret_cast<RunningProgram*>(program);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t caption[32] = {};
    GetWindowTextW(window, caption, 32);
    if (owner == self->process_.dwProcessId && IsWindowVisible(window) &&
        std::wstring(caption) == L"Sightmere") {
      self->window_ = window;
      return FALSE;
    }
    return TRUE;
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
  HWND window_ = nullptr;
};

struct Closing {
  const char* name;
  UINT message;
  WPARAM wParam;
};

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, EndsTheProgramWithExitCodeZero) {
  const RunningProgram program;
  ASSERT_NE(program.Window(), nullptr);
  PostMessageW(program.Window(), GetParam().message, GetParam().wParam, 0);
  EXPECT_EQ(program.ExitCode(), 0u);
}

const Closing Closings[] = {
    {"CloseMessage", WM_CLOSE, 0},
    {"SystemMenuClose", WM_SYSCOMMAND, SC_CLOSE},
};

INSTANTIATE_TEST_SUITE_P(Program, ClosingTest, ::testing::ValuesIn(Closings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
