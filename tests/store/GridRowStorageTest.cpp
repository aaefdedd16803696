// Row storage of the grid: rows cut off and grown again come back blank at
// the grid's current width, formats exist only where one was set, shared
// digit texts behave like any other text, and a cursor that does not move
// sends no notice.

#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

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
        g.setRows(c.cutTo);
        if (c.colsBetween)
            g.setCols(c.colsBetween);
        g.setRows(c.growTo);
        ASSERT_EQ(g.rows(), c.growTo);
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
    EXPECT_EQ(g.revision(), before) << "a default format on a plain row is no change";

    g.setFormat(1, 2, marked());
    EXPECT_GT(g.revision(), before);
    g.setCols(8);
    EXPECT_EQ(g.format(1, 2), marked());
    EXPECT_EQ(g.format(1, 7), CellFormat{});
    g.setFormat(1, 7, marked());
    EXPECT_EQ(g.format(1, 7), marked());
    EXPECT_EQ(g.format(2, 7), CellFormat{});
    g.setBold(2, 7, true);
    EXPECT_TRUE(g.format(2, 7).bold);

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
    reused.setRows(1);
    ASSERT_EQ(FlexGrid_Read(path, reused), ReadStatus::Read);
    ASSERT_EQ(reused.rows(), fresh.rows());
    for (int r = 0; r < fresh.rows(); ++r)
        for (int c = 0; c < fresh.cols(); ++c) {
            EXPECT_EQ(reused.text(r, c), fresh.text(r, c)) << r << "/" << c;
            EXPECT_EQ(reused.format(r, c), CellFormat{}) << r << "/" << c;
        }
    EXPECT_EQ(fresh.text(1, 1), QStringLiteral("7"));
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
    g.setClip(QStringLiteral("7\t07\r7\t07\r7\t07"));
    QString copy = g.text(1, 0);
    copy[0] = QLatin1Char('8');
    copy += QLatin1Char('!');
    EXPECT_EQ(copy, QStringLiteral("8!"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g.text(r, 0), QStringLiteral("7"));
        EXPECT_EQ(g.text(r, 1), QStringLiteral("07"));
    }
    EXPECT_EQ(g.text(2, 1).toInt(), 7);
    EXPECT_EQ(QString(g.textRef(2, 1)).utf16()[2], 0) << "terminated where a caller needs it";
    EXPECT_TRUE(g.textRef(5, 5).isEmpty());
}

TEST(GridRowStorage, CursorThatDoesNotMoveSendsNoNotice)
{
    GridModel g(5, 5);
    g.setRow(2);
    g.setCol(3);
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
    EXPECT_EQ(spy.count(), 5);
}

TEST(GridRowStorage, ABatchTellsItsChangesOnceWhenTheLastOneCloses)
{
    GridModel g(5, 5);
    QSignalSpy changed(&g, &GridModel::changed);
    QSignalSpy cursor(&g, &GridModel::cursorChanged);
    {
        GridModel::Batch outer(g);
        {
            GridModel::Batch inner(g);
            g.setText(1, 1, QStringLiteral("a"));
            g.setBack(2, 2, 0xFF);
            g.setRow(3);
        }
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

} // namespace
