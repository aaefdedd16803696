#include "store/TextNumber.h"

namespace zq {
namespace {
constexpr std::int64_t kLimit = 999'999'999'999'999'999LL;
}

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
        if (value <= kLimit / 10)
            value = value * 10 + (u - u'0');
        else
            value = kLimit;
    }
    return negative ? -value : value;
}

QString plainDecimal(std::int64_t value)
{
    return QString::number(value);
}

QString addTexts(const QString &a, const QString &b)
{
    return plainDecimal(numericValue(a) + numericValue(b));
}

} // namespace zq
