#include "toolkit/win32/Pictures.h"

#include <cstring>
#include <stdexcept>
#include <string>

// The pictures' own files, compiled in as they are.
#include "flag_en.xpm"
#include "flag_fr.xpm"

namespace win32 {

const XpmPicture& StoredPicture(std::string_view name) {
  static const XpmPicture french = ReadXpm(flag_fr);
  static const XpmPicture english = ReadXpm(flag_en);
  if (name == "flag_fr") {
    return french;
  }
  if (name == "flag_en") {
    return english;
  }
  throw std::out_of_range("no stored picture named " + std::string(name));
}

HBITMAP CreatePictureBitmap(const XpmPicture& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    // 32-bit DIB pixels are 0x00RRGGBB, exactly the picture's.
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof(picture.pixels[0]));
  }
  return bitmap;
}

}  // namespace win32
