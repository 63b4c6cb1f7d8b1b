#pragma once

#include <windows.h>

#include "toolkit/Xpm.h"

namespace win32 {

// A bitmap of the picture's pixels, 32 bits each, owned by the caller.
HBITMAP CreatePictureBitmap(const toolkit::Picture& picture);

inline COLORREF ToColorRef(toolkit::Argb colour) {
  return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

inline toolkit::Argb ToArgb(COLORREF colour) {
  return toolkit::Opaque | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

}  // namespace win32
