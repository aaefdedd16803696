#pragma once
// The numeric rules of every text field: a text's value is its leading
// decimal number (blanks skipped wherever they stand, an optional sign, then
// digits up to the first other character); a text without one counts 0. Sums are written
// back as plain decimal. Values saturate, so no text can overflow.

#include <QString>
#include <cstdint>

namespace zq {

std::int64_t numericValue(const QString &text);
QString plainDecimal(std::int64_t value);
// Adds the values of two texts and writes the sum as plain decimal.
QString addTexts(const QString &a, const QString &b);

} // namespace zq
