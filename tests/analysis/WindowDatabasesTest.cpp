// Loading the history, board and container of an analysis window, saving the
// container, the record counts, and files that cannot be read.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "DatabaseFixture.h"
#include "ScriptedHost.h"
#include "SystemLimits.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/ResultRecord.h"
#include "analysis/databases/ContainerRecords.h"
#include "store/GridFile.h"
#include "analysis/ContainerRegistry.h"
#include "analysis/databases/WindowDatabases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

#include <algorithm>
#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

// True when the hourglass was switched on at any point, even if it was later switched off again.
// The tests compare this with whether a load shows the hourglass at all, not with its final state.
bool hourglassShown(const ScriptedHost &host)
{
    return std::find(host.hourglass.begin(), host.hourglass.end(), true) != host.hourglass.end();
}

// Builds a history file of n draws under an eight-cell header. Each draw is dated "i.01.2024",
// holds 1 to 5 and i+5 as its sixth number, and leaves the Treffer cell empty. For example,
// draws(3) ends with "3.01.2024", 1, 2, 3, 4, 5, "8", which is what the history test reads back at
// row 3, column 6.
GridRows draws(int n)
{
    GridRows rows{{"Datum", "a", "b", "c", "d", "e", "f", "g"}};
    for (int i = 1; i <= n; ++i)
        rows.push_back({QStringLiteral("%1.01.2024").arg(i), "1", "2", "3", "4", "5", QString::number(i + 5), ""});
    return rows;
}

// ---- history ------------------------------------------------------------

struct HistoryCase {
    // One window's expectations for a history load: the Treffer column width, whether its header
    // is centred, and whether the load shows the hourglass.
    WindowId id;
    int trefferWidth; // -1: left as it was
    bool centred;
    bool hourglass;
};

// gtest uses this overload to print the parameter, so a failing case is named by its window rather
// than by raw bytes.
void PrintTo(const HistoryCase &c, std::ostream *os) { *os << windowName(c.id); }

class HistoryLoad : public ::testing::TestWithParam<HistoryCase> {};

// Fills the grid the way a finished check leaves it, then loads a three-draw file over it. The
// load must replace the dates and numbers, clear every hit count and its colour, and rebuild the
// headers, widths, fixed parts and current cell.
TEST_P(HistoryLoad, ShowsFileWithHeadersAndWidths)
{
    const HistoryCase &tc = GetParam();
    WindowFixture t(tc.id);
    auto &[host, folder, w] = t;
    const bool autoRun = w->profile().isAuto();
    writeFile(folder.path(w->profile().historyFile), gridBytes(draws(3)));

    // As a check leaves it: a longer grid, hit counts and their colours.
    w->history.setRows(10);
    for (int r = 1; r < 10; ++r) {
        w->history.setText(r, 7, QStringLiteral("3"));
        w->history.setBack(r, 7, 0xFFFF00);
    }
    LoadHistoryGrid(*w);

    const GridModel &g = w->history;
    // Non-automatic windows end with exactly the file's rows. Automatic-run windows keep all ten,
    // so the six rows beyond the file survive the load.
    EXPECT_EQ(g.rows(), autoRun ? 10 : 4) << "only the automatic-run windows keep extra rows";
    EXPECT_EQ(g.text(1, 0), QStringLiteral("1.01.2024"));
    EXPECT_EQ(g.text(3, 6), QStringLiteral("8"));
    // Runs over every row, including the surplus ones of the automatic windows. The "3" and the
    // background set above must be gone everywhere, not only in rows the file rewrote.
    for (int r = 1; r < g.rows(); ++r) {
        EXPECT_TRUE(g.text(r, 7).isEmpty()) << "row " << r;
        EXPECT_EQ(g.format(r, 7), CellFormat{}) << "row " << r;
    }
    // Only the first header differs between window kinds; the number and Treffer headers are the
    // same for all.
    const QStringList header{autoRun ? "    Datum " : "  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", "Treffer"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.text(0, c), header[c]);
    EXPECT_EQ(g.colWidth(0), 900);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(g.colWidth(c), 340);
    // The expected width of -1 (Wednesday12) means the load never sets this column's width.
    EXPECT_EQ(g.colWidth(7), tc.trefferWidth);
    EXPECT_EQ(g.format(0, 7).align, tc.centred ? CellAlign::Centre : CellAlign::Default);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    // After the load the current cell is the Treffer header, at row 0, column 7.
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 7);
    EXPECT_EQ(hourglassShown(host), tc.hourglass);
}

// Without a history file, automatic-run windows keep their old rows and texts, while the others
// drop to the header row alone. Both get the header row rebuilt, including "Treffer".
TEST_P(HistoryLoad, MissingFileLeavesHeaderRowOrOldRows)
{
    WindowFixture t(GetParam().id);
    auto &[host, folder, w] = t;
    w->history.setRows(5);
    w->history.setText(2, 1, QStringLiteral("kept"));
    LoadHistoryGrid(*w);
    if (w->profile().isAuto()) {
        EXPECT_EQ(w->history.rows(), 5);
        EXPECT_EQ(w->history.text(2, 1), QStringLiteral("kept"));
    } else {
        EXPECT_EQ(w->history.rows(), 1);
    }
    EXPECT_EQ(w->history.text(0, 7), QStringLiteral("Treffer"));
}

// Six windows, one per combination of Treffer width, centring and hourglass behaviour. printedName
// turns each case into the test's name.
INSTANTIATE_TEST_SUITE_P(Groups, HistoryLoad,
                         ::testing::Values(HistoryCase{WindowId::Saturday6, 900, true, false},
                                           HistoryCase{WindowId::Wednesday12, -1, true, true},
                                           HistoryCase{WindowId::Saturday20, 640, false, true},
                                           HistoryCase{WindowId::SaturdayFilter, 640, false, false},
                                           HistoryCase{WindowId::YearFilter, 640, false, true},
                                           HistoryCase{WindowId::WednesdayAuto, 580, false, true}),
                         test::printedName);

