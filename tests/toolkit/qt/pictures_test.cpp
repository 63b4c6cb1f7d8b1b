/*
 * Checks the stored flags and the icon pixel by pixel. Each test gives ExpectPicture a function
 * from a 1-based row and column to a colour letter; ExpectPicture loads the picture through Shown
 * and compares each pixel with the Colour of its letter. The French flag and the icon are
 * described by rules, the English flag by a drawn table.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "toolkit/Pictures.h"
#include "toolkit/qt/Picture.h"

namespace {
// Picture pixels by letter: K black, B blue, W white, R red, C cyan.
QRgb Colour(char letter) {
  // qRgb makes opaque colours and the comparison includes alpha, so a transparent pixel fails even
  // where its red, green and blue match.
  switch (letter) {
    case 'K':
      return qRgb(0, 0, 0);
    case 'B':
      return qRgb(0, 0, 0xFF);
    case 'W':
      return qRgb(0xFF, 0xFF, 0xFF);
    case 'R':
      return qRgb(0xFF, 0, 0);
    case 'C':
      return qRgb(0, 0xFF, 0xFF);
  }
  ADD_FAILURE() << "no colour for " << letter;
  // Transparent black, which differs from the opaque black of K.
  return 0;
}

// A picture stored with the program as the toolkit shows it, or a picture file.
QImage Shown(const std::string& name) {
  // The slash decides: "flag_fr" is looked up among the stored pictures, while anything with a
  // slash is read as a file. A file that can't be read gives a null image, which ExpectPicture
  // reports.
  return name.find('/') == std::string::npos ? qt::ToImage(toolkit::StoredPicture(name))
                                             : QImage(QString::fromStdString(name));
}

// Compares a picture pixel for pixel with the letter that each 1-based row and column should
// show.
void ExpectPicture(const std::string& path, QSize size,
                   const std::function<char(int, int)>& letterAt) {
  const QImage picture = Shown(path);
  ASSERT_FALSE(picture.isNull()) << path;
  // Must hold before the loops, which would otherwise read pixels outside the picture.
  ASSERT_EQ(picture.size(), size) << path;
  for (int row = 1; row <= size.height(); ++row) {
    for (int column = 1; column <= size.width(); ++column) {
      EXPECT_EQ(picture.pixel(column - 1, row - 1), Colour(letterAt(row, column)))
          << path << " row " << row << " column " << column;
    }
  }
}

bool OnFrame(int row, int column, QSize size) {
  return row == 1 || column == 1 || row == size.height() || column == size.width();
}

constexpr QSize FlagSize(32, 20);

TEST(PicturesTest, FrenchFlagIsAFramedTricolour) {
  ExpectPicture("flag_fr", FlagSize, [](int row, int column) {
    if (OnFrame(row, column, FlagSize)) {
      return 'K';
    }
    // The frame leaves columns 2 to 31, ten for each stripe: blue 2 to 11, white 12 to 21, red 22
    // to 31.
    return column <= 11 ? 'B' : column <= 21 ? 'W' : 'R';
  });
}

TEST(PicturesTest, EnglishFlagIsTheFramedUnionFlag) {
  // One string per row, frame included, 20 rows of 32 letters as in FlagSize. Row 2, column 2 is
  // UnionFlag[1][1], an R. Being static, the table can be used by the lambda without a capture.
  static const char* const UnionFlag[] = {
      "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", "KRWWBBBBBBBBBBWRRWBBBBBBBBBBWWRK",
      "KWRRWWBBBBBBBBWRRWBBBBBBBBWWRRWK", "KBWWRRWBBBBBBBWRRWBBBBBBBWRRWWBK",
      "KBBBWWRWWBBBBBWRRWBBBBBWWRWWBBBK", "KBBBBBWRRWWBBBWRRWBBBWWRRWBBBBBK",
      "KBBBBBBWWRRWWBWRRWBWWRRWWBBBBBBK", "KBBBBBBBBWWRRWWRRWWRRWWBBBBBBBBK",
      "KWWWWWWWWWWWWWWRRWWWWWWWWWWWWWWK", "KRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRK",
      "KRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRK", "KWWWWWWWWWWWWWWRRWWWWWWWWWWWWWWK",
      "KBBBBBBBBBWRRWWRRWWRRWBBBBBBBBBK", "KBBBBBBBWWRWWBWRRWBWWRWWBBBBBBBK",
      "KBBBBBWWRRWBBBWRRWBBBWRRWWBBBBBK", "KBBBBWRRWWBBBBWRRWBBBBWWRRWBBBBK",
      "KBBWWRWWBBBBBBWRRWBBBBBBWWRWWBBK", "KWWRRWBBBBBBBBWRRWBBBBBBBBWRRWWK",
      "KRRWWBBBBBBBBBWRRWBBBBBBBBBWWRRK", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
  };
  ExpectPicture("flag_en", FlagSize,
                [](int row, int column) { return UnionFlag[row - 1][column - 1]; });
}

// The program's icon, and the copy the Windows resource script embeds in the executable.
TEST(PicturesTest, IconIsAShipBetweenSkyAndSea) {
  for (const char* path : {"mainicon", SIGHTMERE_RES_DIR "/sightmere.ico"}) {
    ExpectPicture(path, QSize(32, 32), [](int row, int column) {
      // The hull lies on row 18, the last row of sky, so the sea starts right below it at row 19.
      // The deck and tower stand on it from row 17 up, and the mast tops the tower's middle
      // column.
      const bool hull = row == 18 && column >= 6 && column <= 29;
      const bool tower = column >= 15 && column <= 17 && row >= 14 && row <= 17;
      const bool mast = column == 16 && row == 13;
      const bool deck = row == 17 && ((column >= 7 && column <= 9) || column == 20 ||
                                      (column >= 22 && column <= 27));
      if (hull || tower || mast || deck) {
        return 'K';
      }
      return row <= 18 ? 'C' : 'B';
    });
  }
}
}  // namespace
