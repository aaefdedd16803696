// Row storage of the grid: rows cut off and grown again come back blank at
// the grid's current width, formats exist only where one was set, shared
// digit texts behave like any other text, and a cursor that does not move
// sends no notice. Cells kept to be put into a grid again and again: a reset
// to them gives what a plain reset gives whatever changed in between, and
// the grid knows which rows still hold them. A preset cell reads, saves and
// moves like a cell holding its text and format.

#include "QtPrinters.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

using namespace zq;

namespace {

// Every field differs from the default, so a cell that loses any part of its format shows.
CellFormat marked()
{
    CellFormat f;
    f.back = 0x0000FF;
    f.fore = 0xFFFFFF;
    f.align = CellAlign::Centre;
    f.fontSize = 11;
    f.bold = true;
    return f;
}

// Each cell gets a text of its own, "row/col", and the marked format.
void fill(GridModel &g)
{
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            g.setText(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
            g.setFormat(r, c, marked());
        }
}

// Every cell of rows from..rows()-1 is empty with the default format.
void expectBlankFrom(const GridModel &g, int from)
{
    for (int r = from; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            EXPECT_TRUE(g.text(r, c).isEmpty()) << r << "/" << c;
            EXPECT_EQ(g.format(r, c), CellFormat{}) << r << "/" << c;
        }
}

TEST(GridRowStorage, RowsCutAndGrownAgainAreBlankAtTheCurrentWidth)
{
    struct Case {
        const char *name;
        int cutTo;
        int colsBetween; // 0: unchanged
        int growTo;
    };
    const Case cases[] = {
        {"same width", 1, 0, 12},
        {"narrower", 2, 3, 12},
        {"wider", 1, 9, 12},
        {"grown past the old size", 1, 0, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel g(10, 6);
        fill(g);
        // Cut first, then optionally change the width, then grow: the regrown rows must take the
        // width current at that moment.
        g.setRows(c.cutTo);
        if (c.colsBetween)
            g.setCols(c.colsBetween);
        g.setRows(c.growTo);
        ASSERT_EQ(g.rows(), c.growTo);
        // Every row from cutTo on held text and formats before the cut and must now be blank.
        expectBlankFrom(g, c.cutTo);
        // The rows kept keep their cells.
        EXPECT_EQ(g.text(0, 1), QStringLiteral("0/1"));
        EXPECT_EQ(g.format(0, 1), marked());
        // Every cell of a grown row takes texts and formats.
        const int last = g.rows() - 1, lastCol = g.cols() - 1;
        g.setText(last, lastCol, QStringLiteral("x"));
        g.setFormat(last, lastCol, marked());
        EXPECT_EQ(g.text(last, lastCol), QStringLiteral("x"));
        EXPECT_EQ(g.format(last, lastCol), marked());
    }
}

TEST(GridRowStorage, InsertedRowsAfterACutAreBlank)
{
    GridModel g(8, 4);
    fill(g);
    g.setRows(2);
    // Three blank rows go in at row 1 of the two left, so old row 1 ends up at row 4 and keeps its
    // text "1/2".
    g.insertRows(1, 3);
    ASSERT_EQ(g.rows(), 5);
    for (int r : {1, 2, 3})
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(g.text(r, c).isEmpty()) << r << "/" << c;
            EXPECT_EQ(g.format(r, c), CellFormat{}) << r << "/" << c;
        }
    EXPECT_EQ(g.text(4, 2), QStringLiteral("1/2"));
}

TEST(GridRowStorage, FormatsOnlyWhereSetAndThroughWidthChanges)
{
    GridModel g(3, 4);
    const quint64 before = g.revision();
    g.setFormat(1, 2, CellFormat{});
    // revision counts changes; storing the default where no format was set is not one.
    EXPECT_EQ(g.revision(), before) << "a default format on a plain row is no change";

    g.setFormat(1, 2, marked());
    EXPECT_GT(g.revision(), before);
    // Widening keeps the format already set and gives the new cells the default.
    g.setCols(8);
    EXPECT_EQ(g.format(1, 2), marked());
    EXPECT_EQ(g.format(1, 7), CellFormat{});
    g.setFormat(1, 7, marked());
    EXPECT_EQ(g.format(1, 7), marked());
    EXPECT_EQ(g.format(2, 7), CellFormat{});
    g.setBold(2, 7, true);
    EXPECT_TRUE(g.format(2, 7).bold);

    // Row 1 moves to 2 and row 2 moves up to 1, so the bold set at (2, 7) is expected at (1, 7).
    g.moveRow(1, 2);
    EXPECT_EQ(g.format(2, 2), marked()) << "the format moves with its row";
    EXPECT_EQ(g.format(1, 7).bold, true);

    g.clear();
    expectBlankFrom(g, 0);
}

TEST(GridRowStorage, ReadingAgainAfterACutGivesTheSameGrid)
{
    // Two reads of the same file, the second into a grid cut to its header
    // that held formats and longer texts before: cell for cell the same.
    QByteArray bytes = "4,3;Kopf\tZ-1\tZ-2\r01.01.2000\t7\t49\r02.01.2000\t\t07\r03.01.2000\t100\tx";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.dat"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    GridModel fresh(1, 3);
    ASSERT_EQ(FlexGrid_Read(path, fresh), ReadStatus::Read);
    GridModel reused(9, 3);
    fill(reused);
    // The reused grid held nine rows of texts and formats before being cut to one.
    reused.setRows(1);
    ASSERT_EQ(FlexGrid_Read(path, reused), ReadStatus::Read);
    ASSERT_EQ(reused.rows(), fresh.rows());
    for (int r = 0; r < fresh.rows(); ++r)
        for (int c = 0; c < fresh.cols(); ++c) {
            EXPECT_EQ(reused.text(r, c), fresh.text(r, c)) << r << "/" << c;
            // The formats fill() set on the reused grid must not come back with the rows the read
            // grows.
            EXPECT_EQ(reused.format(r, c), CellFormat{}) << r << "/" << c;
        }
    EXPECT_EQ(fresh.text(1, 1), QStringLiteral("7"));
    // "07" keeps its leading zero and stays distinct from "7".
    EXPECT_EQ(fresh.text(2, 2), QStringLiteral("07"));
    EXPECT_TRUE(fresh.text(2, 1).isEmpty());
    EXPECT_EQ(fresh.text(3, 1), QStringLiteral("100"));
}

TEST(GridRowStorage, SharedDigitTextsAreIndependentCopies)
{
    GridModel g(3, 2);
    g.setRow(0);
    g.setCol(0);
    g.setRowSel(2);
    g.setColSel(1);
    // Fills the 3 by 2 block with the same two texts in every row.
    g.setClip(QStringLiteral("7\t07\r7\t07\r7\t07"));
    QString copy = g.text(1, 0);
    // Changing the copy must leave every cell of the grid as it was.
    copy[0] = QLatin1Char('8');
    copy += QLatin1Char('!');
    EXPECT_EQ(copy, QStringLiteral("8!"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g.text(r, 0), QStringLiteral("7"));
        EXPECT_EQ(g.text(r, 1), QStringLiteral("07"));
    }
    EXPECT_EQ(g.text(2, 1).toInt(), 7);
    // Copied, the text "07" has a zero character right after its last character; a cell outside
    // the grid gives an empty text.
    EXPECT_EQ(QString(g.textRef(2, 1)).utf16()[2], 0) << "terminated where a caller needs it";
    EXPECT_TRUE(g.textRef(5, 5).isEmpty());
}

TEST(GridRowStorage, CursorThatDoesNotMoveSendsNoNotice)
{
    GridModel g(5, 5);
    g.setRow(2);
    g.setCol(3);
    // The spy starts after the cursor is placed, so only later changes count.
    QSignalSpy spy(&g, &GridModel::cursorChanged);
    g.setRow(2);
    g.setCol(3);
    EXPECT_EQ(spy.count(), 0);
    g.setRowSel(4);
    g.setRow(2); // collapses the selection: a change
    EXPECT_EQ(g.rowSel(), 2);
    g.setColSel(0);
    g.setCol(3);
    EXPECT_EQ(g.colSel(), 3);
    g.setRow(3);
    // The five notices come from setRowSel(4), setRow(2), setColSel(0), setCol(3) and setRow(3);
    // the two repeats sent none.
    EXPECT_EQ(spy.count(), 5);
}

TEST(GridRowStorage, ABatchTellsItsChangesOnceWhenTheLastOneCloses)
{
    GridModel g(5, 5);
    QSignalSpy changed(&g, &GridModel::changed);
    QSignalSpy cursor(&g, &GridModel::cursorChanged);
    {
        // Two nested batches: nothing may be sent until the outer one closes.
        GridModel::Batch outer(g);
        {
            GridModel::Batch inner(g);
            g.setText(1, 1, QStringLiteral("a"));
            g.setBack(2, 2, 0xFF);
            g.setRow(3);
        }
        // Inserting a row at 1 moves the text "a" from row 1 to row 2.
        g.insertRows(1, 1);
        EXPECT_EQ(changed.count() + cursor.count(), 0) << "nothing while a batch is open";
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cursor.count(), 1);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("a"));
    {
        GridModel::Batch unchanged(g);
        g.setText(2, 1, QStringLiteral("a"));
    }
    EXPECT_EQ(changed.count(), 1) << "a batch without a change tells nothing";
}

