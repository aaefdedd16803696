#pragma once
// The hits of one draw: which slots hold, as exact text, one of the six
// drawn numbers of the window's draw fields.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zq {

class AnalysisWindow;
struct HistoryDrawCodes;
struct TextBlock;

// Sets the hit flag of every slot (the filter windows: every test field)
// whose text equals one of the six draw numbers to "1" and empties the
// others, then writes the number of set flags as plain decimal into the hit
// count ("0" when none). An empty slot never hits, not even an empty draw
// number (a row without a draw). Changes
// no slot.
void CountDrawHits(AnalysisWindow &w);

// A hit count as plain decimal text, 0..64.
const QString &hitCountText(int count);

// CountDrawHits for a run over many draws while the slots stay as they are:
// the slots holding each text are looked up once, so a draw costs six
// look-ups; a history row that still holds the kept cells of its file is
// counted from codes of its numbers, made once per file. count() writes the
// hit count at once; the hit flags follow on writeFlags(), which leaves them
// as CountDrawHits would have for the last draw counted.
class DrawHitIndex {
public:
    // Reads the window's slots; they must not change while the index is used.
    // Makes the codes of the window's kept history file when it has none yet.
    explicit DrawHitIndex(AnalysisWindow &w);

    // The hits of the draw in the window's draw fields; returns the count.
    int count(AnalysisWindow &w);
    // The hits of the draws in rows first..first+n-1 of the window's history
    // grid into counts; writes nothing else.
    void countRows(AnalysisWindow &w, int first, int n, int *counts);
    // The hit flags of the last draw counted; nothing before the first.
    void writeFlags(AnalysisWindow &w) const;

private:
    using Mask = std::uint64_t;
    // Hidden from other libraries, so that the scan's loop can inline them.
    [[gnu::visibility("hidden")]] Mask slotsHolding(const QString &text) const;
    [[gnu::visibility("hidden")]] int countMask(Mask hits);
    [[gnu::visibility("hidden")]] static int bitCount(Mask m);

    // Slots holding each code: none for an empty text, then "0".."9", then
    // "00".."99"; the last code stands for any other text, found beside.
    std::array<Mask, 112> byCode_{};
    std::vector<std::pair<QString, Mask>> other_;
    // The codes of the history cells the grid was last read from, while
    // rows of the grid still hold them.
    std::shared_ptr<const TextBlock> cells_;
    std::shared_ptr<const HistoryDrawCodes> codes_;
    Mask last_ = 0;
    bool counted_ = false;
    // More flags than the mask holds: every draw counted by CountDrawHits.
    bool wide_ = false;
};

} // namespace zq
