/*
 * Turns texts into saturating integers and back: numericValue reads a text's leading number,
 * plainDecimal writes a value, and addTexts chains the two.
 */
#include "store/TextNumber.h"

#include <array>

namespace zq {
namespace {
constexpr std::int64_t limit = 999'999'999'999'999'999LL;
}

// Example: " - 1 2x" skips the leading blank, takes the minus, skips the inner blank and stops at
// x, giving -12. An empty or digitless text gives 0.
std::int64_t numericValue(const QString &text)
{
    // Blanks are skipped wherever they stand, as the classic Val() did.
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (isBlank(text[i]))
            continue;
        if (u < u'0' || u > u'9')
            break;
        // A digit is added only while the result stays at or below limit; past that the value pins
        // to limit.
        if (value <= limit / 10)
            value = value * 10 + (u - u'0');
        else
            value = limit;
    }
    return negative ? -value : value;
}

QString plainDecimal(std::int64_t value)
{
    // Counters step through small values many times a check: keep their texts.
    static const std::array<QString, 4096> small = [] {
        std::array<QString, 4096> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString::number(i);
        return t;
    }();
    if (value >= 0 && value < std::int64_t(small.size()))
        return small[size_t(value)];
    return QString::number(value);
}

QString addTexts(const QString &a, const QString &b)
{
    // Both values lie within plus or minus limit, so their sum stays well inside the int64 range.
    return plainDecimal(numericValue(a) + numericValue(b));
}

} // namespace zq
