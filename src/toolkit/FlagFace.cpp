/*
 * Works out a button face's look, checker and picture placement from plain numbers and draws
 * nothing; the FaceLook passed to PictureOrigin decides whether the picture shifts.
 */
#include "toolkit/FlagFace.h"

#include <algorithm>

namespace toolkit {

FaceLook LookOf(bool down, bool pressed) { return {down || pressed, down && !pressed}; }

Picture CheckerTile(Argb face, Argb highlight) {
  Picture tile{CheckerSize, CheckerSize, {}};
  tile.pixels.reserve(CheckerSize * CheckerSize);
  for (int y = 0; y < CheckerSize; ++y) {
    for (int x = 0; x < CheckerSize; ++x) {
      // CheckerSize is even, so the pattern runs on unbroken where tiles meet.
      tile.pixels.push_back((x + y) % 2 == 0 ? highlight : face);
    }
  }
  return tile;
}

Offset PictureOrigin(int faceWidth, int faceHeight, int pictureWidth, int pictureHeight,
                     const FaceLook& look, int sunkenShift) {
  const int shift = look.sunken ? sunkenShift : 0;
  return {(faceWidth - pictureWidth) / 2 + shift, (faceHeight - pictureHeight) / 2 + shift};
}

int PictureFactor(int faceWidth, int faceHeight, int pictureWidth, int pictureHeight,
                  int bevelWidth) {
  const int insideWidth = faceWidth - 2 * bevelWidth;
  const int insideHeight = faceHeight - 2 * bevelWidth;
  // A 52x36 face with a bevel of 2 leaves 48x32, so a 16x11 picture gets min(3, 2) = 2. Neither
  // picture side may be zero.
  return std::max(1, std::min(insideWidth / pictureWidth, insideHeight / pictureHeight));
}

Argb TransparentColour(const Picture& picture) { return picture.At(0, picture.height - 1); }

}  // namespace toolkit
