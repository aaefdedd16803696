// Row selection by clicks, the selected-record guard, deleting container
// records, and the automatic-run windows' container.

#include "QtPrinters.h"
#include "DatabaseFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"
#include "analysis/databases/ContainerRecords.h"
#include "store/GridFile.h"
#include "analysis/databases/WindowDatabases.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// The guard's refusal text. The tests compare host.messageTexts() against it, so its exact wording
// counts.
const QString noRecord = QStringLiteral("Sie haben keinen Datensatz ausgewählt");

// A loaded window whose container holds records "1" .. "n" (column 0), newest first.
struct Loaded {
    // Records every message box, question and hourglass change the window asks for, and hands out
    // the queued answers to questions.
    ScriptedHost host;
    Folder folder;
    std::unique_ptr<AnalysisWindow> w;
    // Path of the window's container file in the temporary folder. The tests read it back to see
    // what a delete saved.
    QString file;

    // Row 0 of the written grid is an empty header row, and record i carries total i and the
    // number i + 10, so n = 3 gives totals "1", "2", "3". With n == 0 no file is written, so the
    // window loads without a container file. The file is written before LoadAnalysisWindow so that
    // the load reads it.
    Loaded(WindowId id, int n)
    {
        w = makeWindow(id, host, folder.dir.path());
        const bool filter = w->profile().isFilter();
        GridRows rows{{}};
        for (int i = 1; i <= n; ++i)
            rows.push_back(record(QString::number(i), {QString::number(i + 10)}, {}, filter));
        file = folder.path(w->profile().containerFile);
        if (n > 0)
            writeFile(file, gridBytes(rows));
        bindDatabaseOperations(*w);
        LoadAnalysisWindow(*w);
    }
    // Stands in for a user click. The current row is set before the hook runs because the hook
    // works on the grid's current row. Calling an empty std::function throws, which is why callers
    // test containerClicked first where a window may have none.
    void click(GridModel &g, std::function<void()> &hook, int row)
    {
        g.setRow(row);
        hook();
    }
    // Filter windows keep the total in column 1, behind the extra leading cell that record() adds,
    // so the flag picks the column read.
    QStringList records() const { return totals(w->container, w->profile().isFilter()); }
};

// ---- clicks --------------------------------------------------------------

TEST(RowSelection, HistoryClickMarksTheDrawWhiteOnBlack)
{
    Loaded t(WindowId::SaturdayFilter, 0);
    AnalysisWindow &w = *t.w;
    // Cell (2, 7) gets a colour before any click, to show that marking leaves it alone.
    w.history.setRows(4);
    w.history.setBack(2, 7, 0x00FFFF); // a hit colour
    // Clicking the same row twice must leave it marked, not toggle the mark off.
    for (int twice = 0; twice < 2; ++twice)
        t.click(w.history, w.historyClicked, 2);
    // The second row clicked is marked too, and row 2 keeps its mark, so marks add up until a
    // reload.
    t.click(w.history, w.historyClicked, 3);
    for (int r : {2, 3}) {
        for (int c = 0; c <= 6; ++c) {
            // The system's window-text and highlighted-text colours.
            EXPECT_EQ(w.history.format(r, c).back, std::int32_t(0x80000008u));
            EXPECT_EQ(w.history.format(r, c).fore, std::int32_t(0x8000000Eu));
        }
    }
    EXPECT_EQ(w.history.format(2, 7).back, 0x00FFFF) << "the hit cell keeps its colour";
    EXPECT_EQ(w.history.format(1, 0), CellFormat{});
    EXPECT_EQ(w.history.row(), 3);
    EXPECT_EQ(w.history.col(), 0);

    LoadHistoryGrid(w); // a reload removes every mark
    // -1 is the untinted value these tests use for both background and foreground.
    EXPECT_EQ(w.history.format(0, 0).back, -1);
}

