#include <gtest/gtest.h>

#include "calc/float_fault.h"

namespace {

TEST(FloatFault, MessagesAreTheFrenchTextsInUtf8WithoutClosingPeriod) {
  EXPECT_STREQ(calc::FloatFault(calc::FaultKind::InvalidOperation).what(),
               "Op\xC3\xA9ration en virgule flottante incorrecte");
  EXPECT_STREQ(calc::FloatFault(calc::FaultKind::Overflow).what(),
               "D\xC3\xA9"
               "bordement en virgule flottante");
}

}  // namespace
