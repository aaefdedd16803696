#include "maintenance/core/online/DrawText.h"

namespace zq {
namespace {

const QString lineBreak = QStringLiteral("\r\n");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0);
}

// "01".."09" lose the zero; "00" stays in a number field, or becomes "0" in
// a digit field.
QString withoutLeadingZero(const QString &t, bool digit)
{
    if (t.size() == 2 && t[0] == u'0' && t[1] >= u'0' && t[1] <= u'9')
        return t[1] == u'0' && !digit ? t : t.right(1);
    return t;
}

} // namespace

QString withoutControlChars(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return text;
}

QString TrimTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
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
    for (int line = 1; line < n; ++line) {
        const qsizetype p = text.indexOf(lineBreak, start);
        if (p < 0)
            return std::nullopt;
        start = p + 2;
    }
    const qsizetype end = text.indexOf(lineBreak, start);
    const qsizetype length = (end < 0 ? text.size() : end) - start;
    return text.mid(start, std::min<qsizetype>(length, 256));
}

LatestDraw ParseDrawText(const QString &wrappedText)
{
    LatestDraw d;
    for (int k = 1; k <= drawTextTokens; ++k) {
        const std::optional<QString> line = tbGetLine(wrappedText, k);
        if (!line)
            break;
        d.lines = k;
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
    return d;
}

} // namespace zq