TEST(RowSelection, BoardAndContainerClicksTintTheNumberPart)
{
    struct Case {
        WindowId id;
        int first, last;     // tinted columns
        std::int32_t boardFore;
        bool containerTint;
    };
    // Filter windows tint columns 6 to 54 because their records start one column later. The
    // automatic window writes a foreground colour and, having no container click, skips the
    // container part.
    const Case cases[] = {{WindowId::Saturday6, 5, 25, -1, true},
                          {WindowId::Saturday20, 5, 25, -1, true},
                          {WindowId::WednesdayFilter, 6, 54, -1, true},
                          {WindowId::SaturdayAuto, 5, 25, 0x800000, false}};
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.id);
        Loaded t(tc.id, 6);
        AnalysisWindow &w = *t.w;
        // Automatic windows read their container only when it is opened, so without this call the
        // container holds no records.
        if (w.profile().isAuto())
            OpenContainer(w);
        w.board.setRows(4);
        // Column 0 lies outside every tinted range, so its preset colour must survive the click.
        w.board.setBack(2, 0, 0x123456);
        t.click(w.board, w.boardClicked, 2);
        for (int c = 0; c < w.board.cols(); ++c) {
            const bool tinted = c >= tc.first && c <= tc.last;
            EXPECT_EQ(w.board.format(2, c).back, tinted ? 0x00FFFF : (c == 0 ? 0x123456 : -1)) << "column " << c;
            EXPECT_EQ(w.board.format(2, c).fore, tinted ? tc.boardFore : -1) << "column " << c;
        }
        EXPECT_EQ(w.board.row(), 2);
        // The click leaves the cursor on the last tinted column, not on column 0.
        EXPECT_EQ(w.board.col(), tc.last);

        // A window without a container handler must be one the table marks as untinted. Calling
        // the empty hook would throw.
        if (!w.containerClicked) {
            EXPECT_FALSE(tc.containerTint);
            continue;
        }
        // Rows 3 and 5 are clicked, row 5 twice. Both stay tinted, and the selection names the
        // last click as the text "5".
        t.click(w.container, w.containerClicked, 3);
        t.click(w.container, w.containerClicked, 5);
        t.click(w.container, w.containerClicked, 5);
        EXPECT_EQ(w.records.selectedContainerRow.text(), QStringLiteral("5"));
        for (int r : {3, 5})
            for (int c = tc.first; c <= tc.last; ++c)
                EXPECT_EQ(w.container.format(r, c).back, 0x00FFFF) << "row " << r << " col " << c;
        EXPECT_EQ(w.container.format(4, tc.first).back, -1);
        EXPECT_EQ(w.container.format(5, tc.last + 1).back, -1);
        // Column first - 1 is the last statistics cell. It has its own colour, which a click does
        // not overwrite.
        EXPECT_EQ(w.container.format(5, tc.first - 1).back, 0xC0FFFF) << "statistics cells keep their colours";
        EXPECT_EQ(w.container.col(), tc.last);

        // A click on the header is stored like any other row, as "0". Refusing it is left to the
        // delete.
        t.click(w.container, w.containerClicked, 0);
        EXPECT_EQ(w.records.selectedContainerRow.text(), QStringLiteral("0"));
    }
}

// ---- guard ---------------------------------------------------------------

