/*
 * Pins down how text becomes a number and back. numericValue reads the leading decimal number of a
 * text: it skips blanks, stops at the first other character, and gives 0 when no digit comes
 * first. plainDecimal writes a number without padding, and addTexts adds two texts and writes the
 * plain sum.
 */
#include "CaseNames.h"
#include "QtPrinters.h"
#include "store/TextNumber.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;

namespace {

struct ValueCase {
    const char *text;
    std::int64_t value;
};

// The text and its value: "Comma_5_Is_0".
void PrintTo(const ValueCase &k, std::ostream *os)
{
    *os << test::spelledText(k.text) << "_Is_" << test::spelledText(QString::number(k.value));
}

class NumericValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValue, LeadingDecimalNumber)
{
    // The raw text goes into the failure message, since the case name only spells it out.
    EXPECT_EQ(numericValue(QString::fromUtf8(GetParam().text)), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Eighteen nines, the largest magnitude numericValue returns; the nineteen-digit
// 1000000000000000000 already saturates to it.
constexpr std::int64_t saturated = 999'999'999'999'999'999LL;

INSTANTIATE_TEST_SUITE_P(
    Table, NumericValue,
    ::testing::Values(ValueCase{"", 0}, ValueCase{",", 0}, ValueCase{",5", 0}, ValueCase{"7", 7},
                      ValueCase{"07", 7}, ValueCase{"7,", 7}, ValueCase{"  7", 7}, ValueCase{"1 2", 12}, ValueCase{"7  ", 7}, ValueCase{"-3", -3},
                      ValueCase{"abc", 0}, ValueCase{"49  ", 49}, ValueCase{"4,9", 4},
                      ValueCase{"12abc", 12}, ValueCase{"-", 0}, ValueCase{" ", 0},
                      ValueCase{"ungültig", 0},
                      // Large texts saturate instead of wrapping.
                      ValueCase{"99999999999999999999999", saturated},
                      ValueCase{"-99999999999999999999999", -saturated},
                      // Eighteen digits are still exact.
                      ValueCase{"999999999999999998", 999'999'999'999'999'998LL},
                      ValueCase{"123456789012345678", 123'456'789'012'345'678LL},
                      ValueCase{"1000000000000000000", saturated}),
    test::printedName);

TEST(TextNumber, PlainDecimalHasNoPadding)
{
    EXPECT_EQ(plainDecimal(0), "0");
    EXPECT_EQ(plainDecimal(17), "17");
    EXPECT_EQ(plainDecimal(-3), "-3");
}

TEST(TextNumber, AddTextsWritesPlainSum)
{
    EXPECT_EQ(addTexts("", "1"), "1");   // an empty counter counts 0
    EXPECT_EQ(addTexts("07", "1"), "8"); // no leading zero survives
    EXPECT_EQ(addTexts("4,", "1"), "5");
    EXPECT_EQ(addTexts("-1", "1"), "0");
    EXPECT_EQ(addTexts("49  ", "-1"), "48");
    // Two saturated texts still add without overflow.
    const QString big = "99999999999999999999999";
    // 2 * saturated is 1999999999999999998, well inside std::int64_t, so the sum of two saturated
    // texts is exact.
    EXPECT_EQ(addTexts(big, big), plainDecimal(2 * saturated));
}

} // namespace
