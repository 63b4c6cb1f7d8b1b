// Qt's own checks of the coupling: which fields a user's edit writes, undo and redo, the caret
// of a long result and texts from outside the keyboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "window/coupling_cases.h"
#include "window_fixture.h"

namespace {

const QString Overflow = QString::fromUtf8(OverflowMessage);

class CouplingTest : public WindowTest {
 protected:
  // Types text key by key into a field, as a user would, the way the field's selection allows.
  void Type(const char* name, const QString& keys) {
    QTest::keyClicks(&Field(name), keys);
    ProcessEvents();
  }
  // Replaces a field's whole text in one user change.
  void Paste(const char* name, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&Field(name), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Field(name), Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
  }
  // Selects a field's whole text and types over it.
  void Retype(const char* name, const QString& keys) {
    QTest::keyClick(&Field(name), Qt::Key_A, Qt::ControlModifier);
    Type(name, keys);
  }
  QString Text(const char* name) const { return Field(name).text(); }
};

TEST_F(CouplingTest, ALongResultIsShownFromItsFirstDigit) {
  Type("Altitude1", "9999999999999");
  for (const char* name : {"Distance1", "Distance3"}) {
    const qt::Edit& field = Field(name);
    EXPECT_EQ(field.text(), QStringLiteral("10000006371.0")) << name;
    EXPECT_EQ(field.cursorPosition(), 0) << name;
    EXPECT_LT(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
              field.width() / 4)
        << name;
  }
}

TEST_F(CouplingTest, AUserEditWritesExactlyItsPartnerAndTheTotal) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* name : {"Altitude1", "Distance1", "Altitude2", "Distance2", "Distance3"}) {
    spies.push_back(std::make_unique<QSignalSpy>(&Field(name), &qt::Edit::Change));
  }
  Type("Altitude1", "7");
  EXPECT_EQ(spies[0]->count(), 1);
  EXPECT_EQ(spies[1]->count(), 1);
  EXPECT_EQ(spies[2]->count(), 0);
  EXPECT_EQ(spies[3]->count(), 0);
  EXPECT_EQ(spies[4]->count(), 1);
  EXPECT_FALSE(Field("Distance1").Modified());
  EXPECT_FALSE(Field("Distance3").Modified());
}

TEST_F(CouplingTest, AComputedTextEqualToTheShownOneIsNotWritten) {
  Retype("Distance1", "35.7");
  ASSERT_EQ(Text("Altitude1"), QStringLiteral("100"));
  ASSERT_TRUE(Field("Distance1").Modified());
  QSignalSpy distanceWrites(&Field("Distance1"), &qt::Edit::Change);

  Paste("Altitude1", "100.0");
  EXPECT_EQ(distanceWrites.count(), 0);
  EXPECT_TRUE(Field("Distance1").Modified());
  EXPECT_EQ(LastEditedSide, SideObserver);
}

TEST_F(CouplingTest, RedoRecomputesLikeTyping) {
  Type("Altitude1", "100");
  QTest::keyClick(&Field("Altitude1"), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_NE(Text("Altitude1"), QStringLiteral("100"));
  QTest::keySequence(&Field("Altitude1"), QKeySequence::Redo);
  EXPECT_EQ(Text("Altitude1"), QStringLiteral("100"));
  EXPECT_EQ(Text("Distance1"), QStringLiteral("35.7"));
}

TEST_F(CouplingTest, HostileTextsAreRefusedQuietly) {
  Type("Altitude1", "100");
  const QStringList shown = FieldTexts();
  const QString hostile[] = {
      QString::fromUtf8("١٢"),        // Arabic-Indic digits
      QString::fromUtf8("１２"),      // full-width digits
      QString::fromUtf8("\u200F12"),  // right-to-left mark
      QString::fromUtf8("1\u00A02"),  // no-break space
      QString(QChar(0)) + "12",       // NUL
      QStringLiteral("\t12"),         // control character
      QString::fromUtf8("12\u0301"),  // combining accent
      QString::fromUtf8("\u22125"),   // minus sign
      QString::fromUtf8("\u00B2"),    // superscript two
  };
  for (const QString& text : hostile) {
    Paste("Altitude2", text);
    QStringList expected = shown;
    expected[2] = Text("Altitude2");
    EXPECT_EQ(FieldTexts(), expected) << text.toStdString();
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CouplingTest, AMegabyteOfDigitsIsReadWithoutHanging) {
  Paste("Altitude1", QString(1 << 20, QChar(u'9')));
  EXPECT_EQ(errors, QStringList({Overflow}));
  Paste("Altitude1", QStringLiteral("0.") + QString(1 << 20, QChar(u'0')) + QStringLiteral("1"));
  EXPECT_EQ(Text("Distance1"), QStringLiteral("0.0"));
  EXPECT_EQ(errors, QStringList({Overflow}));
}

}  // namespace