TEST(SelectedRecordGuard, RefusesTheHeaderAndTintsIt)
{
    struct Case {
        WindowId id;
        std::int32_t tint;
        int lastTinted;
        int lastCentred; // -1: none
    };
    // Each window has its own header tint and tinted range. lastCentred -1 means only the
    // statistics headings are centred.
    const Case cases[] = {{WindowId::Saturday20, 0xE0E0E0, 25, 25}, {WindowId::Saturday6, 0xE0E0E0, 18, 17},
                          {WindowId::Year20, 0xFFC0C0, 26, -1},   {WindowId::Wednesday6, 0xC0C0C0, 20, -1},
                          {WindowId::YearFilter, 0xFFC0C0, 26, -1}};
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.id);
        Loaded t(tc.id, 1);
        AnalysisWindow &w = *t.w;
        // The rest of the case needs the guard to see the header, so a wrong current row stops the
        // case here.
        ASSERT_EQ(w.board.row(), 0) << "after the load the board's header is current";
        // Each refusal shows its own box, so two calls give two messages.
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_FALSE(SelectedRecordGuard(w, w.board));
        EXPECT_EQ(t.host.messageTexts(), (QStringList{noRecord, noRecord}));
        EXPECT_TRUE(t.host.messages[0].title.isEmpty());
        for (int c = 0; c < w.board.cols(); ++c) {
            const CellFormat f = w.board.format(0, c);
            EXPECT_EQ(f.back, c <= tc.lastTinted ? tc.tint : -1) << "column " << c;
            // Statistics headings, columns 0 to 4 (filter windows: 0 to 5), are centred in every
            // window.
            const bool statHead = c < (w.profile().isFilter() ? 6 : 5);
            EXPECT_EQ(f.align, c <= tc.lastCentred || statHead ? CellAlign::Centre : CellAlign::Default)
                << "column " << c;
        }
        t.host.messages.clear();
        // With one record loaded the current row is row 1, a real record, so the guard passes
        // silently and moves the cursor to column 0.
        EXPECT_TRUE(SelectedRecordGuard(w, w.container)) << "the container's last record is current";
        EXPECT_EQ(w.container.col(), 0);
        EXPECT_TRUE(t.host.messages.empty());

        // The test is on the text: a record holding the header text is refused.
        w.container.setText(1, 0, w.profile().record.firstHeader());
        w.container.setRow(1);
        EXPECT_FALSE(SelectedRecordGuard(w, w.container));
        EXPECT_EQ(w.container.format(1, tc.lastTinted).back, tc.tint);
    }
}

// ---- delete --------------------------------------------------------------