// ---- board --------------------------------------------------------------

struct BoardCase {
    WindowId id;
    std::array<int, 5> statWidths; // columns 0 to 4; the filter windows have their own table
    // Column that holds the board's current cell after a load: 26 for most windows, 4 for the
    // automatic-run ones.
    int currentCol;
    bool hourglass;
};

void PrintTo(const BoardCase &c, std::ostream *os) { *os << windowName(c.id); }

class BoardLoad : public ::testing::TestWithParam<BoardCase> {};

// The board file is written narrower than the window's record layout for non-filter windows: 26
// columns against 27. The load must widen the grid, overwrite the file's first header with the
// window's own, and keep a file header such as "Mark" where the window has none.
TEST_P(BoardLoad, ShowsRecordsWithHeadersWidthsAndFormats)
{
    const BoardCase &tc = GetParam();
    WindowFixture t(tc.id);
    auto &[host, folder, w] = t;
    const WindowProfile &p = w->profile();
    const bool filter = p.isFilter();
    // Filter windows put "Zahlenanzahl" in front of the five statistics, so six fixed columns
    // precede the numbers instead of five. The same value is the expected fixed column count.
    const int stat = filter ? 6 : 5; // first number column

    // A file narrower than the records: header texts in the file beyond the
    // window's own headers stay.
    GridRows rows{QStringList(filter ? 56 : 26, QString())};
    rows[0][filter ? 55 : 25] = QStringLiteral("Mark");
    rows[0][0] = QStringLiteral("old");
    // The two records' totals, "12" and "7", are read back in file order to show that the rows
    // arrive unsorted.
    rows.push_back(record("12", {"1", "2", "3", "4", "5", "6"}, {}, filter));
    rows.push_back(record("7", {"7", "8", "9", "10", "11", "12"}, {}, filter));
    writeFile(folder.path(p.boardFile), gridBytes(rows, filter ? 56 : 26));
    LoadAnalysisWindow(*w);

    const GridModel &g = w->board;
    EXPECT_EQ(g.rows(), 3);
    // Filter files already have the full 56 columns and stay at that width. Non-filter files grow
    // from 26 to 27.
    EXPECT_EQ(g.cols(), filter ? 56 : 27) << "widened to the record columns";
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), stat);
    EXPECT_EQ(totals(g, filter), (QStringList{"12", "7"}));
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), tc.currentCol);

    QStringList statHeads{"Gewinntreffer", "6 er", "5 er", "4 er", "3 er"};
    if (filter)
        statHeads.prepend(QStringLiteral("Zahlenanzahl"));
    // Every statistics header is centred, at font size 8, with no background of its own.
    for (int c = 0; c < stat; ++c) {
        EXPECT_EQ(g.text(0, c), statHeads[c]);
        EXPECT_EQ(g.format(0, c).align, CellAlign::Centre);
        EXPECT_EQ(g.format(0, c).fontSize, 8.0f);
        EXPECT_EQ(g.format(0, c).back, -1);
    }
    // Index stat-5 is "Gewinntreffer" in both layouts: column 0 without "Zahlenanzahl", column 1
    // with it. The two headers after it share one text colour and the last two share another.
    EXPECT_EQ(g.format(0, stat - 5).fore, -1) << "Gewinntreffer keeps the grid's text colour";
    EXPECT_EQ(g.format(0, stat - 4).fore, 0x0000FF);
    EXPECT_EQ(g.format(0, stat - 3).fore, 0x0000FF);
    EXPECT_EQ(g.format(0, stat - 2).fore, 0xFF0000);
    EXPECT_EQ(g.format(0, stat - 1).fore, 0xFF0000);
    // "Z-k" sits at column stat-1+k. With stat 5 and slotCount 6, Z-1 to Z-6 fill columns 5 to 10.
    for (int k = 1; k <= p.slotCount; ++k)
        EXPECT_EQ(g.text(0, stat - 1 + k), QStringLiteral("Z-%1").arg(k));
    EXPECT_EQ(g.format(0, stat).align, CellAlign::Default) << "number headers get no format";
    EXPECT_EQ(g.text(0, filter ? 55 : 25), QStringLiteral("Mark"));
    // Only windows with fewer than 20 slots reach this check. With stat 5 the cell checked is the
    // one right after Z-slotCount, for example column 11 when slotCount is 6, and it must carry no
    // header text.
    if (p.slotCount < 20) {
        EXPECT_TRUE(g.text(0, 4 + p.slotCount + 1).isEmpty());
    }

    if (filter) {
        // Filter windows use a table of their own: the six statistics columns first, then eight
        // number columns at 340.
        const int expected[] = {1060, 1020, 1020, 1020, 1020, 1020, 340, 340, 340, 340, 340, 340, 340, 340};
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(g.colWidth(c), expected[c]) << "column " << c;
        // Columns 14 to 54 are 440 wide, apart from the six listed columns, which are 500.
        for (int c = 14; c <= 54; ++c) {
            const bool wide = c == 25 || c == 35 || c == 45 || c == 51 || c == 53 || c == 54;
            EXPECT_EQ(g.colWidth(c), wide ? 500 : 440) << "column " << c;
        }
        // The mark column, 55, is given no width by the load.
        EXPECT_EQ(g.colWidth(55), -1);
    } else {
        // Non-filter windows take their statistics widths from the case. The number columns are
        // 340 up to column 13 and 440 from column 14 to 24, column 25 is 500, and the added column
        // 26 keeps -1.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g.colWidth(c), tc.statWidths[size_t(c)]) << "column " << c;
        for (int c = 5; c <= 24; ++c)
            EXPECT_EQ(g.colWidth(c), c <= 13 ? 340 : 440) << "column " << c;
        EXPECT_EQ(g.colWidth(25), 500);
        EXPECT_EQ(g.colWidth(26), -1);
    }
    EXPECT_EQ(hourglassShown(host), tc.hourglass);
    // Whatever hourglass the load showed, no holder may remain afterwards, so the pointer is back
    // to normal.
    EXPECT_EQ(host.hourglassHolders, 0) << "the window load ends with the default pointer";
}

