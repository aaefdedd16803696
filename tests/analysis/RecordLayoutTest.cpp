/*
 * Checks each window profile's record layout: which columns hold the statistics, the numbers and
 * the mark; the header row; the column widths; and how write and read handle a record. Ordinary
 * windows keep five statistics before their numbers, while filter windows put a number count
 * first, which shifts every later column by one. The tests use only profileOf and a standalone
 * GridModel, so no window is built. The write and read test puts sentinel text in a neighbouring
 * row to show that a record touches only its own row.
 */
#include "QtPrinters.h"
#include "WindowIds.h"
#include "analysis/RecordLayout.h"
#include "analysis/WindowProfile.h"
#include "store/GridModel.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Returns the texts "1" to "n" in order, and an empty list when n is below 1.
QStringList numbersTo(int n)
{
    QStringList out;
    for (int k = 1; k <= n; ++k)
        out << QString::number(k);
    return out;
}

TEST(RecordLayout, PlacesOfStatisticsNumbersAndMarkPerWindow)
{
    struct Case {
        WindowId id;
        // lastNumber is the column of the window's last number, and lastTinted is the last header
        // column a refusal tints.
        int statCount, firstNumber, lastNumber, markColumn, boardColumns, containerColumns, lastTinted;
        const char *firstHeader;
    };
    // The numbers start right after the statistics: Saturday6 has five statistics, so its six
    // numbers fill columns 5 to 10. YearFilter has six statistics, so its 49 numbers fill columns
    // 6 to 54.
    const Case cases[] = {
        {WindowId::Saturday6, 5, 5, 10, 25, 27, 26, 25, "Gewinntreffer"},
        {WindowId::Saturday12, 5, 5, 16, 25, 27, 26, 25, "Gewinntreffer"},
        {WindowId::Wednesday12, 5, 5, 16, 25, 27, 27, 25, "Gewinntreffer"},
        {WindowId::Year20, 5, 5, 24, 25, 27, 27, 25, "Gewinntreffer"},
        {WindowId::SaturdayAuto, 5, 5, 24, 25, 27, 26, 25, "Gewinntreffer"},
        {WindowId::YearFilter, 6, 6, 54, 55, 56, 56, 54, "Zahlenanzahl"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const RecordLayout &l = profileOf(c.id).record;
        EXPECT_EQ(l.statCount, c.statCount);
        EXPECT_EQ(l.numberColumn(1), c.firstNumber);
        EXPECT_EQ(l.lastNumberColumn(), c.lastNumber);
        EXPECT_EQ(l.markColumn, c.markColumn);
        EXPECT_EQ(l.boardColumnCount, c.boardColumns);
        EXPECT_EQ(l.containerColumnCount, c.containerColumns);
        EXPECT_EQ(l.lastTinted, c.lastTinted);
        EXPECT_EQ(l.firstHeader(), QString::fromUtf8(c.firstHeader));
        // Gives 0 in ordinary windows and 1 in filter windows, where column 0 holds the number
        // count.
        EXPECT_EQ(l.totalColumn(), c.statCount - 5);
    }
}

TEST(RecordLayout, HeaderRowNamesStatisticsThenNumbers)
{
    EXPECT_EQ(profileOf(WindowId::Saturday6).record.headerRow(),
              (QStringList{"Gewinntreffer", "6 er", "5 er", "4 er", "3 er", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6"}));
    const QStringList filter = profileOf(WindowId::SaturdayFilter).record.headerRow();
    // Six statistic headers plus Z-1 to Z-49 make 55 entries.
    ASSERT_EQ(filter.size(), 55);
    EXPECT_EQ(filter.mid(0, 3), (QStringList{"Zahlenanzahl", "Gewinntreffer", "6 er"}));
    EXPECT_EQ(filter.last(), "Z-49");
}

TEST(RecordLayout, WidthsOfStatisticsNumberAreaAndMark)
{
    const RecordLayout &six = profileOf(WindowId::Saturday6).record;
    EXPECT_EQ(six.columnWidth(0), 1020);
    EXPECT_EQ(six.columnWidth(1), 640);
    EXPECT_EQ(six.columnWidth(13), 340) << "the number area is as wide in every window";
    EXPECT_EQ(six.columnWidth(24), 440);
    EXPECT_EQ(six.columnWidth(25), 500);
    EXPECT_EQ(six.columnWidth(26), 0) << "the last column keeps its width";
    const RecordLayout &filter = profileOf(WindowId::WednesdayFilter).record;
    EXPECT_EQ(filter.columnWidth(0), 1060);
    // Every filter column sits one place further right, so the widths of the ordinary layout
    // appear one column later.
    EXPECT_EQ(filter.columnWidth(5), 1020);
    EXPECT_EQ(filter.columnWidth(25), 500);
    EXPECT_EQ(filter.columnWidth(26), 440);
    EXPECT_EQ(filter.columnWidth(55), 0);
}

TEST(RecordLayout, WriteThenReadGivesTheRecordBackAndTouchesNothingElse)
{
    for (WindowId id : {WindowId::Saturday12, WindowId::SaturdayFilter}) {
        SCOPED_TRACE(id);
        const RecordLayout &l = profileOf(id).record;
        GridModel g(3, l.boardColumnCount);
        // The row below the record is filled with "keep" as a sentinel, so any write that spills
        // into it would show.
        for (int c = 0; c < l.boardColumnCount; ++c)
            g.setText(2, c, QStringLiteral("keep"));
        Record rec;
        // The values 100, 101 and so on are all different, so a statistic written to the wrong
        // column would fail the comparison.
        for (int c = 0; c < l.statCount; ++c)
            rec.stats << QString::number(100 + c);
        rec.numbers = numbersTo(l.numberCount);
        rec.mark = QStringLiteral("X");
        l.write(g, 1, rec);

        const Record back = l.read(g, 1);
        EXPECT_EQ(back.stats, rec.stats);
        EXPECT_EQ(back.numbers, rec.numbers);
        EXPECT_EQ(back.mark, "X");
        // Columns between the last number and the mark must stay empty.
        for (int c = l.lastNumberColumn() + 1; c < l.markColumn; ++c)
            EXPECT_TRUE(g.text(1, c).isEmpty()) << "column " << c;
        EXPECT_EQ(l.read(g, 2).mark, "keep") << "other rows stay as they are";

        // A record without a mark leaves the mark cell alone; a short list
        // writes only the cells it has.
        l.write(g, 1, {{QStringLiteral("7")}, {QStringLiteral("9")}, {}});
        const Record after = l.read(g, 1);
        // Only the first statistic and the first number are replaced, and the other cells keep the
        // values from the first write.
        EXPECT_EQ(after.stats.first(), "7");
        EXPECT_EQ(after.stats.mid(1), rec.stats.mid(1));
        EXPECT_EQ(after.numbers.first(), "9");
        EXPECT_EQ(after.mark, "X");
    }
}

} // namespace