TEST(DeleteRecord, RemovesTheClickedRecordAndWritesTheFile)
{
    Loaded t(WindowId::Saturday6, 5);
    AnalysisWindow &w = *t.w;
    t.click(w.container, w.containerClicked, 2);
    // The delete must act on the clicked record in row 2, not on the row that is current when the
    // button is pressed.
    w.container.setRow(5); // a count moved the current row away
    t.host.answers = {true};
    // Cleared so that only this delete's hourglass changes are recorded.
    t.host.hourglass.clear();
    w.records.deleteButton.click();

    ASSERT_EQ(t.host.questions.size(), 1u);
    EXPECT_EQ(t.host.questions[0].title, QStringLiteral("Soll der Datensatz wirklich gelöscht werden ?"));
    EXPECT_EQ(t.host.questions[0].text, QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK"));
    // Record "2" is gone, while record "5", the one in the current row, stays.
    EXPECT_EQ(t.records(), (QStringList{"1", "3", "4", "5"}));
    // Five rows remain, the header plus four records, and the cursor ends on the last one.
    EXPECT_EQ(w.container.row(), 4);
    EXPECT_TRUE(w.records.selectedContainerRow.text().isEmpty());
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));

    // The saved header row is the window's own heading, not the empty row the fixture wrote.
    GridRows expected{{"Gewinntreffer", "6 er", "5 er", "4 er", "3 er", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6"}};
    for (int i : {1, 3, 4, 5})
        expected.push_back(record(QString::number(i), {QString::number(i + 10)}));
    EXPECT_EQ(readFile(t.file), gridBytes(expected, 26));
}

TEST(DeleteRecord, CancelChangesNothing)
{
    Loaded t(WindowId::Saturday6, 3);
    AnalysisWindow &w = *t.w;
    // Taken before the click so the comparison covers the whole file.
    const QByteArray before = readFile(t.file);
    t.click(w.container, w.containerClicked, 1);
    // The question is answered no.
    t.host.answers = {false};
    t.host.hourglass.clear();
    w.records.deleteButton.click();
    EXPECT_EQ(t.records(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(readFile(t.file), before);
    // Cancel keeps the selection, so a later delete can still act on record "1".
    EXPECT_EQ(w.records.selectedContainerRow.text(), QStringLiteral("1"));
    EXPECT_EQ(w.container.row(), 1);
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "no hourglass is left behind";
}

TEST(DeleteRecord, FollowsTheClickedRecordPastInsertsAbove)
{
    Loaded t(WindowId::Wednesday20, 4);
    AnalysisWindow &w = *t.w;
    t.click(w.container, w.containerClicked, 2); // record "2"
    // Each insert at row 1 shifts the clicked record down one row. noteContainerRowInserted keeps
    // the selection on it, so after two inserts it reads "4" (2 + 2).
    for (const char *added : {"new1", "new2"}) {
        MSFlexGrid_InsertRow(w.container, 1, 1);
        w.container.setText(1, 0, QString::fromUtf8(added));
        noteContainerRowInserted(w);
        CountRecordsContainer(w);
    }
    EXPECT_EQ(w.records.selectedContainerRow.text(), QStringLiteral("4"));
    // Two yes answers: one for this delete and one for the delete below, which still asks.
    t.host.answers = {true, true};
    w.records.deleteButton.click();
    EXPECT_EQ(t.records(), (QStringList{"new2", "new1", "1", "3", "4"}));

    // No click since: the current record passes the guard, but nothing the
    // user did not click goes.
    w.container.setRow(3);
    w.records.deleteButton.click();
    // The second delete asked its question, so it passed the guard. It still removed no row,
    // because nothing has been clicked since the first delete cleared the selection.
    EXPECT_EQ(t.host.questions.size(), 2u);
    EXPECT_EQ(t.records(), (QStringList{"new2", "new1", "1", "3", "4"}));
}

TEST(DeleteRecord, WithoutAClickDeletesNothing)
{
    for (WindowId id : {WindowId::Saturday12, WindowId::Year6, WindowId::SaturdayFilter}) {
        SCOPED_TRACE(id);
        Loaded t(id, 3);
        AnalysisWindow &w = *t.w;
        if (id == WindowId::Year6)
            w.container.setRow(0); // this window counts before its guard
        t.host.answers = {true};
        t.host.hourglass.clear();
        // With no click the question is still asked, and it is answered yes.
        w.records.deleteButton.click();
        EXPECT_EQ(t.host.questions.size(), 1u) << "the guard passed on the oldest record";
        EXPECT_EQ(t.records(), (QStringList{"1", "2", "3"}));
        // The delete rewrites the file even though nothing was removed, so the file matches the
        // container as it stands.
        EXPECT_EQ(readFile(t.file), gridFileBytes(w.container)) << "the unchanged container is saved";
        EXPECT_TRUE(t.host.messages.empty());
        // An empty record means the hourglass never changed. Otherwise its last state must be off.
        EXPECT_FALSE(t.host.hourglass.empty() ? false : t.host.hourglass.back()) << "no hourglass left";

        // A click on the header row names no record either.
        t.click(w.container, w.containerClicked, 0);
        // The guard passes on row 2, but the stored click names the header, so nothing is removed.
        w.container.setRow(2);
        t.host.answers = {true};
        w.records.deleteButton.click();
        EXPECT_EQ(t.records(), (QStringList{"1", "2", "3"}));
    }
}

TEST(DeleteRecord, EmptyContainerIsRefusedAndLastRecordLeavesTheHeader)
{
    Loaded t(WindowId::Year20, 1);
    AnalysisWindow &w = *t.w;
    t.host.answers = {true};
    // Row 1 holds the only record.
    t.click(w.container, w.containerClicked, 1);
    w.records.deleteButton.click();
    // Only the header row remains, and it becomes current.
    EXPECT_EQ(w.container.rows(), 1);
    EXPECT_EQ(w.container.row(), 0);
    // The file still holds the header row after the last record is gone.
    EXPECT_TRUE(readFile(t.file).startsWith("1,27;Gewinntreffer"));

    // The current row is now the header, so the guard refuses before any question is asked.
    w.records.deleteButton.click();
    EXPECT_EQ(t.host.messageTexts(), QStringList{noRecord});
    EXPECT_EQ(t.host.questions.size(), 1u) << "no question after the refusal";
}

TEST(DeleteRecord, CountsEveryRowBeyondMaxScanRows)
{
    Loaded t(WindowId::WednesdayFilter, 0);
    AnalysisWindow &w = *t.w;
    // The row count goes past MaxScanRows, so the delete must reach rows beyond that limit.
    const int n = MaxScanRows + 100;
    w.container.setRows(n + 1);
    for (int r = 1; r <= n; ++r)
        w.container.setText(r, 1, QString::number(r));
    CountRecordsContainer(w);
    // Counting leaves the current row at MaxScanRows, not at the last row. This is an ASSERT
    // because the click below uses that row.
    ASSERT_EQ(w.container.row(), MaxScanRows);

    t.host.answers = {true, true};
    t.click(w.container, w.containerClicked, MaxScanRows);
    // Deleting row MaxScanRows moves every later row up by one. That row now holds MaxScanRows +
    // 1, and the last row, n - 1, holds n.
    w.records.deleteButton.click();
    EXPECT_EQ(w.container.rows(), n);
    EXPECT_EQ(w.container.text(MaxScanRows, 1), QString::number(MaxScanRows + 1));
    EXPECT_EQ(w.container.text(n - 1, 1), QString::number(n));

    // After the first delete, each row r from MaxScanRows on holds r + 1, so row n - 50 holds n -
    // 49. Deleting it leaves n - 48 there.
    t.click(w.container, w.containerClicked, n - 50);
    w.records.deleteButton.click();
    EXPECT_EQ(w.container.rows(), n - 1);
    EXPECT_EQ(w.container.text(n - 50, 1), QString::number(n - 48));
    EXPECT_EQ(w.container.text(n - 2, 1), QString::number(n));
    // The file's leading number follows the grid's row count, n - 1 here, just as a grid holding
    // only its header row wrote 1 in the Year20 case.
    EXPECT_TRUE(readFile(t.file).startsWith(QByteArray::number(n - 1) + ",56;"));
}

// ---- automatic-run windows' container ---------------------------------------

TEST(AutomaticContainer, OpenReadsTheFileAndCloseHidesIt)
{
    Loaded t(WindowId::SaturdayAuto, 2);
    AnalysisWindow &w = *t.w;
    // The records are in the file, yet the load leaves the container hidden with only its header
    // row.
    EXPECT_FALSE(w.container.visible());
    EXPECT_EQ(w.container.rows(), 1) << "the container is read only when opened";
    EXPECT_FALSE(w.records.toContainerButton.enabled());
    EXPECT_FALSE(w.autoRun.openContainerButton.enabled()) << "opening waits for the first repeat run";

    w.autoRun.openContainerButton.setEnabled(true); // as a finished run leaves it
    // The first open shows no message.
    w.autoRun.openContainerButton.click();
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_TRUE(w.container.visible());
    EXPECT_TRUE(w.records.toContainerButton.enabled());
    EXPECT_TRUE(w.autoRun.closeContainerButton.enabled());
    EXPECT_EQ(t.records(), (QStringList{"1", "2"}));
    EXPECT_EQ(w.container.row(), 0);

    // Opening again says so and reads the file again.
    writeFile(t.file, gridBytes({{}, record("9", {"1"})}));
    w.autoRun.openContainerButton.click();
    EXPECT_EQ(t.host.messageTexts(), QStringList{QStringLiteral(" Datenbank ist bereits geöffnet ")});
    EXPECT_EQ(t.records(), QStringList{"9"});

    w.autoRun.closeContainerButton.click();
    EXPECT_FALSE(w.container.visible());
    EXPECT_FALSE(w.records.toContainerButton.enabled());
    EXPECT_FALSE(w.autoRun.closeContainerButton.enabled());
    EXPECT_EQ(t.records(), QStringList{"9"}) << "closing keeps the rows";
}

} // namespace