// With no board file, the grid is just the header row at the record layout's full board width, and
// the current column still follows the case.
TEST_P(BoardLoad, MissingFileGivesHeaderRowOnly)
{
    WindowFixture t(GetParam().id);
    auto &[host, folder, w] = t;
    LoadAnalysisWindow(*w);
    EXPECT_EQ(w->board.rows(), 1);
    EXPECT_EQ(w->board.cols(), w->profile().record.boardColumnCount);
    EXPECT_EQ(w->board.text(0, 0), w->profile().record.firstHeader());
    EXPECT_EQ(w->board.col(), GetParam().currentCol);
}

// WednesdayFilter leaves statWidths empty because the filter branch never reads it. The last two
// cases differ only in the hourglass, so the two automatic windows behave differently there.
INSTANTIATE_TEST_SUITE_P(Groups, BoardLoad,
                         ::testing::Values(BoardCase{WindowId::Saturday6, {1020, 640, 540, 540, 640}, 26, true},
                                           BoardCase{WindowId::Year12, {1020, 640, 540, 540, 640}, 26, true},
                                           BoardCase{WindowId::Saturday20, {1020, 440, 440, 440, 440}, 26, true},
                                           BoardCase{WindowId::Wednesday20, {1020, 440, 440, 440, 480}, 26, true},
                                           BoardCase{WindowId::WednesdayFilter, {}, 26, true},
                                           BoardCase{WindowId::SaturdayAuto, {1250, 540, 540, 440, 480}, 4, true},
                                           BoardCase{WindowId::WednesdayAuto, {1250, 540, 540, 440, 480}, 4, false}),
                         test::printedName);

// ---- container ----------------------------------------------------------

struct ContainerCase {
    WindowId id;
    // Text colour expected on the "6 er" header of a loaded container. Only SaturdayAuto differs
    // from the rest.
    std::int32_t sixFiveHead;
};

void PrintTo(const ContainerCase &c, std::ostream *os) { *os << windowName(c.id); }

class ContainerLoad : public ::testing::TestWithParam<ContainerCase> {};

// The container file holds an empty header row and three records, the middle one marked "X". The
// preset clicked row "2" lets the test see the load forget it.
TEST_P(ContainerLoad, ShowsRecordsAndEndsOnTheLastOne)
{
    WindowFixture t(GetParam().id);
    auto &[host, folder, w] = t;
    const WindowProfile &p = w->profile();
    const bool filter = p.isFilter();
    const int stat = filter ? 6 : 5;
    writeFile(folder.path(p.containerFile),
              gridBytes({{}, record("9", {"1"}, {}, filter), record("8", {"2"}, "X", filter),
                         record("7", {"3"}, {}, filter)}));
    w->records.selectedContainerRow.setText(QStringLiteral("2"));
    LoadContainerGrid(*w);

    const GridModel &g = w->container;
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), p.record.containerColumnCount);
    EXPECT_EQ(g.fixedCols(), stat);
    EXPECT_EQ(totals(g, filter), (QStringList{"9", "8", "7"}));
    EXPECT_EQ(g.text(0, stat - 5), QStringLiteral("Gewinntreffer"));
    EXPECT_EQ(g.text(0, stat - 1 + p.slotCount), QStringLiteral("Z-%1").arg(p.slotCount));
    EXPECT_EQ(g.format(0, stat - 4).fore, GetParam().sixFiveHead);
    EXPECT_EQ(g.format(0, stat - 1).fore, 0xFF0000);
    EXPECT_EQ(g.format(0, stat - 1).fontSize, 8.0f);
    EXPECT_TRUE(w->records.selectedContainerRow.text().isEmpty()) << "a load forgets the clicked row";
    // Automatic-run windows only fill the grid. They leave it hidden, unpainted and uncounted,
    // with the current cell on the header.
    if (p.isAuto()) {
        EXPECT_EQ(g.row(), 0);
        EXPECT_EQ(g.format(2, 0), CellFormat{}) << "automatic-run windows paint no record";
        EXPECT_TRUE(w->records.recordCountField.text().isEmpty());
        EXPECT_FALSE(g.visible()) << "the load does not open the container";
        EXPECT_FALSE(hourglassShown(host));
    } else {
        // The other windows count three records, end on the last record at column 25, show the
        // grid, and paint the marked record and the unmarked statistics cells.
        EXPECT_EQ(w->records.recordCountField.text(), QStringLiteral("3"));
        EXPECT_EQ(g.row(), 3);
        EXPECT_EQ(g.col(), 25);
        EXPECT_TRUE(g.visible());
        EXPECT_EQ(g.format(2, 0).back, 0xFF0000) << "the marked record";
        EXPECT_EQ(g.format(1, stat - 1).back, 0xC0FFFF);
        // The hourglass appears for every non-automatic window except a filter window whose
        // profile has no year analysis.
        EXPECT_EQ(hourglassShown(host), !(filter && !p.yearAnalysis));
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ContainerLoad,
                         ::testing::Values(ContainerCase{WindowId::Year6, 0x0000FF},
                                           ContainerCase{WindowId::Saturday12, 0x0000FF},
                                           ContainerCase{WindowId::Year20, 0x0000FF},
                                           ContainerCase{WindowId::SaturdayFilter, 0x0000FF},
                                           ContainerCase{WindowId::YearFilter, 0x0000FF},
                                           ContainerCase{WindowId::SaturdayAuto, 0x0000C0}),
                         test::printedName);

