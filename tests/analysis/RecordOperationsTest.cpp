// Keeping results: board records into the container, marking and unmarking,
// the automatic-run windows' take-back, the refusals and the warning.

#include "QtPrinters.h"
#include "CheckFixture.h"
#include "RecordFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/records/RecordOperations.h"
#include "store/GridFile.h"
#include "analysis/databases/WindowDatabases.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Converts through UTF-8 so that the German texts with umlauts compare equal to what the window
// shows.
QString q(const char *s) { return QString::fromUtf8(s); }

const QString noRecord = q("Sie haben keinen Datensatz ausgewählt");

// n numbers of a record; the first six make an invalid group on purpose.
QStringList numbers(int n)
{
    // The numbers 7 and up become k + 20: for n = 8 the list ends with 27 and 28. mid(0, n) cuts
    // the six fixed cells for n < 6.
    QStringList out{"07", "3", "3", "", "12", "40"};
    for (int k = 7; k <= n; ++k)
        out << QString::number(k + 20);
    return out.mid(0, n);
}

QStringList recordWith(const QStringList &stats, const QStringList &nums, const QString &mark = {})
{
    // Statistics, then numbers, padded to 25 cells, so the mark lands in column 25, the mark
    // column of the ordinary windows. With five statistics and 20 numbers no padding is needed.
    QStringList r = stats + nums;
    while (r.size() < 25)
        r << QString();
    return r << mark;
}

TEST(MoveToContainer, CopiesTheSelectedBoardRecordAndWritesTheFile)
{
    for (WindowId id : {WindowId::Saturday6, WindowId::Year12, WindowId::Wednesday20}) {
        SCOPED_TRACE(id);
        const int n = profileOf(id).slotCount;
        const QStringList moved = recordWith({"ungültig", "0", "1", "2", "3"}, numbers(n));
        const QStringList other = record("9", oneTo(n));
        const QStringList kept = record("5", {"1"});
        // The record to move is on board row 2, and the container already holds one record, so the
        // test can see where the new one is inserted.
        RecordWindow t(id, {other, moved}, {kept});
        AnalysisWindow &w = *t.w;
        // Prefilled fields show which ones the move clears: all statistics copies and counters,
        // but not the total, which stays 17.
        for (auto &f : w.records.statCopies)
            f->setText("4");
        for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                         &w.check.counters.three, &w.check.drawCounter})
            f->setText("8");
        w.check.counters.total.setText("17");
        t.clickBoard(2);

        w.records.toContainerButton.click();

        EXPECT_EQ(t.slotTexts(), numbers(n)) << "the numbers as they stand on the board";
        for (auto &f : w.records.statCopies)
            EXPECT_TRUE(f->text().isEmpty());
        for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                         &w.check.counters.three, &w.check.drawCounter})
            EXPECT_TRUE(f->text().isEmpty());
        EXPECT_EQ(w.check.counters.total.text(), "17");
        // The moved record comes before the kept one: new records enter at the top.
        EXPECT_EQ(t.fileNow(), t.fileBytes({moved, kept}));
        EXPECT_EQ(w.board.rows(), 3) << "the record stays on the board";
        EXPECT_EQ(w.board.row(), 2);
        EXPECT_EQ(w.container.row(), 2) << "the count leaves the oldest record current";
        EXPECT_EQ(w.records.recordCountField.text(), "2");
        // Per statistic column: a dark total, 255 for the six and five hits and 0xFF0000 for four
        // and three, all on 0xC0FFFF and centred. Column 5 keeps the default format.
        const std::int32_t fores[] = {0x400040, 255, 255, 0xFF0000, 0xFF0000};
        for (int c = 0; c < 5; ++c) {
            const CellFormat f = w.container.format(1, c);
            EXPECT_EQ(f.back, 0xC0FFFF);
            EXPECT_EQ(f.fore, fores[c]);
            EXPECT_EQ(f.align, CellAlign::Centre);
        }
        EXPECT_EQ(w.container.format(1, 5), CellFormat{});
        EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
        EXPECT_TRUE(t.host.messages.empty());
    }
}

