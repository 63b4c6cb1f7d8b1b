// The window's layout: where the controls sit, that every caption fits, scrolling, and sharp
// pictures. The same suite runs on a screen scaled by two and with a font set that offers
// neither the design font nor its substitute.
#include <QFontInfo>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "window_fixture.h"

namespace {

struct Placement {
  const char* name;
  QRect geometry;
};

// Where the form puts each control inside the client area; labels size themselves, so for them
// only the top-left corner is fixed.
const Placement Fields[] = {
    {"Altitude1", {168, 32, 65, 21}}, {"Distance1", {168, 64, 65, 21}},
    {"Altitude2", {272, 32, 65, 21}}, {"Distance2", {272, 64, 65, 21}},
    {"Distance3", {216, 96, 65, 21}}, {"BoutonFr", {368, 25, 40, 30}},
    {"BoutonEn", {368, 73, 40, 30}},
};
const Placement Labels[] = {
    {"LabObs", {168, 8, 0, 0}},   {"LabPoint", {272, 8, 0, 0}},  {"LabHaut", {16, 40, 0, 0}},
    {"LabDist", {16, 72, 0, 0}},  {"LabTot", {96, 104, 0, 0}},   {"Label8", {8, 136, 0, 0}},
    {"Label7", {184, 136, 0, 0}}, {"LienWeb", {304, 136, 0, 0}},
};

const char* const AllLabels[] = {"LabHaut", "LabDist", "LabObs", "LabPoint",
                                 "LabTot",  "Label7",  "Label8", "LienWeb"};

class LayoutTest : public WindowTest {
 protected:
  // Every label shows its whole caption on one line without touching another control.
  void ExpectCaptionsFit() const {
    const QList<QWidget*> controls =
        Field("Altitude1")
            .parentWidget()
            ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const char* name : AllLabels) {
      const qt::Label& label = Label(name);
      EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << name;
      EXPECT_LE(label.fontMetrics().height(), label.height()) << name;
      EXPECT_LE(label.geometry().right(), 408) << name;
      for (const QWidget* other : controls) {
        if (other != &label) {
          EXPECT_FALSE(label.geometry().intersects(other->geometry()))
              << name << " overlaps " << other->objectName().toStdString();
        }
      }
    }
  }
};

// The runs with a restricted font set say which font they expect, so that a font set that does not
// take effect cannot pass for one that does.
TEST_F(LayoutTest, TheWindowUsesTheFontTheRunExpects) {
  const QByteArray expected = qgetenv("SIGHTMERE_TEST_EXPECTED_FONT");
  if (expected.isEmpty()) {
    GTEST_SKIP() << "no font expected";
  }
  EXPECT_EQ(QFontInfo(Field("Altitude1").font()).family(), QString::fromUtf8(expected));
}

TEST_F(LayoutTest, ControlsSitWhereTheFormPutsThem) {
  for (const Placement& placement : Fields) {
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(placement.name));
    ASSERT_NE(widget, nullptr) << placement.name;
    EXPECT_EQ(widget->geometry(), placement.geometry) << placement.name;
  }
  for (const Placement& placement : Labels) {
    EXPECT_EQ(Label(placement.name).pos(), placement.geometry.topLeft()) << placement.name;
  }
}

TEST_F(LayoutTest, EveryCaptionFitsOnOneLineInBothLanguages) {
  ExpectCaptionsFit();
  QTest::mouseClick(&Button("BoutonEn"), Qt::LeftButton);
  ExpectCaptionsFit();
}

TEST_F(LayoutTest, ASmallWindowScrollsAndALargeOneLeavesTheControlsInPlace) {
  window->resize(200, 100);
  ProcessEvents();
  EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(window->verticalScrollBar()->isVisible());

  window->resize(900, 600);
  ProcessEvents();
  EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window->verticalScrollBar()->isVisible());
  EXPECT_EQ(Field("Distance3").mapTo(window, QPoint(0, 0)), QPoint(216, 96));
}

// On a scaled screen the flag must be enlarged pixel for pixel: a smoothed picture would show
// blends of its colours.
TEST_F(LayoutTest, FlagPicturesScaleWithoutBlur) {
  qt::SpeedButton& flag = Button("BoutonFr");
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
