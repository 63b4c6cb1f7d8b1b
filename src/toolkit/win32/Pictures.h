#pragma once

#include <windows.h>

#include <string_view>

#include "toolkit/win32/Xpm.h"

namespace win32 {

// The button pictures stored with the program, by name ("flag_fr", "flag_en"); throws
// std::out_of_range for any other name.
const XpmPicture& StoredPicture(std::string_view name);

// A bitmap of the picture's pixels, 32 bits each, owned by the caller.
HBITMAP CreatePictureBitmap(const XpmPicture& picture);

inline COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace win32