// Every text and format of a grid, with its counts.
QStringList contents(const GridModel &g)
{
    // The counts come first, then each cell's text followed by "*" and its back colour when its
    // format is not the default.
    QStringList out{QStringLiteral("%1x%2").arg(g.rows()).arg(g.cols())};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            const CellFormat f = g.format(r, c);
            out << g.text(r, c) + (f == CellFormat{} ? QString() : QStringLiteral("*%1").arg(f.back));
        }
    return out;
}

// A header, short numbers with and without a leading zero, an empty cell,
// longer texts.
std::shared_ptr<const TextBlock> historyBlock(const char *text = "H\tA\tB\tC\r1\t07\t\t100\r2\t7\tx\t49\r3\t\t5\t6",
                                              int rows = 4)
{
    // The block always has four columns; the row count is given with the text.
    return std::make_shared<const TextBlock>(splitClipText(QString::fromLatin1(text), rows, 4));
}

std::shared_ptr<const CellPresets> presets()
{
    // Preset 0 is "0" with the default format, preset 1 is "6" with the marked format.
    auto p = std::make_shared<CellPresets>();
    p->push_back({QStringLiteral("0"), CellFormat{}});
    p->push_back({QStringLiteral("6"), marked()});
    return p;
}

struct Change {
    const char *name;
    std::function<void(GridModel &)> apply;
};