// Neither check is followed by a click. The first group starts with 1 and the second with 2, so
// "1" in the first number column shows that the oldest board record was moved.
TEST(MoveToContainer, AfterACheckWithoutAClickTheOldestBoardRecordMoves)
{
    const std::vector<Draw> draws = numberedDraws(3);
    CheckWindow t(WindowId::Saturday12, &draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(12));
    ASSERT_TRUE(pressCheck(w));
    t.setSlots(oneTo(13).mid(1));
    ASSERT_TRUE(pressCheck(w));
    w.records.toContainerButton.click();
    EXPECT_EQ(w.container.text(1, 5), "1") << "the first check's group";
    EXPECT_EQ(t.host.messages.size(), 0u);
}

TEST(MoveToContainer, TwentyNumberWindowsReportAFailedSaveOnce)
{
    RecordWindow t(WindowId::Saturday20, {record("3", oneTo(20))}, {});
    AnalysisWindow &w = *t.w;
    // A folder is created where the container file should go, so saving it has to fail.
    ASSERT_TRUE(QDir(t.folder.dir.path()).mkpath(QString::fromUtf8(w.profile().containerFile)));
    t.clickBoard(1);
    w.records.toContainerButton.click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.startsWith(q("Fehler beim Speichern!\n")));
    EXPECT_EQ(w.container.rows(), 2) << "the record stays in the grid";
    EXPECT_EQ(t.host.hourglass.back(), false);
}

TEST(MoveToContainer, WarnsOnEveryAddFrom5000RecordsOn)
{
    const QString warning = q("Es befinden sich über  5000   Datensätze im Sammelcontainer , bitte entfernen Sie "
                              "unnötige Datensätze. Es kann nur eine Handvoll guter Kombinationszahlen geben.Diese "
                              "Meldung erscheint solange die Datensatzanzahl über 5000 Datensätze liegt .");
    struct Case {
        WindowId id;
        int before;
        bool warns;
        const char *count;
    };
    // The warning starts at 5000 records: 4998 before gives 4999 and no warning, and 4999 gives
    // 5000 and a warning. The automatic window never warns and leaves the count empty.
    const Case cases[] = {{WindowId::Saturday12, 4998, false, "4999"},
                          {WindowId::Saturday12, 4999, true, "5000"},
                          {WindowId::Year20, 6000, true, "6001"},
                          {WindowId::Saturday6, 12600, true, "12500"},
                          {WindowId::WednesdayAuto, 6000, false, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(windowName(c.id)) + " " + std::to_string(c.before));
        RecordWindow t(c.id, {record("3", oneTo(20))}, {});
        AnalysisWindow &w = *t.w;
        // A container of before records plus the header is faked through the row count alone,
        // without loading any file.
        w.container.setRows(c.before + 1);
        w.records.recordCountField.setText(QString());
        t.clickBoard(1);
        w.records.toContainerButton.click();
        EXPECT_EQ(w.container.rows(), c.before + 2);
        if (c.warns)
            EXPECT_EQ(t.host.messageTexts(), QStringList{warning});
        else
            EXPECT_TRUE(t.host.messages.empty());
        EXPECT_EQ(w.records.recordCountField.text(), q(c.count));
        // The saved file starts with the new row count, before + 2, which shows the save still ran
        // after the warning.
        EXPECT_TRUE(t.fileNow().startsWith(QByteArray::number(c.before + 2) + ',')) << "saved after the warning";
    }
}

