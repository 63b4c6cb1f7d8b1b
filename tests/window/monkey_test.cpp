// Thousands of random user edits in random fields; after each, the fields must be what the
// coupling rules give for the edit, and only the expected faults may be reported.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <array>
#include <optional>
#include <random>

#include "calc/calc.h"
#include "window_fixture.h"

namespace {

constexpr int Steps = 3000;
// Positions in FieldNames and FieldTexts(). Each height stands just before its distance, and the
// observer's pair comes first; Expect computes with both facts.
enum Index { Altitude1, Distance1, Altitude2, Distance2, Distance3 };

// Gives no value unless the reported position is 0. Characters outside Latin-1 do not survive the
// conversion, so Arabic-Indic digits never reach the reader as digits.
std::optional<double> Read(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  const calc::FieldNumber number = calc::ReadFieldNumber({bytes.constData(), size_t(bytes.size())});
  if (number.position != 0) {
    return std::nullopt;
  }
  return number.value;
}

QString Write(long double value, int decimals) {
  return QString::fromStdString(calc::FormatFieldNumber(value, decimals));
}

// What the window must show after a user change of one field, and whether a fault is reported.
struct Outcome {
  QStringList fields;
  int faults = 0;
  // Has no default: Expect starts it at the side before the edit, which stays if the edit is
  // refused or faults.
  std::int32_t side;
};

// A fault ends the step where it stands and is counted, but what the step has already written to
// the outcome stays. A fault while computing the total therefore leaves the partner's new text in
// place and the side unchanged.
template <typename Step>
void Guarded(Outcome& outcome, Step&& step) {
  try {
    step();
  } catch (const calc::FloatFault&) {
    ++outcome.faults;
  }
}

// Takes the texts with the user's change already in them and works out what the other fields must
// become. It calls the calculation functions directly, so it checks how the window couples the
// fields, not the formulas.
Outcome Expect(QStringList fields, int edited, std::int32_t side) {
  Outcome outcome{fields, 0, side};
  QStringList& f = outcome.fields;
  if (edited == Distance3) {
    // The side edited last keeps its distance and the other side is solved: after an edit of
    // Altitude1, a new total rewrites Distance2 and Altitude2.
    const bool observerFixed = side == SideObserver;
    const int known = observerFixed ? Distance1 : Distance2;
    const int solvedDistance = observerFixed ? Distance2 : Distance1;
    const int solvedHeight = observerFixed ? Altitude2 : Altitude1;
    Guarded(outcome, [&] {
      const auto total = Read(f[Distance3]);
      if (!total) {
        return;
      }
      const auto fixed = Read(f[known]);
      if (!fixed) {
        return;
      }
      const double remainder = calc::RemainderKm(*total, *fixed);
      // A total shorter than the fixed distance changes no other field and counts as no fault.
      if (remainder < 0) {
        return;
      }
      f[solvedDistance] = Write(remainder, 1);
      // Computed from the remainder itself, not from the one-decimal text just written.
      f[solvedHeight] = Write(calc::HeightForDistanceM(remainder), 0);
    });
    return outcome;
  }
  const bool isHeight = edited == Altitude1 || edited == Altitude2;
  // Altitude2 is 2, so its partner is 3, Distance2; Distance1 is 1, so its partner is 0,
  // Altitude1.
  const int partner = isHeight ? edited + 1 : edited - 1;
  Guarded(outcome, [&] {
    const auto value = Read(f[edited]);
    if (!value) {
      return;
    }
    f[partner] = isHeight ? Write(calc::TangentDistanceKm(*value), 1)
                          : Write(calc::HeightForDistanceM(*value), 0);
    // Read back after the partner was written, so the total is built from the rounded text: a
    // height of 100 puts "35.7" in its distance, and 35.7 is what goes into the sum.
    const auto d1 = Read(f[Distance1]);
    const auto d2 = Read(f[Distance2]);
    if (d1 && d2) {
      f[Distance3] = Write(calc::TotalDistanceKm(*d1, *d2), 1);
    }
    // Comes last, so an unreadable or faulting edit does not change the side. An unreadable
    // distance on the other side only leaves the total alone; the side still changes.
    outcome.side = edited <= Distance1 ? SideObserver : SideObservedPoint;
  });
  return outcome;
}

class MonkeyTest : public WindowTest {
 protected:
  // The fixed seed repeats the same edits on every run with the same standard library, so a
  // reported step can be reached again. Other libraries may draw differently, since the
  // distributions are not fixed by the standard.
  std::mt19937 random{20020526};

