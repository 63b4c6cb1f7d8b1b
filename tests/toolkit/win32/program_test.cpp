// The built program as a whole: its resources read back from the executable, and its end when
// its window is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "res/IconRendition.h"
#include "support/named_rows.h"
#include "support/win32/running_program.h"
#include "toolkit/Pictures.h"

namespace {

using support::PrintTo;

// Asks for the size first. A size of 0 means that no version record can be read; the vector then
// stays empty, and a caller can test for that before querying it.
std::vector<BYTE> VersionRecord() {
  const std::wstring program = RunningProgram::Path();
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
  // The block is named by its language and code page in hexadecimal: 040C is French, and 04E4 is
  // 1252. A resource compiled under another pair would not be found by this path.
  const std::wstring key = std::wstring(L"\\StringFileInfo\\040C04E4\\") + GetParam().key;
  // VerQueryValueW copies nothing. The pointer it gives leads into the record, which must
  // therefore outlive it.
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
  // MAKELONG takes the low word first, so this is 0x00010000: major version 1 in the high word,
  // minor version 0 in the low one.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
}

// The program's resources, read as data.
class ProgramResources {
 public:
  // Loaded as data, the executable is only mapped for reading: none of its code runs, and its
  // imports are not resolved.
  ProgramResources()
      : module_(LoadLibraryExW(RunningProgram::Path().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  // Every pointer that Find returned leads into this mapping and is dead after this.
  ~ProgramResources() { FreeLibrary(module_); }
  // A copy would hold the same module handle and free it a second time.
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  // Returns null for a resource that is not there and then leaves size untouched. The bytes belong
  // to the module and need no release, but they last only as long as this object.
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
// The packing gives the 14 bytes an entry has in the resource. With default alignment the DWORD
// would pad the struct to 16, and every entry after the first would be read from the wrong place.
struct IconDirectoryEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
// Followed by count entries.
struct IconDirectory {
  WORD reserved, type, count;
};
#pragma pack(pop)

// The entries begin right behind the 6-byte header, so entry 2 lies at byte 6 + 2 * 14 = 34.
// Nothing checks the index here; callers compare it with count first.
const IconDirectoryEntry& Entry(const IconDirectory& directory, std::size_t index) {
  return reinterpret_cast<const IconDirectoryEntry*>(&directory + 1)[index];
}

// The sizes of the icon's images in the order the icon holds them: the design first.
constexpr int IconSizes[] = {32, 16, 24, 48, 64, 256};

// The directory lies inside the mapped module, so resources must outlive the pointer.
const IconDirectory* MainIcon(const ProgramResources& resources) {
  return reinterpret_cast<const IconDirectory*>(resources.Find(L"MAINICON", RT_GROUP_ICON));
}

TEST(ResourcesTest, MainIconHoldsTheDesignThenItsRenditions) {
  const ProgramResources resources;
  const IconDirectory* directory = MainIcon(resources);
  ASSERT_NE(directory, nullptr);
  // Stops the test before the loop could read entries that the directory does not hold.
  ASSERT_EQ(directory->count, std::size(IconSizes));
  for (std::size_t i = 0; i < std::size(IconSizes); ++i) {
    // 256 is written 0.
    EXPECT_EQ(Entry(*directory, i).width, IconSizes[i] % 256) << i;
    EXPECT_EQ(Entry(*directory, i).height, IconSizes[i] % 256) << i;
  }
}

// The parameter is an index into IconSizes, not a size, because the test must know which image is
// the design, at index 0.
class IconImageTest : public ::testing::TestWithParam<std::size_t> {};

// Every image is opaque, in 16 colours, and the first the stored pixels themselves.
TEST_P(IconImageTest, IsTheRenditionOfTheStoredPixelsIn16Colours) {
  const std::size_t index = GetParam();
  const int size = IconSizes[index];
  const ProgramResources resources;
  const IconDirectory* directory = MainIcon(resources);
  ASSERT_NE(directory, nullptr);
  ASSERT_GT(directory->count, index);
  const IconDirectoryEntry& entry = Entry(*directory, index);
  EXPECT_EQ(entry.colours, 16);

  // The entry holds only the id of its image, which is a resource of its own: a header, the
  // palette, the colour rows and then the mask rows, with no file header before them.
  const auto* image = reinterpret_cast<const BITMAPINFOHEADER*>(
      resources.Find(MAKEINTRESOURCEW(entry.id), RT_ICON));
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->biWidth, size);
  ASSERT_EQ(image->biHeight, 2 * size) << "colour and mask rows";
  ASSERT_EQ(image->biBitCount, 4);
  // The palette starts where the header says it ends, and its 16 entries come before the first row
  // of pixels.
  const auto* palette =
      reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(image) + image->biSize);
  const BYTE* colourRows = reinterpret_cast<const BYTE*>(palette + 16);
  // Four bits a pixel, with each row filled up to a multiple of 4 bytes: a width of 24 makes 96
  // bits, and 127 / 32 * 4 = 12 bytes. The mask has one bit a pixel, so the same width takes 55 /
  // 32 * 4 = 4 bytes.
  const int colourStride = (size * 4 + 31) / 32 * 4;
  const BYTE* maskRows = colourRows + colourStride * size;
  const int maskStride = (size + 31) / 32 * 4;

  const toolkit::Picture& stored = toolkit::StoredPicture("mainicon");
  // The design is compared with the stored picture directly, the other sizes with what the
  // rendition makes of it. The rendition may give no picture, hence the check that follows.
  const std::optional<toolkit::Picture> expected =
      index == 0 ? stored : icon::Rendition(stored, size);
  ASSERT_TRUE(expected.has_value());
  for (int y = 0; y < size; ++y) {
    // Rows are stored from the bottom up.
    const BYTE* colours = colourRows + (size - 1 - y) * colourStride;
    const BYTE* mask = maskRows + (size - 1 - y) * maskStride;
    for (int x = 0; x < size; ++x) {
      // Two pixels share a byte, the left one in the high half: pixel 5 is the low half of byte 2.
      const int colourIndex = x % 2 == 0 ? colours[x / 2] >> 4 : colours[x / 2] & 0x0F;
      const RGBQUAD colour = palette[colourIndex];
      const toolkit::Argb rgb =
          toolkit::Opaque | (colour.rgbRed << 16) | (colour.rgbGreen << 8) | colour.rgbBlue;
      ASSERT_EQ(rgb, expected->At(x, y)) << "pixel " << x << "," << y;
      // The leftmost pixel is the highest bit, so pixel 10 is bit 0x20 of byte 1. A set bit would
      // let the background through.
      ASSERT_EQ(mask[x / 8] & (0x80 >> (x % 8)), 0) << "transparent pixel " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, IconImageTest,
                         ::testing::Range<std::size_t>(0, std::size(IconSizes)),
                         [](const auto& info) {
                           return "Size" + std::to_string(IconSizes[info.param]);
                         });

TEST(ResourcesTest, TheManifestDeclaresTheProgramAwareOfTheResolution) {
  const ProgramResources resources;
  DWORD size = 0;
  // Id 1 is where Windows looks for the manifest of an executable when it starts the program.
  const BYTE* manifest = resources.Find(MAKEINTRESOURCEW(1), RT_MANIFEST, &size);
  ASSERT_NE(manifest, nullptr);
  // The resource does not end in a null character, so its size has to bound the text.
  const std::string text(reinterpret_cast<const char*>(manifest), size);
  // This is a search for the exact text: other spacing or another prefix in the manifest would
  // fail the test, though it might mean the same.
  EXPECT_NE(text.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
                      "true</dpiAware>"),
            std::string::npos);
}

struct Closing {
  const char* name;
  UINT message;
  WPARAM wParam;
};

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, EndsTheProgramWithExitCodeZero) {
  const RunningProgram program;
  ASSERT_NE(program.Window(), nullptr);
  // Posted, not sent, so the test does not wait inside the other program's window procedure and
  // goes straight on to its exit code.
  PostMessageW(program.Window(), GetParam().message, GetParam().wParam, 0);
  EXPECT_EQ(program.ExitCode(), 0u);
}

// The system menu's Close arrives as WM_SYSCOMMAND, which default handling turns into WM_CLOSE.
// The two rows thus enter the same ending at different points.
const Closing Closings[] = {
    {"CloseMessage", WM_CLOSE, 0},
    {"SystemMenuClose", WM_SYSCOMMAND, SC_CLOSE},
};

INSTANTIATE_TEST_SUITE_P(Program, ClosingTest, ::testing::ValuesIn(Closings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