// Each change is applied both to a grid reset to the shared block and to one reset to a plain copy
// of it.
const Change changes[] = {
    {"nothing", [](GridModel &) {}},
    {"a text", [](GridModel &g) { g.setText(2, 1, QStringLiteral("8")); }},
    {"a text and back",
     [](GridModel &g) {
         g.setText(2, 1, QStringLiteral("8"));
         g.setText(2, 1, QStringLiteral("7"));
     }},
    {"a colour", [](GridModel &g) { g.setBack(1, 2, 0xFF00); }},
    {"a format", [](GridModel &g) { g.setFormat(3, 0, marked()); }},
    {"a clip",
     [](GridModel &g) {
         g.setRow(1);
         g.setCol(1);
         g.setRowSel(2);
         g.setColSel(2);
         g.setClip(QStringLiteral("a\tb\rc\td"));
     }},
    {"cleared", [](GridModel &g) { g.clear(); }},
    {"a row moved", [](GridModel &g) { g.moveRow(1, 3); }},
    {"a row moved and back",
     [](GridModel &g) {
         g.moveRow(1, 3);
         g.moveRow(3, 1);
     }},
    {"a row inserted", [](GridModel &g) { g.insertRows(1, 1); }},
    {"a row inserted and cut off",
     [](GridModel &g) {
         g.insertRows(1, 1);
         // The inserted row is moved to the end and cut off, so the contents are as before but the
         // kept rows have moved twice.
         g.moveRow(1, 4);
         g.setRows(4);
     }},
    {"cut", [](GridModel &g) { g.setRows(2); }},
    {"cut and grown",
     [](GridModel &g) {
         g.setRows(2);
         g.setRows(6);
     }},
    {"narrower", [](GridModel &g) { g.setCols(2); }},
    {"wider", [](GridModel &g) { g.setCols(6); }},
    {"presets",
     [](GridModel &g) {
         g.usePresets(3, presets());
         g.setPreset(1, 1);
         g.setPreset(2, 0);
     }},
    {"a preset cell written",
     [](GridModel &g) {
         g.usePresets(1, presets());
         g.setPreset(1, 1);
         g.setText(1, 1, QStringLiteral("x"));
         g.setPreset(2, 1);
         g.setBack(2, 1, 0xFF00);
     }},
    {"a preset on another column",
     [](GridModel &g) {
         g.usePresets(2, presets());
         g.setPreset(3, 1);
         // Another list on column 3 after a preset was set on column 2 only.
         g.usePresets(3, presets());
     }},
};

