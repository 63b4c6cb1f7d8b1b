#include "toolkit/win32/FormFont.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "toolkit/DesignWidth.h"

namespace win32 {

namespace {

// Scalable, and as narrow as the design font: it stands in where the design font, a bitmap font
// of a few sizes, has no face at the size the screen's resolution asks for.
constexpr wchar_t StandIn[] = L"Tahoma";

HFONT CreateFormFont(const std::wstring& name, int height, bool underlined) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underlined ? TRUE : FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

// The font's metrics on the screen and the width there of the design's measuring alphabet.
struct Measure {
  TEXTMETRICW metrics{};
  SIZE alphabet{};
};

Measure Measured(HFONT font) {
  Measure measure;
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  GetTextMetricsW(screen, &measure.metrics);
  const std::wstring alphabet(std::begin(toolkit::DesignAlphabet),
                              std::end(toolkit::DesignAlphabet) - 1);
  GetTextExtentPoint32W(screen, alphabet.c_str(), static_cast<int>(alphabet.size()),
                        &measure.alphabet);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return measure;
}

// The face to use for a character height in pixels (a negative font height): the design font's
// own where it has a face of about that height, or else the stand-in, made smaller where its
// characters are wider than the design's.
std::pair<std::wstring, int> FaceFor(const std::wstring& name, int height) {
  HFONT design = CreateFormFont(name, height, false);
  const TEXTMETRICW metrics = Measured(design).metrics;
  DeleteObject(design);
  // Within a pixel, the design font's own face is the better likeness.
  if (height >= 0 || std::abs(metrics.tmHeight - metrics.tmInternalLeading + height) <= 1) {
    return {name, height};
  }
  HFONT standIn = CreateFormFont(StandIn, height, false);
  const double factor =
      toolkit::DesignWidthFactor(static_cast<double>(Measured(standIn).alphabet.cx), -height);
  DeleteObject(standIn);
  // Rounded to the smaller size (the height is negative), which keeps to the design width.
  return {StandIn, static_cast<int>(std::ceil(height * factor))};
}

}  // namespace

FormFont::FormFont(const std::wstring& name, int fontHeight, int resolution) {
  const auto [face, height] =
      FaceFor(name, MulDiv(fontHeight, resolution, toolkit::DesignResolution));
  font_ = CreateFormFont(face, height, false);
  underlined_ = CreateFormFont(face, height, true);
  textHeight_ = Measured(font_).metrics.tmHeight;
  measuring_ = CreateCompatibleDC(nullptr);
}

FormFont::~FormFont() {
  DeleteDC(measuring_);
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

SIZE FormFont::Extent(std::wstring_view text, bool underlined) const {
  HGDIOBJ previous = SelectObject(measuring_, underlined ? underlined_ : font_);
  SIZE extent{};
  GetTextExtentPoint32W(measuring_, text.data(), static_cast<int>(text.size()), &extent);
  SelectObject(measuring_, previous);
  // Underlining leaves the font's height as it is: both are the text height.
  return {extent.cx, textHeight_};
}

}  // namespace win32
