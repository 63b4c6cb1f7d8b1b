#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <memory>

#include "support/qt/show_active.h"
#include "toolkit/qt/Label.h"

namespace {
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    label = new qt::Label(window.get());
    label->setGeometry(16, 72, 130, 13);
    label->SetCaption("Distance de l'horizon en km");
    ASSERT_TRUE(ShowActive(*window));
  }

  // The one-line box of the caption in the label's own font, at the label's place.
  void ExpectFittedAt(QPoint topLeft) const {
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->geometry(),
              QRect(topLeft, QSize(metrics.horizontalAdvance(label->text()), metrics.height())));
  }

  std::unique_ptr<QWidget> window;
  qt::Label* label = nullptr;
};

TEST_F(LabelTest, FollowsAFontInheritedFromItsWindow) {
  const int smallWidth = label->width();
  // A scalable family: the design font's rendition keeps its metrics at every size.
  QFont larger(QStringLiteral("Sans Serif"));
  larger.setPixelSize(24);

  window->setFont(larger);

  ExpectFittedAt({16, 72});
  EXPECT_GT(label->width(), smallWidth);
}

}  // namespace