// Five records differ only in their mark. Only the record marked exactly "X" (row 2) gets the
// marked colours; "x", "XX" and "X " are painted like an unmarked record.
TEST(ContainerLoad, MarkedRecordsArePaintedWhiteOnBlue)
{
    struct Case {
        WindowId id;
        std::array<std::int32_t, 6> back; // statistics cells of an unmarked record
        std::array<std::int32_t, 6> fore;
    };
    const Case cases[] = {
        {WindowId::Saturday20, {0xC0FFFF, 0xC0FFFF, 0xC0FFFF, 0xC0FFFF, 0xC0FFFF}, {0x400040, 0x0000FF,
        0x0000FF, 0xFF0000, 0xFF0000}},
        {WindowId::WednesdayFilter, {0xC0C0C0, 0xC0C0C0, 0xC0FFFF, 0xC0FFFF, 0xC0FFFF, 0xC0FFFF},
         {0x400040, 0x400040, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000}},
    };
    // The loop below stops at stats, so Saturday20's five-cell lists never reach the sixth,
    // zero-filled array entry.
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.id);
        WindowFixture t(tc.id);
        auto &[host, folder, w] = t;
        const bool filter = w->profile().isFilter();
        const int stats = filter ? 6 : 5;
        const QString marks[] = {"", "X", "x", "XX", "X "};
        GridRows rows{{}};
        for (const QString &m : marks)
            rows.push_back(record("5", {"1", "2"}, m, filter));
        writeFile(folder.path(w->profile().containerFile), gridBytes(rows));
        LoadContainerGrid(*w);

        for (int r = 1; r <= 5; ++r) {
            const bool marked = r == 2;
            for (int c = 0; c < stats; ++c) {
                const CellFormat f = w->container.format(r, c);
                EXPECT_EQ(f.back, marked ? 0xFF0000 : tc.back[size_t(c)]) << "row " << r << " col " << c;
                EXPECT_EQ(f.fore, marked ? 0xFFFFFF : tc.fore[size_t(c)]) << "row " << r << " col " << c;
                EXPECT_EQ(f.align, CellAlign::Centre);
            }
            // Painting stops at the statistics cells; the first number cell keeps the default
            // format.
            EXPECT_EQ(w->container.format(r, stats), CellFormat{}) << "number cells are not painted";
            // Painting must not rewrite the marks: even near misses such as "X " stay as they were
            // written.
            EXPECT_EQ(w->container.text(r, w->profile().record.markColumn), marks[r - 1]) << "marks stay as they are";
        }
    }
}

// ---- counts -------------------------------------------------------------

TEST(RecordCounts, ThreeBoxesWithTheWindowsLabels)
{
    // The count button shows three boxes, one each for the history, the board and the container.
    // The board has no file, so its count between the dashes is empty rather than a number. The
    // wording differs between a generator window and an automatic one.
    struct Case {
        WindowId id;
        QStringList boxes;
    };
    const Case cases[] = {
        {WindowId::Wednesday12,
         {" Anzahl der Datensätze in Datenbank  - Mittwochslotto - :  --- 4 --- ",
          " Anzahl der Datensätze in Datenbank  - Anzeigeteafel -:  ---  --- ",
          " Anzahl der Datensätze in Datenbank  - Sammelcontainer - :  --- 2 --- "}},
        {WindowId::SaturdayAuto,
         {" Anzahl der Datensätze in Datenbank  - Samstagslotto ab 1955 :  --- 4 --- ",
          " Anzahl der Datensätze in Datenbank  - Anzeigetafel  :  ---  --- ",
          " Anzahl der Datensätze in Datenbank  - Sammelcontainer :  --- 2 --- "}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.id);
        WindowFixture t(tc.id);
        auto &[host, folder, w] = t;
        const WindowProfile &p = w->profile();
        writeFile(folder.path(p.historyFile), gridBytes(draws(4)));
        writeFile(folder.path(p.containerFile), gridBytes({{}, record("1", {"1"}), record("2", {"2"})}));
        LoadAnalysisWindow(*w);
        LoadHistoryGrid(*w);
        LoadContainerGrid(*w);
        bindDatabaseOperations(*w);
        // Enabled here so that the click reaches its action whatever state the loads left the
        // button in.
        w->records.countButton.setEnabled(true);

        // A second click must give the same three boxes, so counting leaves nothing behind that
        // would change a later count.
        for (int twice = 0; twice < 2; ++twice) {
            host.messages.clear();
            w->records.countButton.click();
            EXPECT_EQ(host.messageTexts(), tc.boxes);
            for (const auto &box : host.messages)
                EXPECT_TRUE(box.title.isEmpty());
        }
        // The count moves each grid's current cell: the history to its last draw (row 4) and the
        // container to its last record (row 2). The board, which has no records, ends on the
        // header row.
        EXPECT_EQ(w->history.row(), 4);
        EXPECT_EQ(w->history.col(), 7);
        EXPECT_EQ(w->board.row(), 0);
        EXPECT_EQ(w->board.col(), p.isAuto() ? 26 : 25);
        EXPECT_EQ(w->container.row(), 2);
        EXPECT_EQ(w->container.col(), p.isAuto() ? 24 : 25);
        EXPECT_EQ(w->records.recordCountField.text(), QStringLiteral("2")) << "the container's count stays";
    }
}

// Three grid sizes past MaxScanRows, by 0, 1 and 90 extra rows, all give the same count and
// current row. Rows beyond the limit are therefore never counted, and the preset "17" is always
// overwritten.
TEST(RecordCounts, StopAtMaxScanRows)
{
    WindowFixture t(WindowId::Saturday20);
    auto &[host, folder, w] = t;
    LoadAnalysisWindow(*w);
    for (int extra : {0, 1, 90}) {
        w->container.setRows(MaxScanRows + 1 + extra);
        w->records.recordCountField.setText(QStringLiteral("17"));
        CountRecordsContainer(*w);
        EXPECT_EQ(w->records.recordCountField.text(), QStringLiteral("12500"));
        EXPECT_EQ(w->container.row(), MaxScanRows);
    }
    // A container of only the header row gives an empty field and the current row 0.
    w->container.setRows(1);
    CountRecordsContainer(*w);
    EXPECT_TRUE(w->records.recordCountField.text().isEmpty()) << "no record: empty, not 0";
    EXPECT_EQ(w->container.row(), 0);
}

