#include <QImage>
#include <QSet>

#include "window_fixture.h"

namespace {

using HighResolutionTest = WindowTest;

// On a scaled screen the flag must be enlarged pixel for pixel: a smoothed picture would show
// blends of its colours.
TEST_F(HighResolutionTest, FlagPicturesScaleWithoutBlur) {
  TSpeedButton& flag = Button("BoutonFr");
  const QImage face = flag.grab().toImage();
  const qreal ratio = face.devicePixelRatio();
  ASSERT_EQ(face.width(), qRound(flag.width() * ratio));
  // The down button shows its 32 x 20 picture centred and moved one pixel; inside its frame lie
  // the 30 x 18 pixels of the tricolour.
  const QRect tricolour(6, 7, 30, 18);
  const QSet<QRgb> pure = {qRgb(0, 0, 0xFF), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0, 0)};
  for (int y = qRound(tricolour.top() * ratio); y < qRound((tricolour.bottom() + 1) * ratio); ++y) {
    for (int x = qRound(tricolour.left() * ratio); x < qRound((tricolour.right() + 1) * ratio);
         ++x) {
      ASSERT_TRUE(pure.contains(face.pixel(x, y) | 0xFF000000)) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