TEST(GridKeptCells, AResetToKeptCellsGivesWhatAPlainResetGives)
{
    const auto block = historyBlock();
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        GridModel kept(1, 4), plain(1, 4);
        kept.resetTo(block);
        plain.resetTo(*block);
        // Twice: the second change lands on rows the first reset kept.
        for (int round = 0; round < 2; ++round) {
            change.apply(kept);
            change.apply(plain);
            ASSERT_EQ(contents(kept), contents(plain));
            kept.resetTo(block);
            plain.resetTo(*block);
            ASSERT_EQ(contents(kept), contents(plain)) << "round " << round;
            for (int r = 0; r < block->rows; ++r)
                EXPECT_EQ(kept.sharedRow(r), r);
        }
        // The leading zero survives both rounds.
        EXPECT_EQ(kept.text(1, 1), QStringLiteral("07"));
    }
}

TEST(GridKeptCells, TheGridKnowsWhichRowsStillHoldTheCells)
{
    const auto block = historyBlock();
    GridModel g(1, 4);
    // No shared reset has run yet, so there are no shared cells.
    EXPECT_EQ(g.sharedCells(), nullptr);
    g.resetTo(block);
    EXPECT_EQ(g.sharedCells(), block);

    // Inserting at row 1 pushes kept rows 1..3 down to rows 2..4.
    g.insertRows(1, 1);
    EXPECT_EQ(g.sharedRow(1), -1) << "a new row";
    EXPECT_EQ(g.sharedRow(2), 1) << "moved with its row";
    g.setText(3, 2, QStringLiteral("y"));
    EXPECT_EQ(g.sharedRow(3), -1) << "a text written";
    g.setText(4, 2, g.text(4, 2));
    EXPECT_EQ(g.sharedRow(4), 3) << "the same text is no change";
    g.setFormat(4, 0, CellFormat{});
    EXPECT_EQ(g.sharedRow(4), 3) << "nor is the default format";
    g.usePresets(3, presets());
    g.setPreset(4, 0);
    EXPECT_EQ(g.sharedRow(4), -1) << "a preset shows";
    EXPECT_EQ(g.sharedRow(0), 0);
    EXPECT_EQ(g.sharedRow(9), -1) << "outside the grid";

    const auto other = historyBlock("H\tA\tB\tC\r9\t9\t9\t9", 2);
    g.resetTo(other);
    EXPECT_EQ(g.sharedCells(), other);
    EXPECT_EQ(g.sharedRow(1), 1);
    EXPECT_EQ(g.sharedRow(3), -1) << "beyond the cells";
    EXPECT_EQ(g.text(1, 0), QStringLiteral("9"));

    // A plain copy drops the shared cells, and with them every kept row.
    g.resetTo(*block);
    EXPECT_EQ(g.sharedCells(), nullptr);
    for (int r = 0; r < g.rows(); ++r)
        EXPECT_EQ(g.sharedRow(r), -1) << r;
    EXPECT_EQ(g.text(1, 1), QStringLiteral("07"));
}