// ---- files that cannot be read -----------------------------------------

// The cells of a grid file, without its head.
QByteArray cellsOf(const QByteArray &file)
{
    // Drops everything up to and including the first ';', which is the "rows,cols;" head. Without
    // a ';', indexOf gives -1 and the whole file is returned.
    return file.mid(file.indexOf(';') + 1);
}

// What a load tells of a board or container file that exists but cannot be
// read: one box naming the file.
QStringList unreadReports(const ScriptedHost &host, const char *file)
{
    // Keeps only the boxes that name this file as unreadable, so each file's report can be counted
    // on its own among other messages.
    QStringList out;
    for (const QString &t : host.messageTexts())
        if (t.startsWith(QStringLiteral("Die Datei \"%1\"").arg(QString::fromUtf8(file)))
            && t.contains(QStringLiteral("kann nicht gelesen werden.")))
            out << t;
    return out;
}

// Runs every window profile against two kinds of unreadable file: a directory under the file's
// name, and bytes with no ';' head.
TEST(UnreadableFiles, EveryGridStartsAsWithoutAFileAndTheRecordFilesAreReported)
{
    enum class Kind { Directory, Garbage };
    for (Kind kind : {Kind::Directory, Kind::Garbage}) {
        for (const WindowProfile &p : windowProfiles()) {
            SCOPED_TRACE(p.form);
            ScriptedHost host;
            Folder folder;
            for (const char *f : {p.historyFile, p.boardFile, p.containerFile}) {
                if (kind == Kind::Directory)
                    ASSERT_TRUE(QDir(folder.dir.path()).mkpath(QString::fromUtf8(f)));
                else
                    writeFile(folder.path(f), QByteArray("\x01\x02no head here\r\n", 16));
            }
            AnalysisWindow w(p, host, folder.dir.path());
            bindDatabaseOperations(w);
            LoadAnalysisWindow(w);
            // Automatic-run windows need explicit history and container loads here, so that every
            // grid of every profile has been attempted once.
            if (p.isAuto()) {
                LoadHistoryGrid(w);
                OpenContainer(w);
            }
            EXPECT_EQ(w.history.rows(), 1);
            EXPECT_EQ(w.history.text(0, 7), QStringLiteral("Treffer"));
            EXPECT_EQ(w.board.rows(), 1);
            EXPECT_EQ(w.board.text(0, 0), p.record.firstHeader());
            EXPECT_EQ(w.container.rows(), 1);
            EXPECT_EQ(w.container.cols(), p.record.containerColumnCount);
            EXPECT_EQ(w.container.text(0, 0), p.record.firstHeader());
            EXPECT_EQ(w.container.row(), 0);
            EXPECT_TRUE(w.records.recordCountField.text().isEmpty());
            // A file without a head is reported as one that cannot be read.
            EXPECT_EQ(unreadReports(host, p.boardFile).size(), 1u);
            EXPECT_EQ(unreadReports(host, p.containerFile).size(), 1u);
            // Only the board and container files are reported by the loads; the history file
            // produces no box of its own here.
            EXPECT_EQ(host.messages.size(), 2u) << "the history file is told of by the check";
        }
    }
}

// A container whose file exists but cannot be read starts empty, is reported
// once, and refuses every save: the records in the file are never replaced
// by a grid that did not come from them. A head with text after its counts
// reads as the counts, and so does a file with a line end after its last row.
TEST(UnreadableFiles, AContainerNotReadIsNeverWritten)
{
    enum class Trick { None, Directory, NoReadPermission };
    struct Case {
        const char *name;
        QByteArray head;  // replaces "12,27;" before the cells
        Trick trick;
        bool reads;
        QByteArray tail = {};  // after the cells
    };
    // Only the first two cases read. Every other head, permission or path makes the container
    // start empty and refuse all saves.
    const Case cases[] = {
        {"text after the counts", "12,27x;", Trick::None, true},
        {"a line end at the end", "12,27;", Trick::None, true, "\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF" "12,27;", Trick::None, false},
        {"more cells than a file may hold", "100000,27;", Trick::None, false},
        {"more columns than a file may hold", "12,300;", Trick::None, false},
        {"a folder under the file's name", {}, Trick::Directory, false},
        {"no read permission", "12,27;", Trick::NoReadPermission, false},
        // No head: a point for the comma, a semicolon for it, nothing at all.
        {"head with a point", "12.26;", Trick::None, false},
        {"head with two semicolons", "12;26;", Trick::None, false},
        {"no head", "", Trick::None, false},
        // A head that names fewer rows or columns than the file holds.
        {"head of three rows", "3,27;", Trick::None, false},
        {"head of three rows and 26 columns", "3,26;", Trick::None, false},
        {"head of 26 columns", "12,26;", Trick::None, false},
    };
    // Header row plus eleven records in 27 columns, so the correct head is "12,27;". Each case
    // swaps only that head and leaves the cells alone.
    GridRows eleven{{}};
    for (int i = 1; i <= 11; ++i)
        eleven.push_back(record(QString::number(i), {QString::number(i)}));
    const QByteArray cells = cellsOf(gridBytes(eleven, 27));
    const QStringList boardRecord = record("b", {"1", "2"});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture t(WindowId::Saturday20);
        auto &[host, folder, w] = t;
        const char *fileName = w->profile().containerFile;
        const QString file = folder.path(fileName);
        // A board record gives the add-to-container step below something to copy.
        writeFile(folder.path(w->profile().boardFile), gridBytes({{}, boardRecord}));
        if (c.trick == Trick::Directory)
            ASSERT_TRUE(QDir(folder.dir.path()).mkpath(QString::fromUtf8(fileName)));
        else
            writeFile(file, c.head + cells + c.tail);
        // The bytes on disk before any save, compared at the end to prove that a refused save
        // leaves the file untouched.
        const QByteArray before = readFile(file);
        bindOperations(*w);
        if (c.trick == Trick::NoReadPermission) {
            // The folder stays traversable and readable for others, and the file becomes
            // write-only for its owner. The load then runs as an unprivileged user, so the file
            // exists but cannot be opened for reading.
            ASSERT_TRUE(QFile::setPermissions(folder.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                                      | QFileDevice::ExeOther));
            ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
            UnprivilegedUser nobody;
            // Where permissions do not stop the unprivileged user, this case cannot be produced
            // and is skipped.
            if (!nobody.permissionsCount())
                GTEST_SKIP() << "file permissions do not count here";
            LoadAnalysisWindow(*w);
        } else {
            LoadAnalysisWindow(*w);
        }
        if (c.reads) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(totals(w->container).size(), 11);
        } else {
            // An unreadable container produces exactly one box, which says the container will not
            // be saved, and leaves just the header row.
            const QStringList reports = unreadReports(host, fileName);
            ASSERT_EQ(reports.size(), 1);
            EXPECT_TRUE(reports[0].contains(QStringLiteral("Der Sammelcontainer wird nicht gespeichert")));
            EXPECT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(w->container.rows(), 1);
        }

        // A record into the container: saved where the file was read, refused
        // with its reason where it was not, and the file stays.
        host.messages.clear();
        w->board.setRow(1);
        w->boardClicked();
        w->records.toContainerButton.click();
        w->records.markButton.click();
        if (c.reads) {
            EXPECT_TRUE(host.messages.empty());
            // Eleven records plus the one added give a head of 13 rows, followed by the rebuilt
            // first header.
            EXPECT_TRUE(readFile(file).startsWith("13,27;Gewinntreffer"));
            continue;
        }
        // Both the add and the mark try to save and are refused. Each box names the container
        // file.
        ASSERT_EQ(host.messages.size(), 2u) << "the add and the mark are both refused";
        for (const auto &m : host.messages) {
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Fehler beim Speichern!\n")));
            EXPECT_TRUE(m.text.contains(QString::fromUtf8(fileName)));
        }
        EXPECT_EQ(readFile(file), before);
        EXPECT_TRUE(!host.hourglass.empty() && !host.hourglass.back()) << "the pointer comes back";
    }
}

