// Random operations on a grid reset to kept cells: a row that says it still
// holds a row of the kept cells shows exactly that row with default formats,
// and a reset to the kept cells gives what a plain reset to a copy of them
// gives, whatever was done to the grid in between.

#include "QtPrinters.h"
#include "store/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace zq;

namespace {

// Wraps a text in double quotes, so an empty text still shows as "" in a failure message.
std::string str(const QString &s) { return '"' + s.toStdString() + '"'; }

// Writes every format field, with the alignment as its number, so a message shows which field
// differs.
std::string str(const CellFormat &f)
{
    std::ostringstream out;
    out << "{back " << f.back << ", fore " << f.fore << ", align " << int(f.align) << ", font " << f.fontSize
        << ", bold " << f.bold << "}";
    return out.str();
}

// Shared digit texts, a date, a word, and the empty text: writes often hit
// the text a kept cell already holds.
const std::array<QString, 8> texts = {QString(),           QStringLiteral("07"),
                                      QStringLiteral("1"), QStringLiteral("12"),
                                      QStringLiteral("x"), QStringLiteral("3.1.2001"),
                                      QStringLiteral("Z1"), QStringLiteral("49")};

// Splits the clip text into a block of the given row and column counts and hands it out as a
// shared const block, so that one block can be passed to resetTo again and again.
std::shared_ptr<const TextBlock> keptBlock(const char *clip, int rows, int cols)
{
    return std::make_shared<const TextBlock>(splitClipText(QString::fromLatin1(clip), rows, cols));
}

// Three presets; only the second is bold, with the given back colour, so lists A and B differ only
// in that colour. Its text "12" is also one of the random texts.
std::shared_ptr<const CellPresets> presetList(std::int32_t back)
{
    CellFormat f;
    f.back = back;
    f.bold = true;
    return std::make_shared<const CellPresets>(
        CellPresets{{QStringLiteral("0"), CellFormat{}}, {QStringLiteral("6"), f}, {QStringLiteral("12"), CellFormat{}}});
}

// Every random choice of a run comes from one generator seeded by the caller, so a failing seed
// replays the same operations.
class Step {
public:
    explicit Step(unsigned seed) : gen_(seed) {}
    // below(n) takes the value modulo n, giving 0..n-1, and gives 0 for n <= 0. between is
    // inclusive: between(-1, 4) is -1 + below(6), which is -1..4.
    int below(int n) { return n > 0 ? int(gen_() % unsigned(n)) : 0; }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool oneIn(int n) { return below(n) == 0; }
    const QString &text() { return texts[size_t(below(int(texts.size())))]; }
    // One format in four is the default; otherwise each field is drawn from a small set, so equal
    // formats come up often.
    CellFormat format()
    {
        CellFormat f;
        if (oneIn(4))
            return f;
        f.back = std::array{-1, 0xFF, 0xFFFFFF}[size_t(below(3))];
        f.fore = std::array{-1, 0x00FF00}[size_t(below(2))];
        f.align = CellAlign(below(4));
        f.fontSize = std::array{0.f, 8.f, 11.f}[size_t(below(3))];
        f.bold = oneIn(2);
        return f;
    }
    // One to three rows joined by '\r', each with one to three cells joined by tabs, so rows can
    // differ in length, e.g. "07\t1\rx".
    QString clipText()
    {
        QString clip;
        const int rows = between(1, 3);
        for (int r = 0; r < rows; ++r) {
            if (r > 0)
                clip += QLatin1Char('\r');
            const int cols = between(1, 3);
            for (int c = 0; c < cols; ++c) {
                if (c > 0)
                    clip += QLatin1Char('\t');
                clip += text();
            }
        }
        return clip;
    }
    // A row or column index, now and then just outside the grid.
    int index(int count) { return between(-1, count); }

private:
    std::mt19937 gen_;
};

// Every row that holds a row of the kept cells shows it: its texts, empty
// beyond the kept columns, default formats.
std::optional<std::string> keptRowsHold(const GridModel &g, int &keptRowsSeen)
{
    for (int r = 0; r < g.rows(); ++r) {
        // A negative result means the row holds no kept row; such rows have nothing to check.
        const int source = g.sharedRow(r);
        if (source < 0)
            continue;
        // Counted so the test can show that the checks saw kept rows at all.
        ++keptRowsSeen;
        const auto &block = g.sharedCells();
        // A row that claims a kept row while there is no block, or one past the block's last row,
        // is a failure in itself.
        if (!block || source >= block->rows)
            return "row " + std::to_string(r) + " holds kept row " + std::to_string(source) + " that does not exist";
        for (int c = 0; c < g.cols(); ++c) {
            // Columns past the block must be empty: with 8 columns and the 5-column block, columns
            // 5..7.
            const QString expected = c < block->cols ? block->at(source, c) : QString();
            const std::string at = "row " + std::to_string(r) + " (kept row " + std::to_string(source) + "), col " +
                                   std::to_string(c) + ": ";
            if (g.text(r, c) != expected)
                return at + "text " + str(g.text(r, c)) + ", kept " + str(expected);
            // A kept row may carry no format at all; a preset's format, for instance, must already
            // have cleared the row's kept mark.
            if (!(g.format(r, c) == CellFormat{}))
                return at + "format " + str(g.format(r, c));
        }
    }
    return std::nullopt;
}

// After a reset to kept cells: the grid is what a grid of the same counts
// shows after a plain reset to a copy of the cells, and holds every kept row.
std::optional<std::string> equalsPlainReset(const GridModel &g, const TextBlock &block, int rowsBefore,
                                            int colsBefore)
{
    // The reset is expected never to shrink the grid: a 3x8 grid reset to the 8x5 block should
    // become 8x8.
    const int rows = std::max(rowsBefore, block.rows), cols = std::max(colsBefore, block.cols);
    if (g.rows() != rows || g.cols() != cols)
        return "counts " + std::to_string(g.rows()) + "x" + std::to_string(g.cols()) + ", expected " +
               std::to_string(rows) + "x" + std::to_string(cols);
    // The reference grid starts at those counts, so its plain reset shows exactly the cells the
    // shared reset should show.
    GridModel fresh(rows, cols);
    // TextBlock(block) passes a copy, so this reset takes the plain path and not the shared one.
    fresh.resetTo(TextBlock(block));
    if (fresh.rows() != rows || fresh.cols() != cols)
        return std::string("a plain reset changed the counts");
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string at = "cell " + std::to_string(r) + "/" + std::to_string(c) + ": ";
            if (g.text(r, c) != fresh.text(r, c))
                return at + "text " + str(g.text(r, c)) + ", plain reset " + str(fresh.text(r, c));
            if (!(g.format(r, c) == fresh.format(r, c)))
                return at + "format " + str(g.format(r, c)) + ", plain reset " + str(fresh.format(r, c));
        }
        // Rows 0..block.rows-1 must each hold their own kept row again; every row below must hold
        // none.
        const int kept = r < block.rows ? r : -1;
        if (g.sharedRow(r) != kept)
            return "row " + std::to_string(r) + " holds kept row " + std::to_string(g.sharedRow(r)) + ", expected " +
                   std::to_string(kept);
    }
    return std::nullopt;
}