TEST(GridKeptCells, APresetCellReadsSavesAndMovesAsItsTextAndFormat)
{
    GridModel g(4, 3);
    g.setText(1, 2, QStringLiteral("own"));
    g.usePresets(2, presets());
    QSignalSpy changed(&g, &GridModel::changed);
    // Presets 1 and 0 on rows 1 and 2: two changes.
    g.setPreset(1, 1);
    g.setPreset(2, 0);
    EXPECT_EQ(changed.count(), 2);
    g.setPreset(1, 1);
    g.setPreset(1, 2);
    // Preset 1 again, index 2 (past the two presets) and -1: none of them is a change.
    g.setPreset(3, -1);
    EXPECT_EQ(changed.count(), 2) << "the same preset, or none that exists, is no change";

    EXPECT_EQ(g.text(1, 2), QStringLiteral("6"));
    EXPECT_EQ(g.textRef(1, 2), QStringLiteral("6"));
    EXPECT_EQ(g.format(1, 2), marked());
    EXPECT_EQ(g.text(2, 2), QStringLiteral("0"));
    EXPECT_EQ(g.format(2, 2), CellFormat{});
    EXPECT_TRUE(g.text(3, 2).isEmpty());
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(2);
    g.setColSel(2);
    // Column 1 is empty; column 2 shows the preset texts, and "6" has replaced the text "own".
    EXPECT_EQ(g.clip(), QStringLiteral("\t6\r\t0"));
    // Saved as though the preset texts had been written into the cells.
    EXPECT_EQ(gridFileBytes(g), QByteArray("4,3;\t\t\r\t\t6\r\t\t0\r\t\t"));

    // The row takes its preset along.
    g.moveRow(1, 3);
    EXPECT_EQ(g.text(3, 2), QStringLiteral("6"));
    EXPECT_EQ(g.format(3, 2), marked());
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0"));

    // Writing into the cell: the rest of the preset stays.
    g.setText(3, 2, QStringLiteral("7"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("7"));
    EXPECT_EQ(g.format(3, 2), marked());
    g.setPreset(1, 1);
    g.setBack(1, 2, 0xFF00);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("6"));
    EXPECT_EQ(g.format(1, 2).back, 0xFF00);
    EXPECT_TRUE(g.format(1, 2).bold);
    g.setPreset(2, 1);
    g.setText(2, 2, QStringLiteral("6"));
    // Writing the preset's own text is no change, so the preset's format stays.
    EXPECT_EQ(g.format(2, 2), marked()) << "its own text again is no change";

    // Another list takes the cells' contents over; a column cut takes them away.
    g.usePresets(1, presets());
    EXPECT_EQ(g.text(2, 2), QStringLiteral("6"));
    EXPECT_EQ(g.format(2, 2), marked());
    g.setPreset(2, 1);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("6"));
    // Cutting to one column drops column 1 together with its presets; growing back gives blank
    // cells.
    g.setCols(1);
    g.setCols(3);
    EXPECT_TRUE(g.text(2, 1).isEmpty());
    EXPECT_EQ(g.format(2, 1), CellFormat{});
    g.setPreset(2, 1);
    EXPECT_TRUE(g.text(2, 1).isEmpty()) << "no presets after the cut";

    // Rows cut off and grown again come back without their presets.
    g.usePresets(2, presets());
    g.setPreset(3, 1);
    // Cutting to two rows drops row 3's preset; the regrown row comes back blank.
    g.setRows(2);
    g.setRows(4);
    EXPECT_TRUE(g.text(3, 2).isEmpty());
    EXPECT_EQ(g.format(3, 2), CellFormat{});
    g.setPreset(3, 1);
    g.clear();
    EXPECT_TRUE(g.text(3, 2).isEmpty());
    EXPECT_EQ(g.format(3, 2), CellFormat{});

    // Several rows at once: one change; rows past the last one are left out.
    const int several[] = {1, 0, 1, 1};
    const quint64 before = g.revision();
    // Four entries from row 2, but only rows 2 and 3 exist, so they take presets 1 and 0 and the
    // rest are dropped: one revision.
    g.setPresets(2, several);
    EXPECT_EQ(g.revision(), before + 1);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("6"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("0"));
    // The single entry 0 for row 3 is the preset it already has, so the revision stays.
    g.setPresets(3, std::span<const int>(several + 1, 1));
    EXPECT_EQ(g.revision(), before + 1) << "the same presets are no change";
}

} // namespace