// Reading the file again tells nothing new while it still cannot be read;
// once it reads, the container saves again.
TEST(UnreadableFiles, ReportedOnceAndSavedAgainOnceReadWell)
{
    // One window of each family, each reloaded through its own button: a generator window through
    // the new-container button, an automatic one through open-container.
    for (WindowId id : {WindowId::SaturdayAuto, WindowId::WednesdayFilter}) {
        SCOPED_TRACE(id);
        WindowFixture t(id);
        auto &[host, folder, w] = t;
        const bool filter = w->profile().isFilter();
        const char *fileName = w->profile().containerFile;
        const QString file = folder.path(fileName);
        // A byte-order mark in front of an otherwise valid grid is enough to make the file
        // unreadable.
        const QByteArray bad = "\xEF\xBB\xBF" + gridBytes({{}, record("1", {"1"}, {}, filter)});
        writeFile(file, bad);
        bindOperations(*w);
        LoadAnalysisWindow(*w);
        auto reload = [&] {
            if (filter) {
                w->filter.newContainerButton.click();
            } else {
                w->autoRun.openContainerButton.setEnabled(true); // as a finished run leaves it
                w->autoRun.openContainerButton.click();
            }
        };
        // Reloads twice, but the count below stays at one report. Repeated reads of a file that
        // still fails report nothing new.
        reload();
        reload();
        EXPECT_EQ(unreadReports(host, fileName).size(), 1u);
        // The save is still refused after the failed reloads, so the bad bytes stay on disk.
        SaveContainerGrid(*w);
        EXPECT_EQ(readFile(file), bad);

        writeFile(file, gridBytes({{}, record("1", {"1"}, {}, filter), record("2", {"2"}, {}, filter)}));
        host.messages.clear();
        reload();
        EXPECT_EQ(totals(w->container, filter), (QStringList{"1", "2"}));
        SaveContainerGrid(*w);
        // Once the file reads, a save writes exactly the grid's own serialisation, and no report
        // or save error appears.
        EXPECT_EQ(readFile(file), gridFileBytes(w->container));
        EXPECT_TRUE(unreadReports(host, fileName).isEmpty());
        EXPECT_FALSE(host.messageTexts().join(' ').contains(QStringLiteral("Fehler beim Speichern!")));
    }
}

// A container grown to the most cells a file may hold reads; one record more
// is not saved, since the file could not be read again, and the file stays.
TEST(UnreadableFiles, AGrownContainerIsNotSavedPastWhatReads)
{
    WindowFixture t(WindowId::Wednesday20);
    auto &[host, folder, w] = t;
    const int cols = w->profile().record.containerColumnCount;
    // Integer division rounds down, so rows times cols never exceeds maxFileCells, and one row
    // more would exceed it.
    const int rows = int(maxFileCells / cols); // header included
    // The head is written by hand so that it names exactly rows and cols.
    QByteArray bytes = QByteArray::number(rows) + ',' + QByteArray::number(cols) + ';';
    bytes += cellsOf(gridBytes({record("Gewinntreffer", {})}, cols));
    // Each further row is appended as '\r' followed by that record's cells.
    const QByteArray line = '\r' + cellsOf(gridBytes({record("4", {"1", "2"})}, cols));
    for (int r = 1; r < rows; ++r)
        bytes += line;
    const QString file = folder.path(w->profile().containerFile);
    writeFile(file, bytes);
    writeFile(folder.path(w->profile().boardFile), gridBytes({{}, record("b", {"9"})}));
    bindOperations(*w);
    LoadAnalysisWindow(*w);
    // The file at the limit reads completely and raises no message.
    ASSERT_EQ(w->container.rows(), rows);
    EXPECT_TRUE(host.messages.empty());

    w->board.setRow(1);
    w->records.toContainerButton.click();
    // The add first warns about the container's size, then refuses the save. The file keeps its
    // bytes and still reads back with every row.
    ASSERT_EQ(host.messages.size(), 2u) << "the warning of a large container, then the refusal";
    EXPECT_TRUE(host.messages[1].text.startsWith(QStringLiteral("Fehler beim Speichern!\n")));
    EXPECT_EQ(readFile(file), bytes);
    // Created at 1 by 1 and filled only by the read, so the row count comes from the file alone.
    GridModel again(1, 1);
    EXPECT_TRUE(FlexGrid_Read(file, again).read());
    EXPECT_EQ(again.rows(), rows);
}

