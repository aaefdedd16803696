/*
 * Checks the grid model's basic operations one at a time: inserting, moving and removing rows,
 * counts that never drop below one, how the cursor and selection are clamped and collapsed,
 * copying and pasting a selection as text, and clearing. labelled() builds grids whose row order
 * order() can read back as a comma list, with each row also carrying its own colour, so a test
 * sees both where a row went and whether its format went with it. Row insertion is table-driven:
 * each InsertCase is printed by its name through PrintTo and the shared name printer.
 */
#include "CaseNames.h"
#include "QtPrinters.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace zq;

namespace {

// A grid of one column whose rows hold the given labels; each label's row is
// coloured so that a move that loses formats shows.
void labelled(GridModel &g, const QStringList &labels)
{
    // Column 0 holds the labels and column 1 only the colours, so texts and formats can be checked
    // apart.
    g.setCols(2);
    g.setRows(int(labels.size()));
    for (int r = 0; r < int(labels.size()); ++r) {
        g.setText(r, 0, labels[r]);
        // Each row gets its own colour, e.g. row 2 gets 0x102, so two rows that swapped formats
        // would not compare equal.
        g.setBack(r, 1, 0x100 + r);
    }
}

QString order(const GridModel &g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << (g.text(r, 0).isEmpty() ? QStringLiteral("_") : g.text(r, 0));
    return out.join(',');
}

struct InsertCase {
    const char *name;
    QStringList before;
    int pos;
    int count;
    // The expected order() after the insert, with "_" for each new blank row.
    const char *after;
};

// Lets gtest print a case by its name alone rather than by its bytes.
void PrintTo(const InsertCase &k, std::ostream *os) { *os << k.name; }

class InsertRow : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertRow, MovesRowsWithTheirFormats)
{
    const InsertCase &k = GetParam();
    GridModel g(1, 1);
    labelled(g, k.before);
    // The colour each old label carried, to find it again after the move.
    std::map<QString, CellFormat> formats;
    for (int r = 0; r < g.rows(); ++r)
        formats[g.text(r, 0)] = g.format(r, 1);

    // The cases show that a position at or past the row count appends, and that a count of 0
    // changes nothing.
    MSFlexGrid_InsertRow(g, k.pos, k.count);

    EXPECT_EQ(order(g), QString::fromLatin1(k.after));
    for (int r = 0; r < g.rows(); ++r) {
        const QString t = g.text(r, 0);
        // A new blank row must have the default format; a labelled row must still have the colour
        // it carried before the insert.
        const CellFormat want = t.isEmpty() ? CellFormat{} : formats[t];
        EXPECT_EQ(g.format(r, 1), want) << "row " << r;
        // Column 1 never held text, so none may appear there after rows shift.
        EXPECT_TRUE(g.text(r, 1).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertRow,
    ::testing::Values(
        InsertCase{"BelowHeader", {"H", "a", "b", "c"}, 1, 1, "H,_,a,b,c"},
        InsertCase{"HeaderOnly", {"H"}, 1, 1, "H,_"},
        InsertCase{"AtRowCountAppends", {"H", "a", "b", "c"}, 4, 1, "H,a,b,c,_"},
        InsertCase{"BeyondRowCountAppends", {"H", "a"}, 9, 2, "H,a,_,_"},
        InsertCase{"TwoInTheMiddle", {"H", "a", "b", "c"}, 2, 2, "H,a,_,_,b,c"},
        InsertCase{"AtTop", {"H", "a"}, 0, 1, "_,H,a"},
        InsertCase{"NoRows", {"H", "a"}, 1, 0, "H,a"}),
    test::printedName);

TEST(GridModel, CountsNeverBelowOne)
{
    GridModel g(3, 3);
    // Both 0 and -5 are expected to be clamped up to 1.
    g.setRows(0);
    g.setCols(-5);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.cols(), 1);
    g.setText(0, 0, "x");
    EXPECT_EQ(g.text(0, 0), "x");
    // Outside the grid nothing is read or written.
    g.setText(1, 0, "y");
    g.setText(0, -1, "y");
    EXPECT_TRUE(g.text(1, 0).isEmpty());
    EXPECT_TRUE(g.text(-1, 0).isEmpty());
}

TEST(GridModel, ShrinkingKeepsCursorInside)
{
    GridModel g(10, 10);
    g.setRow(9);
    g.setCol(8);
    g.setRowSel(7);
    g.setColSel(9);
    g.setRows(5);
    g.setCols(4);
    // The current row 9 and column 8 are pulled back to the new last row 4 and last column 3, and
    // so are the selection corners.
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 3);
    EXPECT_LE(g.topRow(), 4);
}