  // The result refers into the caller's array, so a temporary array, as for the caret keys, must
  // be used within the same expression. N must be at least 1, or N - 1 wraps round.
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
  }

  // One random user action in the field, which may or may not change the text; returns what it
  // did, for the failure message.
  std::string Act(TEdit& field) {
    // Mixes plain numbers with texts at the edges: 1e400 is beyond a double while 7e300 fits,
    // 1e-400 is too small for one, and others have a leading space, a comma or no characters.
    static const std::array<QString, 16> pastes = {"100",
                                                   "35.7",
                                                   "-5",
                                                   "1e5120",
                                                   "-1e5120",
                                                   "1e400",
                                                   "",
                                                   " 12",
                                                   "0.0",
                                                   "+Inf",
                                                   QString::fromUtf8("١٢"),
                                                   QString(400, QChar(u'9')),
                                                   "-0",
                                                   "1e-400",
                                                   "7e300",
                                                   "12,5"};
    // '0' and '5' are listed twice, so each is drawn 2 times in 20 rather than once.
    static const std::array<char, 20> keys = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
                                              '.', '-', '+', 'e', 'E', ' ', ',', 'x', '0', '5'};
    // Cases 0 to 6 take one draw in ten each; 7, 8 and 9 fall to the default, so three actions in
    // ten type a character.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        QTest::keyClick(&field, Qt::Key_Backspace);
        return "backspace";
      case 1:
        QTest::keyClick(&field, Qt::Key_Delete);
        return "delete";
      case 2:
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        return "undo";
      case 3:
        QTest::keyClick(&field, Qt::Key_Y, Qt::ControlModifier);
        return "redo";
      case 4:
        QTest::keyClick(&field, Pick(std::array{Qt::Key_Home, Qt::Key_End, Qt::Key_Left}));
        return "caret move";
      case 5: {
        const QString text = Pick(pastes);
        QGuiApplication::clipboard()->setText(text);
        const bool overAll = random() % 2 == 0;
        if (overAll) {
          QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        // Cut to 20 characters to keep the 400-digit paste readable in a failure message.
        return (overAll ? "paste over all of " : "paste ") + text.left(20).toStdString();
      }
      case 6:
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
        return "cut all";
      default: {
        const char key = Pick(keys);
        QTest::keyClick(&field, key);
        return std::string("key ") + key;
      }
    }
  }
};

TEST_F(MonkeyTest, RandomEditsKeepTheFieldsCoupled) {
  int faults = 0;
  for (int step = 0; step < Steps; ++step) {
    const int edited = std::uniform_int_distribution<int>(0, 4)(random);
    TEdit& field = Field(FieldNames[edited]);
    const QStringList before = FieldTexts();
    const std::int32_t sideBefore = LastEditedSide;

    const std::string action = Act(field);
    ProcessEvents();
    SCOPED_TRACE("step " + std::to_string(step) + ": " + action + " in " + FieldNames[edited]);

    const QStringList after = FieldTexts();
    // Caret moves, an undo with nothing to undo or a paste of the same text end here: the other
    // fields, the side and the error count must not move either.
    if (after[edited] == before[edited]) {
      ASSERT_EQ(after, before) << "no change, yet fields moved";
      ASSERT_EQ(LastEditedSide, sideBefore);
      ASSERT_EQ(errors.size(), faults);
      continue;
    }
    // The edited field's new text is taken as given; only its effect on the others is predicted.
    QStringList typed = before;
    typed[edited] = after[edited];
    const Outcome expected = Expect(typed, edited, sideBefore);
    // Added up over the whole run, because the list of errors is not emptied between steps.
    faults += expected.faults;
    ASSERT_EQ(after, expected.fields);
    ASSERT_EQ(LastEditedSide, expected.side);
    ASSERT_EQ(errors.size(), faults);
  }
}

}  // namespace
