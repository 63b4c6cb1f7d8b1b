#pragma once

#include "toolkit/Xpm.h"

namespace toolkit {

// The face of a flag button, drawn the classic way whatever draws it: a bevel two pixels wide,
// raised, or sunken while the button is held (pressed) or down; while down and not held, the face
// inside the bevel is a fine checker of the highlight and face colours; the picture is centred and
// moves one pixel right and down while sunken; its bottom-left pixel's colour is transparent.
inline constexpr int BevelWidth = 2;
inline constexpr int CheckerSize = 8;

struct FaceLook {
  bool sunken = false;
  bool checkered = false;

  friend bool operator==(const FaceLook&, const FaceLook&) = default;
};

FaceLook LookOf(bool down, bool pressed);

// The CheckerSize x CheckerSize tile that fills a checkered face, highlight at its top left.
Picture CheckerTile(Argb face, Argb highlight);

// Where the picture's top-left corner goes on a face of the given size. A face drawn at a whole
// number of pixels per design pixel shifts the picture by that many while sunken.
struct Offset {
  int x = 0;
  int y = 0;

  friend bool operator==(const Offset&, const Offset&) = default;
};
Offset PictureOrigin(int faceWidth, int faceHeight, int pictureWidth, int pictureHeight,
                     const FaceLook& look, int sunkenShift = 1);

// How many times the picture is enlarged on a face of the given size: by the largest whole factor
// whose picture fits inside the bevel, at least 1, so that its pixels stay square and sharp. A
// face whose bevel lines are drawn wider gives its bevel's width.
int PictureFactor(int faceWidth, int faceHeight, int pictureWidth, int pictureHeight,
                  int bevelWidth = BevelWidth);

// The picture's one transparent colour: that of its bottom-left pixel.
Argb TransparentColour(const Picture& picture);

}  // namespace toolkit
