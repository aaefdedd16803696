#include "maintenance/core/online/DrawText.h"

#include <QDate>

#include <algorithm>
#include <iterator>

namespace zq {
namespace {

const QString lineBreak = QStringLiteral("\r\n");

bool isBlank(QChar c)
{
    // NUL counts as a blank, so NUL padding is trimmed with blanks and tabs.
    return c == u' ' || c == u'\t' || c == QChar(0);
}

// "00".."09": "0" followed by a digit.
bool isZeroAndDigit(const QString &t)
{
    return t.size() == 2 && t[0] == u'0' && t[1] >= u'0' && t[1] <= u'9';
}

// "01".."09" lose the zero; "00" stays in a number field, or becomes "0" in
// a digit field.
QString withoutLeadingZero(const QString &t, bool digit)
{
    // Example: "07" gives "7" in either field; "00" stays "00" when digit is false and gives "0"
    // when digit is true.
    if (isZeroAndDigit(t))
        return t[1] == u'0' && !digit ? t : t.right(1);
    return t;
}

// The value of a token of two ASCII digits, or -1.
int twoDigits(const QString &t)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return t.size() == 2 && digit(t[0]) && digit(t[1]) ? (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0')
                                                       : -1;
}

// "01".."49".
bool isDrawNumber(const QString &t)
{
    const int n = twoDigits(t);
    return n >= 1 && n <= 49;
}

// No token of the range twice.
template <typename It>
bool allDifferent(It first, It last)
{
    // Each token is compared with every later one; the only caller passes the six numbers.
    for (It a = first; a != last; ++a)
        if (std::find(std::next(a), last, *a) != last)
            return false;
    return true;
}

// A day that month and year (20yy) have.
bool isDrawDate(const QString &day, const QString &month, const QString &year)
{
    const int y = twoDigits(year);
    // A non-digit day or month gives -1, which QDate rejects too. Example: "29", "02", "23" is 29
    // February 2023, no leap year, so it fails.
    return y >= 0 && QDate(2000 + y, twoDigits(month), twoDigits(day)).isValid();
}

} // namespace

QString withoutControlChars(QString text)
{
    // Everything below 0x20 goes, tabs, CR and LF included; the blank 0x20 itself stays.
    text.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return text;
}

QString TrimTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    // An all-blank text walks back to n == 0 and gives an empty string.
    while (n > 0 && isBlank(text[n - 1]))
        --n;
    return text.left(n);
}

QString TrimLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.mid(i);
}

QString WrapParagraph(const QString &text, int maxLen)
{
    if (maxLen < 1)
        return text;
    QString result;
    qsizetype start = 0; // s is text from start on
    // Only the last piece, at most maxLen long, is kept untrimmed. Example at maxLen 2: "ab cd ef"
    // cuts "ab" with no blank in reach, skips the blank to start 3, cuts "cd", and keeps "ef":
    // "ab\r\ncd\r\nef".
    while (text.size() - start > maxLen) {
        const QStringView head = QStringView(text).sliced(start, maxLen);
        const qsizetype blank = head.lastIndexOf(u' ');
        const qsizetype pos = blank >= 0 ? blank + 1 : maxLen;
        result += TrimTrailingBlanks(head.first(pos).toString()) + lineBreak;
        start += pos;
        while (start < text.size() && isBlank(text[start]))
            ++start;
    }
    result += QStringView(text).sliced(start);
    return result;
}

QString TextWrap(const QString &text, int maxLen)
{
    QString result;
    qsizetype start = 0;
    // p + 2 steps over CR LF. A text ending in CR LF leaves start at the end, so no empty
    // paragraph follows its last break.
    for (qsizetype p; (p = text.indexOf(lineBreak, start)) >= 0; start = p + 2)
        result += WrapParagraph(text.mid(start, p - start), maxLen) + lineBreak;
    if (start < text.size())
        result += WrapParagraph(text.mid(start), maxLen);
    return result;
}

std::optional<QString> tbGetLine(const QString &text, int n)
{
    if (n < 1)
        return std::nullopt;
    qsizetype start = 0;
    // Each pass steps over one CR LF; a text with too few breaks for line n gives nothing.
    for (int line = 1; line < n; ++line) {
        const qsizetype p = text.indexOf(lineBreak, start);
        if (p < 0)
            return std::nullopt;
        start = p + 2;
    }
    const qsizetype end = text.indexOf(lineBreak, start);
    const qsizetype length = (end < 0 ? text.size() : end) - start;
    // For n == 1 on an empty text, end is -1 and length 0, so the line is empty.
    return text.mid(start, std::min<qsizetype>(length, 256));
}

LatestDraw ParseDrawText(const QString &wrappedText)
{
    LatestDraw d;
    std::array<QString, drawTokens> drawLines;
    // Reading stops at the first line that is not there, so d.lines counts only lines present.
    for (int k = 1; k <= drawTextTokens; ++k) {
        const std::optional<QString> line = tbGetLine(wrappedText, k);
        if (!line)
            break;
        d.lines = k;
        // drawLines keeps the line before control characters are stripped, so a stray control
        // character makes its length differ from 2 and the draw not whole.
        if (k <= drawTokens)
            drawLines[size_t(k - 1)] = *line;
        const QString t = withoutControlChars(*line);
        if (k <= 6) {
            d.numbers[size_t(k - 1)] = withoutLeadingZero(t, false);
        } else if (k == 7) {
            d.extraNumber = withoutLeadingZero(t, false);
        } else if (k == 8) {
            d.superNumber = withoutLeadingZero(t, true);
        } else if (k <= 15) {
            d.spiel77[size_t(k - 9)] = withoutLeadingZero(t, true);
        } else if (k <= 21) {
            // The fifth Super 6 digit also reads " 0" and "0 " as 0.
            const bool blankZero = k == 20 && (t == u" 0" || t == u"0 ");
            d.super6[size_t(k - 16)] = blankZero ? QStringLiteral("0") : withoutLeadingZero(t, true);
        } else if (k == 22) {
            d.day = t;
        } else if (k == 23) {
            d.month = t;
        } else if (k == 24) {
            d.year = t;
        } else if (k == drawTextTokens) {
            if (t.size() == 2 && t[0] == u'0' && t[1] >= u'0' && t[1] <= u'4')
                d.status = t[1].unicode() - u'0';
        }
    }
    d.wholeDraw = d.lines >= drawTokens
                  && std::all_of(drawLines.begin(), drawLines.end(), [](const QString &t) { return t.size() == 2; });
    // Lines 1..7 the numbers and the Zusatzzahl, 8..21 the Superzahl and the
    // digits, 22..24 the date.
    const auto numbersEnd = drawLines.begin() + 7;
    const auto digitsEnd = drawLines.begin() + 21;
    // Indices 0..6 are the six numbers and the Zusatzzahl, 7..20 the fourteen digits, 21..23 the
    // date. Only the first six must differ, so a Zusatzzahl equal to one of the numbers still
    // passes.
    d.validDraw = d.wholeDraw && std::all_of(drawLines.begin(), numbersEnd, isDrawNumber)
                  && allDifferent(drawLines.begin(), drawLines.begin() + 6)
                  && std::all_of(numbersEnd, digitsEnd, isZeroAndDigit)
                  && isDrawDate(drawLines[21], drawLines[22], drawLines[23]);
    return d;
}

} // namespace zq
