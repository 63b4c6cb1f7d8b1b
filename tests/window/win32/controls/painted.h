#pragma once

#include <windows.h>

#include "toolkit/win32/Form.h"

// What a form paints of itself and its graphic controls, pixel by pixel, read at points of its
// client area.
class Painted {
 public:
  explicit Painted(const win32::Form& form);
  ~Painted();
  Painted(const Painted&) = delete;
  Painted& operator=(const Painted&) = delete;

  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};