// Totals for one seed's run, which the test checks to show the checks had material.
struct Coverage {
    int keptRowsSeen = 0;
    int sharedResets = 0;
};

// The grid starts reset to the kept block. Each step applies one random operation, records it in
// op for the message, and then checks the kept rows, plus the whole grid after a shared reset.
void runSteps(unsigned seed, int steps, Coverage &run)
{
    Step rnd(seed);
    // An 8 by 5 block whose cells repeat many of the random texts, so random writes often put back
    // the text a kept cell already holds.
    const auto kept = keptBlock("Datum\tZ1\tZ2\tZ3\tZ4\r"
                                "3.1.2001\t07\t12\t1\t49\r"
                                "6.1.2001\t12\t07\t33\t\r"
                                "10.1.2001\t1\t2\t3\t4\r"
                                "13.1.2001\t07\t12\t1\t49\r"
                                "17.1.2001\t\t\t\t\r"
                                "20.1.2001\t9\t8\t7\t6\r"
                                "24.1.2001\t07\tx\t12\t1",
                                8, 5);
    // A second, 5 by 3 block; its last row ends in an empty cell.
    const auto narrow = keptBlock("H\tA\tB\r1\t07\t12\r2\t12\t07\r3\tx\t1\r4\t49\t", 5, 3);
    const auto presetsA = presetList(0xFF), presetsB = presetList(0xFF00);

    // One row fewer than the block's columns, so the first reset has to grow both counts.
    GridModel g(1, 4);
    g.resetTo(kept);
    for (int step = 0; step < steps; ++step) {
        std::ostringstream op;
        // The shared reset cases only choose the block here; the reset itself runs after the
        // switch, where it is counted and then checked.
        const std::shared_ptr<const TextBlock> *sharedReset = nullptr;
        // Taken before the step, since the expected counts after a reset depend on the counts
        // before it.
        const int rowsBefore = g.rows(), colsBefore = g.cols();
        // r and c may be -1 or one past the end, so calls outside the grid are also made.
        const int r = rnd.index(g.rows()), c = rnd.index(g.cols());
        // Cases that share a body are drawn twice as often as the others.
        switch (rnd.below(22)) {
        case 0:
        case 1: {
            const QString t = rnd.text();
            op << "setText(" << r << ", " << c << ", " << str(t) << ")";
            g.setText(r, c, t);
            break;
        }
        case 2: {
            op << "setText(" << r << ", " << c << ", its own text)";
            // Writing a cell's own text back; keptRowsHold then checks that the row still shows
            // its kept text if it still counts as kept.
            g.setText(r, c, g.text(r, c));
            break;
        }
        case 3:
        case 4: {
            const CellFormat f = rnd.format();
            op << "setFormat(" << r << ", " << c << ", " << str(f) << ")";
            g.setFormat(r, c, f);
            break;
        }
        case 5: {
            const int which = rnd.below(5);
            const CellFormat f = rnd.format();
            op << std::array{"setBack", "setFore", "setAlign", "setFontSize", "setBold"}[size_t(which)] << "(" << r
               << ", " << c << ", from " << str(f) << ")";
            if (which == 0)
                g.setBack(r, c, f.back);
            else if (which == 1)
                g.setFore(r, c, f.fore);
            else if (which == 2)
                g.setAlign(r, c, f.align);
            else if (which == 3)
                g.setFontSize(r, c, f.fontSize);
            else
                g.setBold(r, c, f.bold);
            break;
        }
        case 6: {
            // Drawn with below, so both corners lie inside the grid, in either order.
            const int r1 = rnd.below(g.rows()), c1 = rnd.below(g.cols());
            const int r2 = rnd.below(g.rows()), c2 = rnd.below(g.cols());
            const QString clip = rnd.clipText();
            op << "setClip over " << r1 << "/" << c1 << ".." << r2 << "/" << c2 << " of " << str(clip);
            g.setRow(r1);
            g.setCol(c1);
            g.setRowSel(r2);
            g.setColSel(c2);
            g.setClip(clip);
            break;
        }
        case 7: {
            // Rows are inserted only while the grid has fewer than 16, and otherwise a count of 0
            // is passed, which keeps the grid from growing without end.
            const int count = g.rows() < 16 ? rnd.between(1, 3) : 0;
            op << "insertRows(" << r << ", " << count << ")";
            g.insertRows(r, count);
            break;
        }
        case 8:
            op << "removeRow(" << r << ")";
            g.removeRow(r);
            break;
        case 9:
        case 10: {
            const int to = rnd.below(g.rows());
            op << "moveRow(" << r << ", " << to << ")";
            g.moveRow(r, to);
            break;
        }
        case 11: {
            const int n = std::clamp(g.rows() + rnd.between(-6, 6), 1, 18);
            op << "setRows(" << n << ") from " << g.rows();
            g.setRows(n);
            break;
        }
        case 12: {
            const int n = std::clamp(g.cols() + rnd.between(-2, 2), 1, 8);
            op << "setCols(" << n << ") from " << g.cols();
            g.setCols(n);
            break;
        }
        case 13:
            // Clearing empties every cell, so it runs only one time in four of this case, leaving
            // kept rows for the checks.
            if (rnd.oneIn(4)) {
                op << "clear()";
                g.clear();
            } else {
                op << "nothing";
            }
            break;
        case 14: {
            const bool a = rnd.oneIn(2);
            op << "usePresets(" << c << ", " << (a ? "A" : "B") << ")";
            g.usePresets(c, a ? presetsA : presetsB);
            break;
        }
        case 15:
        case 16: {
            // The lists have three entries, 0..2, so -1 and 3 name no preset.
            const int index = rnd.between(-1, 3);
            op << "setPreset(" << r << ", " << index << ")";
            g.setPreset(r, index);
            break;
        }
        case 17: {
            // One to six entries starting at row r, which may run past the last row.
            std::vector<int> indexes(size_t(rnd.between(1, 6)));
            for (int &i : indexes)
                i = rnd.between(-1, 3);
            op << "setPresets(" << r << ", {";
            for (int i : indexes)
                op << i << ",";
            op << "})";
            g.setPresets(r, indexes);
            break;
        }
        case 18:
        case 19:
            op << "resetTo(kept cells)";
            // Keeps a pointer to the shared pointer, so the reset and the check below both use the
            // very block object.
            sharedReset = &kept;
            break;
        case 20:
            op << "resetTo(other kept cells)";
            sharedReset = &narrow;
            break;
        case 21: {
            const int which = rnd.below(3);
            if (which == 0) {
                op << "resetTo(a plain copy of the kept cells)";
                g.resetTo(TextBlock(*kept));
            } else if (which == 1) {
                const QString clip = rnd.clipText();
                op << "resetTo(plain " << str(clip) << ")";
                // A plain block split to 3 by 3 from random clip text.
                g.resetTo(splitClipText(clip, 3, 3));
            } else {
                op << "resetTo(no shared cells)";
                g.resetTo(std::shared_ptr<const TextBlock>());
            }
            break;
        }
        }
        if (sharedReset) {
            g.resetTo(*sharedReset);
            ++run.sharedResets;
        }
        // keptRowsHold runs after every step; the full comparison only after a shared reset, and
        // only if the first check found nothing.
        std::optional<std::string> fault = keptRowsHold(g, run.keptRowsSeen);
        if (!fault && sharedReset)
            fault = equalsPlainReset(g, **sharedReset, rowsBefore, colsBefore);
        // FAIL only returns from runSteps; the message gives seed, step and operation so the run
        // can be replayed.
        if (fault)
            FAIL() << "seed " << seed << ", step " << step << ", " << op.str() << ": " << *fault;
    }
}

} // namespace

TEST(GridKeptRows, RandomOperationsKeepOnlyRowsThatStillHoldTheKeptCells)
{
    // Three seeds of 2000 steps each; the counters start again for each seed.
    for (const unsigned seed : {1u, 2u, 3u}) {
        Coverage run;
        runSteps(seed, 2000, run);
        // Needed because the FAIL in runSteps ended only that function, not the test.
        if (HasFatalFailure())
            return;
        // The checks had kept rows to look at.
        EXPECT_GT(run.sharedResets, 100) << "seed " << seed;
        // Two thousand steps of about five rows each would give some 10000 row visits; 4000 shows
        // that kept rows survived between resets.
        EXPECT_GT(run.keptRowsSeen, 4000) << "seed " << seed;
    }
}
