#include "analysis/check/DrawHits.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

#include <algorithm>

namespace zq {
namespace {

// Index of a text of one or two ASCII digits in DrawHitIndex's table, or -1.
inline int shortIndex(const QString &text)
{
    const qsizetype n = text.size();
    if (n < 1 || n > 2)
        return -1;
    const char16_t a = text[0].unicode();
    if (a < u'0' || a > u'9')
        return -1;
    if (n == 1)
        return int(a - u'0');
    const char16_t b = text[1].unicode();
    if (b < u'0' || b > u'9')
        return -1;
    return 10 + int(a - u'0') * 10 + int(b - u'0');
}

// The hit counts a draw can have, as plain decimal: constant texts, which
// cost no reference counting when copied into the fields and cells.
constexpr std::array<char16_t, 10 + 2 * 55> countChars = [] {
    std::array<char16_t, 10 + 2 * 55> t{};
    for (int i = 0; i < 10; ++i)
        t[size_t(i)] = char16_t(u'0' + i);
    for (int i = 10; i < 65; ++i) {
        t[size_t(10 + 2 * (i - 10))] = char16_t(u'0' + i / 10);
        t[size_t(11 + 2 * (i - 10))] = char16_t(u'0' + i % 10);
    }
    return t;
}();

} // namespace

const QString &hitCountText(int count)
{
    static const std::array<QString, 65> texts = [] {
        std::array<QString, 65> t;
        const QChar *chars = reinterpret_cast<const QChar *>(countChars.data());
        for (int i = 0; i < 10; ++i)
            t[size_t(i)] = QString::fromRawData(chars + i, 1);
        for (int i = 10; i < 65; ++i)
            t[size_t(i)] = QString::fromRawData(chars + 10 + 2 * (i - 10), 2);
        return t;
    }();
    return texts[size_t(std::clamp(count, 0, 64))];
}

void CountDrawHits(AnalysisWindow &w)
{
    const size_t n = std::min(w.entry.numberGroup.size(), w.check.draw.hitFlags.size());
    const QString hit = QStringLiteral("1");
    std::int64_t count = 0;
    for (size_t s = 0; s < w.check.draw.hitFlags.size(); ++s) {
        bool flagged = false;
        // An empty drawn-number cell never counts as a hit, so neither does
        // an empty slot.
        if (s < n && !w.entry.numberGroup[s]->text().isEmpty()) {
            const QString &text = w.entry.numberGroup[s]->text();
            flagged = std::any_of(w.check.draw.numbers.begin(), w.check.draw.numbers.end(),
                                  [&text](const Field &d) { return d.text() == text; });
        }
        w.check.draw.hitFlags[s]->setText(flagged ? hit : QString());
        count += flagged ? 1 : 0;
    }
    w.check.draw.hitCount.setText(plainDecimal(count));
}

DrawHitIndex::DrawHitIndex(const AnalysisWindow &w)
{
    const size_t flags = w.check.draw.hitFlags.size();
    if (flags > 64) {
        wide_ = true;
        return;
    }
    const size_t n = std::min(w.entry.numberGroup.size(), flags);
    for (size_t s = 0; s < n; ++s) {
        const QString &text = w.entry.numberGroup[s]->text();
        // An empty slot never hits.
        if (text.isEmpty())
            continue;
        const Mask bit = Mask(1) << s;
        if (const int i = shortIndex(text); i >= 0) {
            short_[size_t(i)] |= bit;
            continue;
        }
        auto same = std::find_if(other_.begin(), other_.end(), [&text](const auto &e) { return e.first == text; });
        if (same != other_.end())
            same->second |= bit;
        else
            other_.emplace_back(text, bit);
    }
}

DrawHitIndex::Mask DrawHitIndex::slotsHolding(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    if (const int i = shortIndex(text); i >= 0)
        return short_[size_t(i)];
    for (const auto &[slotText, holding] : other_)
        if (slotText == text)
            return holding;
    return 0;
}

int DrawHitIndex::countMask(Mask hits)
{
    last_ = hits;
    counted_ = true;
    int n = 0;
    for (; hits; hits &= hits - 1)
        ++n;
    return n;
}

int DrawHitIndex::count(AnalysisWindow &w)
{
    if (wide_) {
        CountDrawHits(w);
        return int(numericValue(w.check.draw.hitCount.text()));
    }
    Mask hits = 0;
    for (const Field &d : w.check.draw.numbers)
        hits |= slotsHolding(d.text());
    const int n = countMask(hits);
    w.check.draw.hitCount.setText(hitCountText(n));
    return n;
}

int DrawHitIndex::countRow(AnalysisWindow &w, int r)
{
    const GridModel &g = w.history;
    const int lastCol = g.cols() - 1;
    if (wide_) {
        for (int k = 1; k <= 6; ++k)
            w.check.draw.numbers[size_t(k - 1)].setText(g.textRef(r, std::min(k, lastCol)));
        CountDrawHits(w);
        return int(numericValue(w.check.draw.hitCount.text()));
    }
    Mask hits = 0;
    for (int k = 1; k <= 6; ++k)
        hits |= slotsHolding(g.textRef(r, std::min(k, lastCol)));
    return countMask(hits);
}

void DrawHitIndex::writeFlags(AnalysisWindow &w) const
{
    if (wide_ || !counted_)
        return;
    const QString hit = QStringLiteral("1");
    for (size_t s = 0; s < w.check.draw.hitFlags.size(); ++s)
        w.check.draw.hitFlags[s]->setText((last_ >> s) & 1 ? hit : QString());
}

} // namespace zq
