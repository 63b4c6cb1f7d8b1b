#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "window_fixture.h"

namespace {

const QString InvalidOperation = QStringLiteral("Opération en virgule flottante incorrecte.");
const QString Overflow = QStringLiteral("Débordement en virgule flottante.");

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

struct KeyByKey {
  const char* field;
  const char* partner;
  const char* keys;
  // After each key: the partner field and the total.
  QStringList partnerTexts;
  QStringList totalTexts;
};

TEST_F(CouplingTest, EachKeyTypedInAFieldUpdatesItsPartnerAndTheTotal) {
  const KeyByKey cases[] = {
      {"Altitude1", "Distance1", "100", {"3.6", "11.3", "35.7"}, {"3.6", "11.3", "35.7"}},
      {"Altitude2", "Distance2", "1.7", {"3.6", "3.6", "4.7"}, {"3.6", "3.6", "4.7"}},
      {"Distance1", "Altitude1", "35.7", {"1", "96", "96", "100"}, {"3.0", "35.0", "35.0", "35.7"}},
      {"Distance2", "Altitude2", "-10", {"0", "0", "8"}, {"0", "-1.0", "-10.0"}},
  };
  for (const KeyByKey& c : cases) {
    SCOPED_TRACE(c.field);
    SetUp();
    const QString keys = QString::fromLatin1(c.keys);
    QTest::keyClick(&Field(c.field), Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < keys.size(); ++i) {
      Type(c.field, keys.mid(i, 1));
      const std::string typed = keys.left(i + 1).toStdString();
      EXPECT_EQ(Text(c.partner), c.partnerTexts[i]) << "after " << typed;
      EXPECT_EQ(Text("Distance3"), c.totalTexts[i]) << "after " << typed;
    }
    EXPECT_TRUE(errors.isEmpty());
  }
}

TEST_F(CouplingTest, TheTotalAddsTheTwoRoundedDistances) {
  Type("Altitude1", "100");
  Retype("Altitude2", "10");
  EXPECT_EQ(FieldTexts(), QStringList({"100", "35.7", "10", "11.3", "47.0"}));
  EXPECT_EQ(LastEditedSide, SideObservedPoint);
}

TEST_F(CouplingTest, ATypedTotalSolvesTheSideNotEditedLast) {
  Type("Altitude1", "100");
  Retype("Distance3", "5");
  // The remainder would be negative: nothing but the total changes.
  EXPECT_EQ(FieldTexts(), QStringList({"100", "35.7", "0", "0", "5"}));
  Type("Distance3", "0");
  EXPECT_EQ(FieldTexts(), QStringList({"100", "35.7", "16", "14.3", "50"}));
  EXPECT_EQ(LastEditedSide, SideObserver);

  // Further totals are solved for the same side.
  Retype("Distance3", "40");
  EXPECT_EQ(FieldTexts(), QStringList({"100", "35.7", "1", "4.3", "40"}));

  // After an edit of the observed point, the observer's side is solved.
  Retype("Altitude2", "10");
  Retype("Distance3", "20");
  EXPECT_EQ(FieldTexts(), QStringList({"6", "8.7", "10", "11.3", "20"}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CouplingTest, ARemainderOfZeroIsAccepted) {
  Type("Altitude1", "100");
  Retype("Distance3", "35.7");
  EXPECT_EQ(FieldTexts(), QStringList({"100", "35.7", "0", "0.0", "35.7"}));
}

TEST_F(CouplingTest, RefusedTextsLeaveTheOtherFieldsAsTheyWere) {
  struct Edit {
    int field;
    const char* keys;  // replaces the field's text in one change
  };
  for (const Edit edit : {Edit{0, "-"}, Edit{1, "1e"}, Edit{2, " "}, Edit{3, "+"}, Edit{4, "x"},
                          Edit{1, "12,5"}, Edit{0, "1.2.3"}}) {
    SetUp();
    Type("Altitude1", "100");
    QStringList expected = FieldTexts();
    expected[edit.field] = QString::fromLatin1(edit.keys);
    Paste(FieldNames[edit.field], QString::fromLatin1(edit.keys));
    EXPECT_EQ(FieldTexts(), expected) << edit.keys;
  }
  // Deleting the whole text of a height field.
  QTest::keyClick(&Field("Altitude1"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&Field("Altitude1"), Qt::Key_Delete);
  EXPECT_EQ(FieldTexts(), QStringList({"", "35.7", "0", "0", "35.7"}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CouplingTest, ACommaIsNotADecimalSeparator) {
  Retype("Distance1", "12");
  EXPECT_EQ(FieldTexts(), QStringList({"11", "12", "0", "0", "12.0"}));
  Type("Distance1", ",");
  Type("Distance1", "5");
  EXPECT_EQ(FieldTexts(), QStringList({"11", "12,5", "0", "0", "12.0"}));
}

TEST_F(CouplingTest, ANegativeHeightShowsTheErrorAtEveryFaultingChange) {
  Type("Altitude1", "100");
  Retype("Altitude1", "-");
  EXPECT_TRUE(errors.isEmpty());
  Type("Altitude1", "1");
  EXPECT_EQ(errors, QStringList({InvalidOperation}));
  Type("Altitude1", "2");
  EXPECT_EQ(errors, QStringList({InvalidOperation, InvalidOperation}));
  EXPECT_EQ(FieldTexts(), QStringList({"-12", "35.7", "0", "0", "35.7"}));
  EXPECT_EQ(LastEditedSide, SideObserver);
}

TEST_F(CouplingTest, AFaultLeavesTheSideThatWasEditedLast) {
  Type("Altitude2", "10");
  Retype("Altitude1", "-5");
  EXPECT_EQ(errors, QStringList({InvalidOperation}));
  EXPECT_EQ(LastEditedSide, SideObservedPoint);
}

TEST_F(CouplingTest, MinusZeroHeightGivesMinusZeroDistance) {
  Retype("Altitude1", "-0");
  EXPECT_EQ(Text("Distance1"), QStringLiteral("-0.0"));
  EXPECT_EQ(Text("Distance3"), QStringLiteral("0.0"));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CouplingTest, AnInfiniteHeightIsWrittenButNotAddedUp) {
  Paste("Altitude1", "1e5120");
  EXPECT_EQ(FieldTexts(), QStringList({"1e5120", "+Inf", "0", "0", "0"}));
  EXPECT_TRUE(errors.isEmpty());

  // Typed key by key, the same text overflows on the way, at 1e512.
  Retype("Altitude2", "1e5120");
  EXPECT_EQ(errors, QStringList({Overflow}));
  EXPECT_EQ(FieldTexts(), QStringList({"1e5120", "+Inf", "1e5120", "+Inf", "0"}));
}

TEST_F(CouplingTest, AFaultInTheTotalComesAfterThePartnerIsWritten) {
  Paste("Distance1", "1e5120");
  EXPECT_EQ(FieldTexts(), QStringList({"+Inf", "1e5120", "0", "0", "+Inf"}));
  // Opposite infinities: the height is written, then the sum faults and the total stays.
  Paste("Distance2", "-1e5120");
  EXPECT_EQ(errors, QStringList({InvalidOperation}));
  EXPECT_EQ(FieldTexts(), QStringList({"+Inf", "1e5120", "+Inf", "-1e5120", "+Inf"}));
  EXPECT_EQ(LastEditedSide, SideObserver);
}

TEST_F(CouplingTest, AUserEditWritesExactlyItsPartnerAndTheTotal) {
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* name : {"Altitude1", "Distance1", "Altitude2", "Distance2", "Distance3"}) {
    spies.push_back(std::make_unique<QSignalSpy>(&Field(name), &TEdit::Change));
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
  QSignalSpy distanceWrites(&Field("Distance1"), &TEdit::Change);

  Paste("Altitude1", "100.0");
  EXPECT_EQ(distanceWrites.count(), 0);
  EXPECT_TRUE(Field("Distance1").Modified());
  EXPECT_EQ(LastEditedSide, SideObserver);
}

TEST_F(CouplingTest, UndoRedoAndCutRecomputeLikeTyping) {
  Type("Altitude1", "100");
  QTest::keyClick(&Field("Altitude1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(Text("Altitude1"), QStringLiteral("100"));
  EXPECT_EQ(Text("Distance1"), DistanceFor(Text("Altitude1")));
  QTest::keyClick(&Field("Altitude1"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Text("Altitude1"), QStringLiteral("100"));
  EXPECT_EQ(Text("Distance1"), QStringLiteral("35.7"));

  Retype("Distance1", "100");
  QTest::keyClick(&Field("Distance1"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&Field("Distance1"), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(FieldTexts(), QStringList({"785", "", "0", "0", "100.0"}));
  Paste("Distance2", "100");
  EXPECT_EQ(FieldTexts(), QStringList({"785", "", "785", "100", "100.0"}));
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
