#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "toolkit/FormLayout.h"

namespace win32 {

// A form's font at the screen's resolution, and the geometry that follows it: the font is
// scaled by the ratio of the resolution to the design's (a scalable stand-in, at the design
// width, where the design font has no face at that size), and when its text height then differs
// from the design's, every position and size is scaled by the ratio of the text heights.
class FormFont {
 public:
  // fontHeight is negative for the character height at the design resolution.
  FormFont(const std::wstring& name, int fontHeight, int resolution);
  FormFont(const FormFont&) = delete;
  FormFont& operator=(const FormFont&) = delete;
  ~FormFont();

  // The resolution of the screen, in pixels per inch.
  static int ScreenResolution();

  HFONT Font() const { return font_; }
  // The same font underlined, for links.
  HFONT Underlined() const { return underlined_; }
  int TextHeight() const { return textHeight_; }
  // A length of the design in pixels of the screen.
  int Scaled(int designPixels) const;
  // The size of a text on one line in the font, or in the underlined one.
  SIZE Extent(std::wstring_view text, bool underlined) const;

 private:
  HFONT font_;
  HFONT underlined_;
  int textHeight_;
  // One memory device context of the screen's kind measures every text.
  HDC measuring_;
};

}  // namespace win32