// A board file whose head announces two million columns is not read: the
// board keeps its own 27 columns, and a new record costs 27 cells.
TEST(UnreadableFiles, AWideBoardIsReportedAndNotRead)
{
    WindowFixture t(WindowId::Saturday20);
    auto &[host, folder, w] = t;
    const char *fileName = w->profile().boardFile;
    // The head announces one row of two million columns, with a single header cell after it.
    writeFile(folder.path(fileName), "1,2000000;Gewinntreffer");
    bindOperations(*w);
    LoadAnalysisWindow(*w);
    EXPECT_EQ(unreadReports(host, fileName).size(), 1u);
    // The board is not widened to what the head announces; it keeps the window's own 27 columns
    // and its own first header.
    EXPECT_EQ(w->board.cols(), 27);
    EXPECT_EQ(w->board.text(0, 0), QStringLiteral("Gewinntreffer"));
    // Adding a result gives one new row at the window's width, so the grid grows by 27 cells, not
    // by the announced width.
    AddResultToBoard(*w);
    EXPECT_EQ(w->board.rows(), 2);
    EXPECT_EQ(w->board.cols(), 27);
}

// ---- saving -------------------------------------------------------------

TEST(SaveContainer, WritesTheWholeGrid)
{
    WindowFixture t(WindowId::Saturday6);
    auto &[host, folder, w] = t;
    const QString file = folder.path(w->profile().containerFile);
    writeFile(file, gridBytes({{}, record("3", {"1", "2", "3", "4", "5", "6"})}));
    LoadAnalysisWindow(*w);
    // A current cell set before the save, to check that saving does not move it.
    w->container.setRow(1);
    w->container.setCol(7);

    // Cleared so that only hourglass changes made by the save itself would show; none are
    // expected.
    host.hourglass.clear();
    SaveContainerGrid(*w);
    EXPECT_EQ(readFile(file), gridFileBytes(w->container));
    // Header row plus one record gives "2,26;", followed by the header texts separated by tabs.
    EXPECT_TRUE(readFile(file).startsWith("2,26;Gewinntreffer\t6 er\t5 er\t4 er\t3 er\tZ-1\t"));
    EXPECT_EQ(w->container.row(), 1);
    EXPECT_EQ(w->container.col(), 7);
    // The window held no hourglass: it has none to give back.
    EXPECT_TRUE(host.hourglass.empty());
    EXPECT_EQ(host.hourglassHolders, 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST(SaveContainer, FailureShowsTheErrorBoxAndKeepsTheGrid)
{
    WindowFixture t(WindowId::Saturday20);
    auto &[host, folder, w] = t;
    LoadAnalysisWindow(*w);
    // After this insert the grid holds a header and one record, which is what remains after the
    // failed save.
    MSFlexGrid_InsertRow(w->container, 1, 1);
    w->container.setText(1, 0, QStringLiteral("4"));
    // A directory under the container's name makes the write fail with EISDIR. The box carries
    // that number, the system's wording for it and the file name.
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath(QString::fromUtf8(w->profile().containerFile)));

    host.hourglass.clear();
    SaveContainerGrid(*w);
    ASSERT_EQ(host.messages.size(), 1u);
    // The system's own number and wording of the failure, and the file.
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Fehler beim Speichern!\n%1 %2.\nDie Datei \"SamNoNo6aus4.dat\" konnte nicht geschrieben "
                             "werden.")
                  .arg(EISDIR)
                  .arg(qt_error_string(EISDIR)));
    EXPECT_TRUE(host.messages[0].title.isEmpty());
    EXPECT_EQ(w->container.rows(), 2);
    EXPECT_TRUE(host.hourglass.empty());
    EXPECT_EQ(host.hourglassHolders, 0);
}

// ---- windows that share a container file -------------------------------

TEST(SharedContainer, ASaveReloadsTheOtherWindows)
{
    // Each pair is a generator window and an automatic window of the same draw day, sharing one
    // container file through the registry.
    const std::pair<WindowId, WindowId> pairs[] = {{WindowId::Saturday20, WindowId::SaturdayAuto},
                                                   {WindowId::Wednesday20, WindowId::WednesdayAuto}};
    for (auto [generatorId, autoId] : pairs) {
        SCOPED_TRACE(generatorId);
        ScriptedHost host;
        Folder folder, elsewhere;
        ContainerRegistry registry;
        auto gen = makeWindow(generatorId, host, folder.dir.path(), &registry);
        auto autoWin = makeWindow(autoId, host, folder.dir.path(), &registry);
        // Same registry and profile as the generator window, but another folder, so its container
        // file is a different one.
        auto stranger = makeWindow(generatorId, host, elsewhere.dir.path(), &registry);
        const QString file = folder.path(gen->profile().containerFile);
        writeFile(file, gridBytes({{}, record("1", {"1"})}));
        for (AnalysisWindow *w : {gen.get(), autoWin.get(), stranger.get()}) {
            bindDatabaseOperations(*w);
            LoadAnalysisWindow(*w);
        }

        // A closed automatic container is not read.
        MSFlexGrid_InsertRow(gen->container, 1, 1);
        gen->container.setText(1, 0, QStringLiteral("2"));
        SaveContainerGrid(*gen);
        EXPECT_EQ(autoWin->container.rows(), 1);

        OpenContainer(*autoWin);
        EXPECT_EQ(totals(autoWin->container), (QStringList{"2", "1"}));

        // The automatic window adds a record: the generator window follows,
        // repainted and counted, and keeps its clicked record selected.
        gen->container.setRow(2);
        gen->containerClicked();
        MSFlexGrid_InsertRow(autoWin->container, 1, 1);
        autoWin->container.setText(1, 0, QStringLiteral("3"));
        host.hourglass.clear();
        SaveContainerGrid(*autoWin);
        EXPECT_EQ(totals(gen->container), (QStringList{"3", "2", "1"}));
        EXPECT_EQ(gen->records.recordCountField.text(), QStringLiteral("3"));
        EXPECT_EQ(gen->container.format(1, 1).back, 0xC0FFFF);
        EXPECT_EQ(gen->records.selectedContainerRow.text(), QStringLiteral("3"));
        EXPECT_EQ(gen->container.row(), 3);
        EXPECT_EQ(gen->container.format(3, 5).back, 0x00FFFF) << "the clicked record keeps its tint";
        // The save from the automatic window shows no hourglass.
        EXPECT_TRUE(host.hourglass.empty()) << "the automatic window's save leaves the pointer alone";
        EXPECT_EQ(stranger->container.rows(), 1) << "a window of another folder has another file";

        // A window that is gone is not reloaded.
        autoWin.reset();
        SaveContainerGrid(*gen);
        EXPECT_EQ(readFile(file), gridFileBytes(gen->container));
    }
}