TEST(MarkRecords, MarkThenUnmarkGivesTheFileBackAndTheLoadRepaints)
{
    struct Case {
        WindowId id;
        std::vector<bool> hourglass; // held and given back around one command
    };
    // Only the Saturday6 window shows and hides the hourglass around marking; the others leave it
    // untouched.
    const Case cases[] = {{WindowId::Saturday6, {true, false}}, {WindowId::Year12, {}},
        {WindowId::Wednesday20, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        RecordWindow t(c.id, {}, {record("1", {"1"}), record("2", {"2"}), record("3", {"3"})});
        AnalysisWindow &w = *t.w;
        const QByteArray before = t.fileNow();

        t.clickContainer(2);
        w.records.markButton.click();
        EXPECT_EQ(t.fileNow(), t.fileBytes({record("1", {"1"}), record("2", {"2"}, "X"), record("3", {"3"})}));
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(w.container.format(2, col), (CellFormat{0xFF0000, 0xFFFFFF, CellAlign::Centre}));
        EXPECT_EQ(w.container.format(2, 25).back, 0x00FFFF) << "the click's yellow stays on the mark cell";
        EXPECT_EQ(w.container.row(), 2);
        EXPECT_EQ(t.host.hourglass, c.hourglass);

        t.host.hourglass.clear();
        w.records.unmarkButton.click();
        // Unmarking restores the file byte for byte.
        EXPECT_EQ(t.fileNow(), before);
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(w.container.format(2, col), (CellFormat{0xC0FFFF, 0x000000, CellAlign::Centre}));
        EXPECT_EQ(w.container.format(2, 25).back, 0xC0FFFF);
        EXPECT_EQ(t.host.hourglass, c.hourglass);

        // Without a click the load's count left the oldest record current.
        RecordWindow fresh(c.id, {}, {record("1", {"1"}), record("2", {"2"}), record("3", {"3"})});
        fresh.w->records.markButton.click();
        EXPECT_EQ(fresh.w->container.text(3, 25), "X");

        // Marks survive a new window; colours come from the marks.
        t.clickContainer(1);
        w.records.markButton.click();
        w.records.unmarkButton.click();
        t.clickContainer(3);
        w.records.markButton.click();
        // A second window over the same folder reads the files again, so the colours below come
        // from the stored marks alone.
        auto reopened = makeWindow(c.id, t.host, t.folder.dir.path());
        LoadAnalysisWindow(*reopened);
        const GridModel &g = reopened->container;
        for (int col = 0; col < 5; ++col) {
            // The same per-column foregrounds as after a move: col 0 dark, cols 1–2 255, cols 3–4
            // 0xFF0000.
            const std::int32_t baseFore = col == 0 ? 0x400040 : col <= 2 ? 255 : 0xFF0000;
            for (int r : {1, 2})
                EXPECT_EQ(g.format(r, col), (CellFormat{0xC0FFFF, baseFore, CellAlign::Centre})) << r << "," << col;
            EXPECT_EQ(g.format(3, col), (CellFormat{0xFF0000, 0xFFFFFF, CellAlign::Centre})) << col;
        }
        EXPECT_EQ(g.format(1, 25), CellFormat{});
        EXPECT_TRUE(t.host.messages.empty());
    }
}

TEST(MarkRecords, DeleteAfterAClickFollowingInsertsRemovesTheClickedRecord)
{
    RecordWindow t(WindowId::Saturday20, {record("b", oneTo(20))},
                   {record("1", {"1"}), record("2", {"2"}), record("3", {"3"})});
    AnalysisWindow &w = *t.w;
    // Container row 2, record "2", is clicked before two inserts at the top push it down to row 4,
    // while the current row ends at 5.
    t.clickContainer(2);
    t.clickBoard(1);
    w.records.toContainerButton.click();
    w.records.toContainerButton.click();
    EXPECT_EQ(totals(w.container), (QStringList{"b", "b", "1", "2", "3"}));
    EXPECT_EQ(w.container.row(), 5);

    // The scripted host answers yes to the confirmation.
    t.host.answers = {true};
    w.records.deleteButton.click();
    // Record "2" is gone, not "3": the delete removes the record that was clicked, even though a
    // different row is current.
    EXPECT_EQ(totals(w.container), (QStringList{"b", "b", "1", "3"}));
    const QStringList moved = record("b", oneTo(20));
    EXPECT_EQ(t.fileNow(), t.fileBytes({moved, moved, record("1", {"1"}), record("3", {"3"})}));
}

TEST(AutomaticRecords, TakeBackNormalisesTheSlotsAndKeepsTheOrder)
{
    // An automatic window's board record with padded, empty and non-numeric cells. Numbers 7 to 20
    // add 53 down to 40.
    QStringList nums{"07", "17  ", "", "5", "x9", "3"};
    for (int k = 7; k <= 20; ++k)
        nums << QString::number(60 - k);
    const QStringList boardRecord = recordWith({"3", "0", "0", "1", "2"}, nums);
    for (WindowId id : {WindowId::SaturdayAuto, WindowId::WednesdayAuto}) {
        SCOPED_TRACE(id);
        const QStringList kept = record("6", {"1"});
        RecordWindow t(id, {record("1", oneTo(20)), boardRecord}, {kept});
        AnalysisWindow &w = *t.w;
        QStringList previous = oneTo(20);
        // A repeated 1 gives the group before the take-back a duplicate to colour.
        previous[1] = "1"; // a repeat in the group before the take-back
        for (int k = 0; k < 20; ++k)
            w.entry.numberGroup[size_t(k)]->setText(previous[k]);
        MarkDuplicateInputs(w);
        t.clickBoard(2);

        w.records.toContainerButton.click();

        // Normalised, "07" becomes 7, "17  " becomes 17, and the empty cell and "x9" each become
        // 0, while the order of the slots is kept.
        QStringList normal{"7", "17", "0", "5", "0", "3"};
        normal << nums.mid(6);
        EXPECT_EQ(t.slotTexts(), normal);
        QStringList labels;
        for (const auto &l : w.entry.recordLabels)
            labels << l->text();
        EXPECT_EQ(labels, nums) << "the labels hold the cells unchanged";
        const WinCounters &k = w.check.counters;
        // The counters take the record's five statistics in order.
        EXPECT_EQ((QStringList{k.total.text(), k.six.text(), k.five.text(), k.four.text(), k.three.text()}),
                  (QStringList{"3", "0", "0", "1", "2"}));
        // The take-back does not repaint the duplicate colours that MarkDuplicateInputs set for
        // the previous group.
        EXPECT_EQ(w.entry.numberGroup[0]->back(), 0x0000FF) << "the previous group's duplicate colours stay";
        EXPECT_EQ(w.entry.numberGroup[2]->back(), 0xFFFFFF);
        EXPECT_EQ(w.board.col(), 25);

        // The container file stores the normalised numbers, not the cells as they stood on the
        // board.
        EXPECT_EQ(t.fileNow(), t.fileBytes({recordWith({"3", "0", "0", "1", "2"}, normal), kept}));
        EXPECT_EQ(w.container.row(), 1) << "the new record stays current";
        // Unlike the ordinary move, the new row gets no background colour (-1) and carries 11 as
        // the fourth format value.
        EXPECT_EQ(w.container.format(1, 0), (CellFormat{-1, -1, CellAlign::Centre, 11}));
        EXPECT_EQ(w.container.format(1, 2), (CellFormat{-1, 255, CellAlign::Centre, 11}));
        EXPECT_EQ(w.container.format(1, 4), (CellFormat{-1, 0xFF0000, CellAlign::Centre, 11}));
        EXPECT_TRUE(t.host.messages.empty());
        EXPECT_TRUE(t.host.hourglass.empty());
    }
}

TEST(Refusals, HeaderRowIsNeverKeptAndItsHeaderIsTinted)
{
    struct Case {
        WindowId id;
        std::int32_t tint;
        int lastTinted;
    };
    // The tint and how far it reaches depend on the window: 0..18 for Saturday6, 0..25 for the
    // automatic window and 0..26 for the others.
    const Case cases[] = {{WindowId::Saturday6, 0xE0E0E0, 18}, {WindowId::Year12, 0xFFC0C0, 26},
        {WindowId::Wednesday20, 0xC0C0C0, 26},
                          {WindowId::YearFilter, 0xFFC0C0, 26},     {WindowId::SaturdayAuto, 0xE0E0E0, 25}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        RecordWindow t(c.id, {}, {});
        AnalysisWindow &w = *t.w;
        // The automatic windows refuse only the move, which gives one message; the others also
        // refuse mark and unmark, which gives three.
        const bool autoRun = w.profile().isAuto();
        const QStringList before = t.slotTexts();

        w.records.toContainerButton.click();
        std::vector<GridModel *> refused{&w.board};
        if (!autoRun) {
            w.records.markButton.click();
            w.records.unmarkButton.click();
            refused.push_back(&w.container);
        }

        EXPECT_EQ(t.host.messageTexts(), QStringList(autoRun ? 1 : 3, noRecord));
        for (GridModel *g : refused)
            for (int col = 0; col <= c.lastTinted + 1; ++col)
                EXPECT_EQ(g->format(0, col).back, col <= c.lastTinted ? c.tint : -1) << col;
        EXPECT_EQ(w.container.rows(), 1);
        // No container file is created by any refused operation.
        EXPECT_FALSE(QFile::exists(t.containerFile())) << "nothing is written";
        EXPECT_EQ(t.slotTexts(), before);
        EXPECT_TRUE(t.host.hourglass.empty());
    }
}

} // namespace
