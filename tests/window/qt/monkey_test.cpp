// Thousands of random user edits in random fields; after each, the fields must be what the
// coupling rules give for the edit, and only the expected faults may be reported.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <optional>
#include <random>

#include "calc/calc.h"
#include "window_fixture.h"

namespace {

constexpr int Steps = 3000;
enum Index { Altitude1, Distance1, Altitude2, Distance2, Distance3 };

// The value a field text reads as; nullopt when refused. A text beyond the double range reads as
// nullopt too, with overflow set.
std::optional<double> Read(const QString& text, bool* overflow = nullptr) {
  try {
    const calc::FieldNumber number = calc::ReadFieldNumber(text.toStdString());
    return number.Accepted() ? std::optional(number.value) : std::nullopt;
  } catch (const calc::FloatFault&) {
    if (overflow != nullptr) *overflow = true;
    return std::nullopt;
  }
}

// Whether a shown text reads back within half a unit of its last written digit of the exact
// value: absolute below 2^53, relative for the two-digit exponent form of large magnitudes.
bool ShowsNearly(const QString& shown, double exact, int decimals) {
  const std::optional<double> value = Read(shown);
  if (!std::isfinite(exact)) {
    return shown.toStdString() == calc::FormatFieldNumber(exact, decimals);
  }
  if (!value) return false;
  const double halfUnit = decimals == 0 ? 0.5 : 0.05;
  const double magnitude = std::fabs(exact);
  const double tolerance = magnitude < 0x1p53 ? halfUnit + magnitude * 0x1p-52 : magnitude * 0.05;
  return std::fabs(*value - exact) <= tolerance;
}

// Runs a formula, telling whether it faults instead of giving a value.
template <typename Formula>
std::optional<double> Computed(Formula&& formula) {
  try {
    return formula();
  } catch (const calc::FloatFault&) {
    return std::nullopt;
  }
}

class MonkeyTest : public WindowTest {
 protected:
  std::mt19937 random{20020526};

  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
  }

  // One random user action in the field, which may or may not change the text; returns what it
  // did, for the failure message.
  std::string Act(qt::Edit& field) {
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
    static const std::array<char, 20> keys = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
                                              '.', '-', '+', 'e', 'E', ' ', ',', 'x', '0', '5'};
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
        QTest::keySequence(&field, QKeySequence::Redo);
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

// Checks what must hold after a user change of one field, without redoing the window's steps: the
// numbers the window wrote read back near what the formulas give for their source field, the
// total adds the two shown distances, and only texts that fault raise the error box.
TEST_F(MonkeyTest, RandomEditsKeepTheFieldsCoupled) {
  for (int step = 0; step < Steps; ++step) {
    const int edited = std::uniform_int_distribution<int>(0, 4)(random);
    qt::Edit& field = Field(FieldNames[edited]);
    const QStringList before = FieldTexts();
    const std::int32_t sideBefore = LastEditedSide;
    const qsizetype errorsBefore = errors.size();

    const std::string action = Act(field);
    ProcessEvents();
    SCOPED_TRACE("step " + std::to_string(step) + ": " + action + " in " + FieldNames[edited]);

    const QStringList after = FieldTexts();
    const bool reported = errors.size() > errorsBefore;
    ASSERT_LE(errors.size(), errorsBefore + 1);
    ASSERT_NE(Button("BoutonFr").isChecked(), Button("BoutonEn").isChecked());
    bool overflow = false;
    const std::optional<double> value = Read(after[edited], &overflow);
    if (after[edited] == before[edited] || (!value && !overflow)) {
      // No change, or a refused text: nothing else moves and nothing is reported.
      QStringList unchanged = before;
      unchanged[edited] = after[edited];
      ASSERT_EQ(after, unchanged);
      ASSERT_EQ(LastEditedSide, sideBefore);
      ASSERT_FALSE(reported);
      continue;
    }
    if (overflow) {
      ASSERT_TRUE(reported);
      continue;
    }
    if (edited == Distance3) {
      const bool observerFixed = sideBefore == SideObserver;
      const int known = observerFixed ? Distance1 : Distance2;
      const int solvedDistance = observerFixed ? Distance2 : Distance1;
      const int solvedHeight = observerFixed ? Altitude2 : Altitude1;
      ASSERT_EQ(after[known], before[known]);
      ASSERT_EQ(after[known - 1], before[known - 1]);
      ASSERT_EQ(LastEditedSide, sideBefore);
      bool fixedOverflow = false;
      const std::optional<double> fixed = Read(before[known], &fixedOverflow);
      const std::optional<double> remainder =
          fixed ? Computed([&] { return calc::RemainderKm(*value, *fixed); }) : std::nullopt;
      if (!fixed || (remainder && *remainder < 0)) {
        ASSERT_EQ(after[solvedDistance], before[solvedDistance]);
        ASSERT_EQ(after[solvedHeight], before[solvedHeight]);
        ASSERT_EQ(reported, fixedOverflow);
        continue;
      }
      if (!remainder) {
        ASSERT_TRUE(reported);
        continue;
      }
      ASSERT_TRUE(ShowsNearly(after[solvedDistance], *remainder, 1))
          << after[solvedDistance].toStdString();
      const std::optional<double> height =
          Computed([&] { return calc::HeightForDistanceM(*remainder); });
      ASSERT_EQ(reported, !height);
      if (height) {
        ASSERT_TRUE(ShowsNearly(after[solvedHeight], *height, 0))
            << after[solvedHeight].toStdString();
      }
      continue;
    }
    const bool isHeight = edited == Altitude1 || edited == Altitude2;
    const int partner = isHeight ? edited + 1 : edited - 1;
    const std::int32_t side = edited <= Distance1 ? SideObserver : SideObservedPoint;
    const std::optional<double> converted = Computed([&] {
      return isHeight ? calc::TangentDistanceKm(*value) : calc::HeightForDistanceM(*value);
    });
    if (!converted) {
      ASSERT_TRUE(reported);
      ASSERT_EQ(after, [&] {
        QStringList typed = before;
        typed[edited] = after[edited];
        return typed;
      }());
      ASSERT_EQ(LastEditedSide, sideBefore);
      continue;
    }
    ASSERT_TRUE(ShowsNearly(after[partner], *converted, isHeight ? 1 : 0))
        << after[partner].toStdString();
    // The other side is never touched.
    const int otherSide = edited <= Distance1 ? Altitude2 : Altitude1;
    ASSERT_EQ(after[otherSide], before[otherSide]);
    ASSERT_EQ(after[otherSide + 1], before[otherSide + 1]);
    bool totalOverflow = false;
    const std::optional<double> d1 = Read(after[Distance1], &totalOverflow);
    const std::optional<double> d2 = Read(after[Distance2], &totalOverflow);
    if (!d1 || !d2) {
      // A distance beyond the double range faults after the partner was written.
      ASSERT_EQ(after[Distance3], before[Distance3]);
      ASSERT_EQ(reported, totalOverflow);
      ASSERT_EQ(LastEditedSide, totalOverflow ? sideBefore : side);
      continue;
    }
    const double sum = *d1 + *d2;
    if (std::isnan(sum)) {
      // Infinities of opposite sign: the total faults after the partner was written.
      ASSERT_TRUE(reported);
      ASSERT_EQ(after[Distance3], before[Distance3]);
      ASSERT_EQ(LastEditedSide, sideBefore);
      continue;
    }
    ASSERT_FALSE(reported);
    ASSERT_TRUE(ShowsNearly(after[Distance3], sum, 1)) << after[Distance3].toStdString();
    ASSERT_EQ(LastEditedSide, side);
  }
}

}  // namespace
