#pragma once

#include <cstdint>

namespace toolkit {

// A colour as 8-bit red, green and blue.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // As a picture's opaque pixel (toolkit/Xpm.h's Argb).
  constexpr std::uint32_t Argb() const {
    return 0xFF000000U | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | blue;
  }

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The classic desktop's system colours, as its standard scheme sets them. A toolkit on a system
// that gives these colours itself (Windows) takes the system's.
//
// A button's face, and the window's background; the bevels' edges: the outer light one (the
// highlight), the inner light one (as the face), the inner dark one (the shadow) and the outer
// dark one.
inline constexpr Rgb ButtonFace{0xD4, 0xD0, 0xC8};
inline constexpr Rgb ButtonHighlight{0xFF, 0xFF, 0xFF};
inline constexpr Rgb ButtonLight = ButtonFace;
inline constexpr Rgb ButtonShadow{0x80, 0x80, 0x80};
inline constexpr Rgb ButtonDarkShadow{0x40, 0x40, 0x40};
// Text on the window and on buttons; an edit box's background.
inline constexpr Rgb WindowText{0x00, 0x00, 0x00};
inline constexpr Rgb WindowBackground{0xFF, 0xFF, 0xFF};
// Selected text, and the active title bar, which has the same navy.
inline constexpr Rgb Selection{0x0A, 0x24, 0x6A};
inline constexpr Rgb SelectionText{0xFF, 0xFF, 0xFF};
inline constexpr Rgb ActiveCaption = Selection;
inline constexpr Rgb ActiveCaptionText = SelectionText;
// A hint's box and text.
inline constexpr Rgb HintBackground{0xFF, 0xFF, 0xE1};
inline constexpr Rgb HintText = WindowText;

// A link's text: navy.
inline constexpr Rgb LinkColour{0, 0, 128};

}  // namespace toolkit