// After another window's save the clicked record is looked for by its
// cells: found once, it stays clicked (and current, where it was); gone or
// found more than once, the click is forgotten and a current clicked record
// gives way to the header row, so that no button acts on another record.
TEST(SharedContainer, TheClickedRecordIsFoundAgainByItsCells)
{
    struct Case {
        const char *name;
        QStringList added;     // the record the other window adds
        bool deleteInOther;    // the other window deletes the clicked record instead
        bool currentMoved;     // a count moved the current row off the clicked record
        QString clickedAfter;  // the remembered row afterwards
        int currentAfter;
    };
    // The clicked record. Adding a second copy of it makes the search by cells ambiguous.
    const QStringList twin = record("2", {"12"});
    // The file holds "1", the twin and "3" in rows 1 to 3, and row 2 is clicked. An insert at row
    // 1 moves the twin to row 3. A count moves the current row to the last record, "3", which the
    // insert pushes to row 4.
    const Case cases[] = {
        {"found", record("9", {"1"}), false, false, "3", 3},
        {"found, current elsewhere", record("9", {"1"}), false, true, "3", 4},
        {"no longer unique", twin, false, false, "", 0},
        {"no longer unique, current elsewhere", twin, false, true, "", 4},
        {"gone", {}, true, false, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        Folder folder;
        ContainerRegistry registry;
        auto gen = makeWindow(WindowId::Wednesday20, host, folder.dir.path(), &registry);
        auto other = makeWindow(WindowId::WednesdayAuto, host, folder.dir.path(), &registry);
        writeFile(folder.path(gen->profile().containerFile),
                  gridBytes({{}, record("1", {"11"}), twin, record("3", {"13"})}));
        for (AnalysisWindow *w : {gen.get(), other.get()}) {
            bindDatabaseOperations(*w);
            LoadAnalysisWindow(*w);
        }
        OpenContainer(*other);
        gen->container.setRow(2);
        gen->containerClicked();
        if (c.currentMoved)
            CountRecordsContainer(*gen);

        if (c.deleteInOther) {
            // Together these remove the clicked record, leaving the header and two records.
            other->container.moveRow(2, 3);
            other->container.setRows(3);
        } else {
            MSFlexGrid_InsertRow(other->container, 1, 1);
            for (int col = 0; col < c.added.size(); ++col)
                other->container.setText(1, col, c.added[col]);
        }
        SaveContainerGrid(*other);

        EXPECT_EQ(gen->records.selectedContainerRow.text(), c.clickedAfter);
        EXPECT_EQ(gen->container.row(), c.currentAfter);
        // Only the remembered row carries the clicked tint in column 5; every other row has no
        // background.
        for (int r = 1; r < gen->container.rows(); ++r)
            EXPECT_EQ(gen->container.format(r, 5).back, QString::number(r) == c.clickedAfter ? 0x00FFFF : -1)
                << "row " << r;
        // With the current cell back on the header row, the selected-record guard refuses, so no
        // button acts on some other record.
        if (c.currentAfter == 0) {
            EXPECT_FALSE(SelectedRecordGuard(*gen, gen->container)) << "no button falls back on another record";
        }
    }
}

TEST(SharedContainer, ReloadAfterTheFileShrankKeepsNoOldRows)
{
    // Five records are loaded, then the file is rewritten with two records. The reload must shrink
    // the grid to three rows and recount, not keep the old rows beyond the file's end.
    WindowFixture t(WindowId::SaturdayFilter);
    auto &[host, folder, w] = t;
    const QString file = folder.path(w->profile().containerFile);
    GridRows five{{}};
    for (int i = 1; i <= 5; ++i)
        five.push_back(record(QString::number(i), {"1"}, {}, true));
    writeFile(file, gridBytes(five));
    bindDatabaseOperations(*w);
    LoadAnalysisWindow(*w);
    ASSERT_EQ(w->container.rows(), 6);

    writeFile(file, gridBytes({{}, record("7", {"2"}, {}, true), record("8", {"3"}, {}, true)}));
    w->filter.newContainerButton.click();
    EXPECT_EQ(w->container.rows(), 3);
    EXPECT_EQ(totals(w->container, true), (QStringList{"7", "8"}));
    EXPECT_EQ(w->records.recordCountField.text(), QStringLiteral("2"));

    SaveContainerGrid(*w);
    // A save after the reload writes 3 rows of the filter layout's 56 columns.
    EXPECT_TRUE(readFile(file).startsWith("3,56;"));
}

} // namespace
