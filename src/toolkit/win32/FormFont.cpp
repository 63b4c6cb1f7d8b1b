#include "toolkit/win32/FormFont.h"

namespace win32 {

namespace {

HFONT CreateFormFont(const std::wstring& name, int height, bool underlined) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underlined ? TRUE : FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

int MeasureTextHeight(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

}  // namespace

FormFont::FormFont(const std::wstring& name, int fontHeight, int resolution) {
  const int height = MulDiv(fontHeight, resolution, toolkit::DesignResolution);
  font_ = CreateFormFont(name, height, false);
  underlined_ = CreateFormFont(name, height, true);
  textHeight_ = MeasureTextHeight(font_);
}

FormFont::~FormFont() {
  DeleteObject(font_);
  DeleteObject(underlined_);
}

int FormFont::ScreenResolution() {
  HDC screen = GetDC(nullptr);
  const int resolution = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return resolution;
}

int FormFont::Scaled(int designPixels) const {
  return MulDiv(designPixels, textHeight_, toolkit::DesignTextHeight);
}

}  // namespace win32
