/*
 * Checks two Qt speed buttons of one group, one starting down and the other up: which is down
 * after changes from code or the mouse, what counts as a click, and how a button is painted. The
 * fixture builds both in an active window and counts their clicks apart. For the painting, a table
 * of four states feeds tests that put the English button in one state, render it to an image and
 * compare single pixels with its palette and picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

#include "support/named_rows.h"
#include "support/qt/show_active.h"
#include "toolkit/Pictures.h"
#include "toolkit/qt/SpeedButton.h"

namespace {

using support::PrintTo;
// Both buttons get this same index, which ties them together: putting one down raises the other.
constexpr int Group = 77;

class SpeedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(200, 120);
    // As the form does: the down state is set before the click is bound.
    french = AddButton(25, "flag_fr", true);
    english = AddButton(73, "flag_en", false);
    ASSERT_TRUE(ShowActive(*window));
  }

  qt::SpeedButton* AddButton(int top, const char* picture, bool down) {
    auto* button = new qt::SpeedButton(window.get());
    button->setGeometry(100, top, 40, 30);
    button->SetGroupIndex(Group);
    button->SetPicture(toolkit::StoredPicture(picture));
    button->setChecked(down);
    // The handler compares the pointers when a click comes, not here, where french is still
    // unassigned while the first button is being built.
    QObject::connect(button, &qt::SpeedButton::Click, button,
                     [this, button] { ++(button == french ? frenchClicks : englishClicks); });
    return button;
  }

  void ExpectDown(bool frenchDown, bool englishDown) const {
    EXPECT_EQ(french->isChecked(), frenchDown);
    EXPECT_EQ(english->isChecked(), englishDown);
  }

  static QPoint Inside(const qt::SpeedButton* button) { return button->rect().center(); }
  static QPoint Outside(const qt::SpeedButton* button) {
    return {button->width() + 10, button->height() / 2};
  }

  std::unique_ptr<QWidget> window;
  qt::SpeedButton* french = nullptr;
  qt::SpeedButton* english = nullptr;
  int frenchClicks = 0;
  int englishClicks = 0;
};

TEST_F(SpeedButtonTest, ADownStateSetBeforeTheClickIsBoundRunsNothing) {
  ExpectDown(true, false);
  EXPECT_EQ(frenchClicks + englishClicks, 0);
}

TEST_F(SpeedButtonTest, PuttingAButtonDownFromCodeRaisesTheOtherAndClicksNothing) {
  english->setChecked(true);
  ExpectDown(false, true);
  // Raising the button that is down is refused.
  english->setChecked(false);
  english->toggle();
  ExpectDown(false, true);
  EXPECT_EQ(englishClicks + frenchClicks, 0);
}

TEST_F(SpeedButtonTest, ReleaseOutsideDoesNothing) {
  QTest::mousePress(english, Qt::LeftButton, {}, Inside(english));
  QTest::mouseRelease(english, Qt::LeftButton, {}, Outside(english));

  ExpectDown(true, false);
  EXPECT_EQ(englishClicks, 0);
  EXPECT_FALSE(english->isDown());
}

// How a button is painted in each of its four states.
struct Look {
  const char* name;
  bool down;     // latched
  bool pressed;  // held with the mouse
  bool sunken;
  bool checkered;
};

// Sunken goes with down or pressed; the checker needs down without a press, so holding a latched
// button shows the plain face again.
const Look Looks[] = {
    {"Raised", false, false, false, false},
    {"Down", true, false, true, true},
    {"Pressed", false, true, true, false},
    {"PressedWhileDown", true, true, true, false},
};

class SpeedButtonLookTest : public SpeedButtonTest, public ::testing::WithParamInterface<Look> {
 protected:
  // The button in the wanted state, painted.
  QImage Shown() {
    const Look& look = GetParam();
    english->setChecked(look.down);
    if (look.pressed) {
      QTest::mousePress(english, Qt::LeftButton, {}, Inside(english));
    }
    // In the button's own pixels, whatever the screen's scale.
    QImage shown(english->size(), QImage::Format_RGB32);
    english->render(&shown);
    if (look.pressed) {
      // Released outside so that the press ends without a click, as ReleaseOutsideDoesNothing
      // checks.
      QTest::mouseRelease(english, Qt::LeftButton, {}, Outside(english));
    }
    return shown;
  }

  QColor Colour(QPalette::ColorRole role) const { return english->palette().color(role); }
};

TEST_P(SpeedButtonLookTest, BevelIsRaisedOrSunken) {
  const Look& look = GetParam();
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), QSize(40, 30));
  // The bevel is two pixels wide. Raised, it goes inwards from Light to Midlight at the top left
  // and from Shadow to Dark at the bottom right; sunken swaps the two sides.
  const QColor outerTopLeft = look.sunken ? Colour(QPalette::Shadow) : Colour(QPalette::Light);
  const QColor innerTopLeft = look.sunken ? Colour(QPalette::Dark) : Colour(QPalette::Midlight);
  const QColor outerBottomRight = look.sunken ? Colour(QPalette::Light) : Colour(QPalette::Shadow);
  const QColor innerBottomRight = look.sunken ? Colour(QPalette::Midlight) : Colour(QPalette::Dark);

  EXPECT_EQ(shown.pixelColor(0, 0), outerTopLeft);
  EXPECT_EQ(shown.pixelColor(20, 0), outerTopLeft);
  EXPECT_EQ(shown.pixelColor(0, 15), outerTopLeft);
  EXPECT_EQ(shown.pixelColor(1, 1), innerTopLeft);
  // In an image of 40 by 30 the last pixel is (39, 29), and the inner ring's corner is one pixel
  // in, at (38, 28).
  EXPECT_EQ(shown.pixelColor(39, 29), outerBottomRight);
  EXPECT_EQ(shown.pixelColor(20, 29), outerBottomRight);
  EXPECT_EQ(shown.pixelColor(39, 15), outerBottomRight);
  EXPECT_EQ(shown.pixelColor(38, 28), innerBottomRight);
}

TEST_P(SpeedButtonLookTest, FaceIsPlainOrAFineChecker) {
  const Look& look = GetParam();
  const QImage shown = Shown();
  const QColor face = Colour(QPalette::Button);
  const QColor light = Colour(QPalette::Light);
  // With equal colours a checker could not be told from a plain face.
  ASSERT_NE(face, light);

  // A corner of the face between the bevel and the picture.
  for (int y = 2; y < 4; ++y) {
    for (int x = 2; x < 4; ++x) {
      const QColor seen = shown.pixelColor(x, y);
      // Neighbours to the right and below must differ, which reads as far as x or y of 4. That is
      // still face, since a checkered button is sunken and its picture begins at (5, 6).
      if (look.checkered) {
        EXPECT_TRUE(seen == face || seen == light) << x << "," << y;
        EXPECT_NE(seen, shown.pixelColor(x + 1, y)) << x << "," << y;
        EXPECT_NE(seen, shown.pixelColor(x, y + 1)) << x << "," << y;
      } else {
        EXPECT_EQ(seen, face) << x << "," << y;
      }
    }
  }
}

TEST_P(SpeedButtonLookTest, PictureIsCentredAndMovesWhenSunken) {
  const Look& look = GetParam();
  const QImage shown = Shown();
  const QImage picture = english->Glyph().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 20));
  // The bottom-left pixel gives the colour that counts as transparent; wherever the picture has
  // that colour, the button's face must show instead.
  const QColor transparent = picture.pixelColor(0, picture.height() - 1);
  // Centring 32 by 20 in 40 by 30 leaves (40 - 32) / 2 = 4 on the left and (30 - 20) / 2 = 5
  // above; sunken adds one pixel each way.
  const QPoint origin = look.sunken ? QPoint(5, 6) : QPoint(4, 5);

  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor expected = picture.pixelColor(x, y);
      const QColor seen = shown.pixelColor(origin + QPoint(x, y));
      if (expected == transparent) {
        // The black frame shows the face behind it.
        EXPECT_TRUE(seen == Colour(QPalette::Button) ||
                    (look.checkered && seen == Colour(QPalette::Light)))
            << x << "," << y << " shows " << seen.name().toStdString();
      } else {
        EXPECT_EQ(seen, expected) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryState, SpeedButtonLookTest, ::testing::ValuesIn(Looks),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
