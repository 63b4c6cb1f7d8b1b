/*
 * Has the form paint its client area into a memory bitmap once, at construction, so later changes
 * to the form do not show in the pixels read.
 */
#include "painted.h"

Painted::Painted(const win32::Form& form) {
  RECT client;
  GetClientRect(form.Handle(), &client);
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  // The bitmap is made compatible with the screen, because a new memory device context holds only
  // a one-pixel monochrome bitmap and would lose the colours.
  bitmap_ = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  previous_ = SelectObject(dc_, bitmap_);
  SendMessageW(form.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
}

Painted::~Painted() {
  // A bitmap cannot be deleted while it is selected, so the old one goes back first.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}
