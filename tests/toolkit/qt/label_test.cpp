#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

#include "support/show_active.h"
#include "toolkit/qt/Edit.h"
#include "toolkit/qt/Label.h"

namespace {
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    label = new qt::Label(window.get());
    label->setGeometry(16, 72, 130, 13);
    label->setCaption(QStringLiteral("Distance de l'horizon en km"));
    edit = new qt::Edit(window.get());
    edit->setGeometry(16, 40, 65, 21);
    ASSERT_TRUE(ShowActive(*window));
    edit->setFocus();
    QObject::connect(label, &qt::Label::Click, label, [this] { ++clicks; });
  }

  // The one-line box of the caption in the label's own font, at the label's place.
  void ExpectFittedAt(QPoint topLeft) const {
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->geometry(),
              QRect(topLeft, QSize(metrics.horizontalAdvance(label->text()), metrics.height())));
  }

  std::unique_ptr<QWidget> window;
  qt::Label* label = nullptr;
  qt::Edit* edit = nullptr;
  int clicks = 0;
};

TEST_F(LabelTest, FitsItsCaptionKeepingItsLeftAndTop) {
  ExpectFittedAt({16, 72});
  const int frenchWidth = label->width();

  label->setCaption(QStringLiteral("Distance of the horizon in km"));

  EXPECT_EQ(label->text(), QStringLiteral("Distance of the horizon in km"));
  ExpectFittedAt({16, 72});
  EXPECT_GT(label->width(), frenchWidth);
}

TEST_F(LabelTest, FollowsAFontInheritedFromItsWindow) {
  const int smallWidth = label->width();
  // A scalable family: the design font's rendition keeps its metrics at every size.
  QFont larger(QStringLiteral("Sans Serif"));
  larger.setPixelSize(24);

  window->setFont(larger);

  ExpectFittedAt({16, 72});
  EXPECT_GT(label->width(), smallWidth);
}

struct Gesture {
  const char* name;
  Qt::MouseButton button;
  bool releasedInside;
  int expectedClicks;
};

const Gesture Gestures[] = {
    {"LeftClick", Qt::LeftButton, true, 1},
    {"LeftReleasedOutside", Qt::LeftButton, false, 0},
    {"RightClick", Qt::RightButton, true, 0},
};

void PrintTo(const Gesture& gesture, std::ostream* out) { *out << gesture.name; }

class LabelGestureTest : public LabelTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(LabelGestureTest, ClicksOnlyOnALeftPressAndReleaseInside) {
  const Gesture& gesture = GetParam();
  const QPoint inside = label->rect().center();
  const QPoint outside(label->width() + 5, inside.y());

  QTest::mousePress(label, gesture.button, {}, inside);
  QTest::mouseRelease(label, gesture.button, {}, gesture.releasedInside ? inside : outside);

  EXPECT_EQ(clicks, gesture.expectedClicks);
  EXPECT_TRUE(edit->hasFocus()) << "the label took the focus";
}

INSTANTIATE_TEST_SUITE_P(MouseGestures, LabelGestureTest, ::testing::ValuesIn(Gestures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, ADoubleClickIsOneClick) {
  // Through the window, so Qt itself turns the second press into a double click.
  const QPoint inWindow = label->mapTo(window.get(), label->rect().center());
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
  EXPECT_EQ(clicks, 1);
}
}  // namespace
