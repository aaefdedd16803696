#include "analysis/check/DrawHits.h"

#include "analysis/AnalysisWindow.h"
#include "store/HistoryLayout.h"
#include "store/TextNumber.h"

#include <algorithm>

namespace zq {
namespace {

// Index of a text of one or two ASCII digits among "0".."9", "00".."99", or -1.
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

// The code of a draw number's text: none for an empty text, the short
// texts from 1 on, any other text the last.
constexpr std::uint8_t emptyCode = 0;
constexpr std::uint8_t otherCode = 111;

std::uint8_t codeOf(const QString &text)
{
    if (text.isEmpty())
        return emptyCode;
    const int i = shortIndex(text);
    return i >= 0 ? std::uint8_t(1 + i) : otherCode;
}

} // namespace

// The six draw numbers of every row of a history file's cells as codes.
struct HistoryDrawCodes {
    std::weak_ptr<const TextBlock> cells;
    // Per row, the codes of the six number columns.
    std::vector<std::array<std::uint8_t, HistoryLayout::numberCount>> rows;
};

namespace {

// The codes of cells: the ones kept when they were made of these cells, else
// made now and kept.
std::shared_ptr<const HistoryDrawCodes> codesOf(std::shared_ptr<const HistoryDrawCodes> &kept,
                                               const std::shared_ptr<const TextBlock> &cells)
{
    if (kept && kept->cells.lock() == cells)
        return kept;
    auto codes = std::make_shared<HistoryDrawCodes>();
    codes->cells = cells;
    codes->rows.resize(size_t(std::max(cells->rows, 0)));
    for (int r = 0; r < cells->rows; ++r)
        for (int k = 1; k <= HistoryLayout::numberCount; ++k) {
            const int c = HistoryLayout::numberColumn(k);
            codes->rows[size_t(r)][size_t(k - 1)] = c < cells->cols ? codeOf(cells->at(r, c)) : emptyCode;
        }
    kept = codes;
    return codes;
}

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

DrawHitIndex::DrawHitIndex(AnalysisWindow &w)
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
        if (const std::uint8_t code = codeOf(text); code != otherCode) {
            byCode_[code] |= bit;
            continue;
        }
        auto same = std::find_if(other_.begin(), other_.end(), [&text](const auto &e) { return e.first == text; });
        if (same != other_.end())
            same->second |= bit;
        else
            other_.emplace_back(text, bit);
    }
    cells_ = w.history.sharedCells();
    if (cells_)
        codes_ = codesOf(w.historyCodes, cells_);
}

DrawHitIndex::Mask DrawHitIndex::slotsHolding(const QString &text) const
{
    if (const std::uint8_t code = codeOf(text); code != otherCode)
        return byCode_[code];
    for (const auto &[slotText, holding] : other_)
        if (slotText == text)
            return holding;
    return 0;
}

int DrawHitIndex::bitCount(Mask m)
{
    // The set bits, added up in ever wider fields; the build targets no
    // processor with a counting instruction of its own.
    m -= (m >> 1) & 0x5555555555555555u;
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((m * 0x0101010101010101u) >> 56);
}

int DrawHitIndex::countMask(Mask hits)
{
    last_ = hits;
    counted_ = true;
    return bitCount(hits);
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

void DrawHitIndex::countRows(AnalysisWindow &w, int first, int n, int *counts)
{
    const GridModel &g = w.history;
    const int lastCol = g.cols() - 1;
    if (wide_) {
        for (int i = 0; i < n; ++i) {
            for (int k = 1; k <= HistoryLayout::numberCount; ++k)
                w.check.draw.numbers[size_t(k - 1)].setText(
                    g.textRef(first + i, std::min(HistoryLayout::numberColumn(k), lastCol)));
            CountDrawHits(w);
            counts[i] = int(numericValue(w.check.draw.hitCount.text()));
        }
        return;
    }
    if (n <= 0)
        return;
    const bool coded = lastCol >= HistoryLayout::lastNumberColumn() && codes_ && g.sharedCells() == cells_;
    Mask hits = 0;
    for (int i = 0; i < n; ++i) {
        const int r = first + i;
        hits = 0;
        if (const int kept = coded ? g.sharedRow(r) : -1; kept >= 0) {
            const auto &codes = codes_->rows[size_t(kept)];
            for (int k = 1; k <= HistoryLayout::numberCount; ++k) {
                const std::uint8_t code = codes[size_t(k - 1)];
                hits |= code == otherCode ? slotsHolding(g.textRef(r, HistoryLayout::numberColumn(k))) : byCode_[code];
            }
        } else {
            for (int k = 1; k <= HistoryLayout::numberCount; ++k)
                hits |= slotsHolding(g.textRef(r, std::min(HistoryLayout::numberColumn(k), lastCol)));
        }
        counts[i] = bitCount(hits);
    }
    last_ = hits;
    counted_ = true;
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
