/*
 * Makes a fault by typing a negative height, lets a real message box come up and answers it from a
 * timer. The timer is started before the typing, so the box is answered even if the typing call is
 * held up until it closes. What the box showed is copied out while it is open and checked
 * afterwards.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "toolkit/qt/Application.h"
#include "window_fixture.h"

namespace {

// Holds copies, because the box may be gone by the time the test compares.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool applicationModal = false;
};

class ErrorBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    qt::Application::Instance()->SetErrorReport(std::make_unique<qt::MessageBoxReport>());
  }

  // Waits for the box to come up, notes what it shows and presses OK.
  void AnswerTheBox(SeenBox& seen) {
    // The timer keeps a reference to seen, which must outlive it.
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // No box yet: the next tick, 10 ms later, looks again.
      if (box == nullptr) {
        return;
      }
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      for (QAbstractButton* button : box->buttons()) {
        seen.buttons.append(button->text());
      }
      seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      // Deleted later because the timer is still delivering its own timeout here.
      poll->deleteLater();
    });
    poll->start(10);
  }
};

TEST_F(ErrorBoxTest, AFaultShowsTheFrenchStopBoxAndTheWindowIsActiveAgain) {
  // The message stays French whatever language the window shows.
  QTest::mouseClick(&Button("BoutonEn"), Qt::LeftButton);
  SeenBox seen;
  AnswerTheBox(seen);
  QTest::keyClicks(&Field("Altitude1"), "-5");
  // The title stays empty until the box has been read, so it doubles as the sign that this
  // happened.
  ASSERT_TRUE(QTest::qWaitFor([&seen] { return !seen.title.isEmpty(); }, 5000));

  EXPECT_EQ(seen.title, QStringLiteral("Sightmere"));
  EXPECT_EQ(seen.text, QStringLiteral("Opération en virgule flottante incorrecte."));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons.size(), 1);
  EXPECT_TRUE(seen.applicationModal);
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window; }));
  // The refused height stays as typed and no computed field has changed.
  EXPECT_EQ(FieldTexts(), QStringList({"-5", "0", "0", "0", "0"}));
}

}  // namespace
