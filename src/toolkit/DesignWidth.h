#pragma once

// The room captions take in a font that stands in for the design font: a stand-in whose
// characters are wider on average than the design font's is made smaller, so that captions keep
// to the room the form gives them.

namespace toolkit {

// The measure the classic desktop takes for the average character width of a dialog font: the
// alphabet's width, 323 pixels in the design font at its design size of 11 pixels.
inline constexpr char DesignAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr double DesignAlphabetWidth = 323;
inline constexpr double DesignAlphabetPixels = 11;

// The factor, at most 1, by which a stand-in font of the given pixel size, whose alphabet is
// alphabetWidth pixels wide, is made smaller.
inline double DesignWidthFactor(double alphabetWidth, int pixels) {
  const double wanted = DesignAlphabetWidth * pixels / DesignAlphabetPixels;
  return alphabetWidth > wanted ? wanted / alphabetWidth : 1.0;
}

}  // namespace toolkit