TEST(GridModel, SettingCurrentCellCollapsesSelection)
{
    GridModel g(5, 5);
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(3);
    g.setColSel(4);
    // Moving the current row also puts the selection corner back on the current cell, in both row
    // and column.
    g.setRow(2);
    EXPECT_EQ(g.rowSel(), 2);
    EXPECT_EQ(g.colSel(), 1);
    g.setRowSel(4);
    g.setColSel(3);
    g.setCol(0);
    EXPECT_EQ(g.rowSel(), 2);
    EXPECT_EQ(g.colSel(), 0);
}

TEST(GridModel, ClipOfSelectionInAnyCornerOrder)
{
    GridModel g(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g.setText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    // Corner above and left of the current cell: the same block.
    g.setRow(2);
    g.setCol(3);
    g.setRowSel(1);
    g.setColSel(2);
    // Cells in a row are joined by tabs and rows by '\r'; the block spans rows 1..2 and columns
    // 2..3 whichever corner is the current one.
    EXPECT_EQ(g.clip(), "12\t13\r22\t23");
    g.setRow(1);
    g.setCol(1);
    // Setting the current cell collapsed the selection, so only that one cell is copied.
    EXPECT_EQ(g.clip(), "11");
}

TEST(GridModel, SetClipFillsBlockOnly)
{
    GridModel g(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g.setText(r, c, "o");
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(2);
    g.setColSel(2);
    // Too many cells in row 1, too few in row 2, one row too many.
    g.setClip("a\tb\tX\rc\rY\tY");
    EXPECT_EQ(g.text(1, 1), "a");
    EXPECT_EQ(g.text(1, 2), "b");
    EXPECT_EQ(g.text(2, 1), "c");
    EXPECT_EQ(g.text(2, 2), "o"); // not reached: keeps its text
    EXPECT_EQ(g.text(1, 3), "o");
    EXPECT_EQ(g.text(3, 1), "o");
    EXPECT_EQ(g.text(0, 0), "o");
}

TEST(GridModel, ClearEmptiesTextsAndFormatsKeepsCounts)
{
    GridModel g(3, 4);
    g.setText(2, 3, "x");
    g.setBack(2, 3, 0xFF);
    g.setBold(0, 0, true);
    // A fixed header row does not protect row 0 from clear: its bold format is expected to go too.
    g.setFixedRows(1);
    g.clear();
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_TRUE(g.text(2, 3).isEmpty());
    EXPECT_EQ(g.format(2, 3), CellFormat{});
    EXPECT_EQ(g.format(0, 0), CellFormat{});
}

TEST(GridModel, MoveRowShiftsRowsBetween)
{
    GridModel g(1, 1);
    labelled(g, {"H", "a", "b", "c", "d"});
    const CellFormat fd = g.format(4, 1);
    g.moveRow(4, 1);
    EXPECT_EQ(order(g), "H,d,a,b,c");
    EXPECT_EQ(g.format(1, 1), fd);
    g.moveRow(1, 4);
    EXPECT_EQ(order(g), "H,a,b,c,d");
    g.moveRow(0, 7); // outside: nothing
    EXPECT_EQ(order(g), "H,a,b,c,d");
}

TEST(GridModel, RemoveRowTakesOnlyThatRowOut)
{
    struct Case {
        int row;
        const char *after;
    };
    // Rows 5 and -1 lie outside the five-row grid, so the order must stay unchanged.
    for (const Case c : {Case{2, "H,a,c,d"}, Case{4, "H,a,b,c"}, Case{5, "H,a,b,c,d"}, Case{-1, "H,a,b,c,d"}}) {
        GridModel g(1, 1);
        labelled(g, {"H", "a", "b", "c", "d"});
        const CellFormat fc = g.format(3, 1);
        g.removeRow(c.row);
        EXPECT_EQ(order(g), c.after) << c.row;
        // Removing row 2 moves old row 3 up to row 2, and its colour must move with it.
        if (c.row == 2) {
            EXPECT_EQ(g.format(2, 1), fc) << "the rows below keep their formats";
        }
    }
}

} // namespace
