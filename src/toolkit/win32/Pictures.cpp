#include "toolkit/win32/Pictures.h"

#include <algorithm>

namespace win32 {

HBITMAP CreatePictureBitmap(const toolkit::Picture& picture) {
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
    // 32-bit DIB pixels are 0x00RRGGBB: the picture's without its alpha, which these are not.
    std::transform(picture.pixels.begin(), picture.pixels.end(), static_cast<DWORD*>(bits),
                   [](toolkit::Argb pixel) { return static_cast<DWORD>(pixel & 0x00FFFFFF); });
  }
  return bitmap;
}

}  // namespace win32
