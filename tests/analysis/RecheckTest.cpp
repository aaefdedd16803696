// Checking a stored record or a past draw once more: the refusal without a
// selected record and its tint per window group, the re-check of a board and
// of a container record (the container file untouched), the filter windows'
// re-checks, and "Prüfen" on a history draw.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "VariationFixture.h"
#include "analysis/variation/Rechecks.h"
#include "analysis/databases/WindowDatabases.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

const QString ungueltig = QString::fromUtf8("ungültig");
// Every window here runs on this one draw history, and expectedStats is computed against the same
// draws, so the expected statistics match the window's own.
const std::vector<Draw> &draws = classDraws;

// Reads count neighbouring cells of row r from column first. With first 5 and count n this yields
// a record's numbers, because ordinary windows keep five statistics in columns 0 to 4.
QStringList numbersOf(const GridModel &g, int r, int first, int count)
{
    QStringList out;
    for (int c = first; c < first + count; ++c)
        out << g.text(r, c);
    return out;
}

// ---- no record selected -------------------------------------------------------

struct Refusal {
    const char *name;
    WindowId id;
    // True sends the click to the container's re-check button; false sends it to the board's.
    bool container;       // else the board
    bool lockedAtMessage; // the window is locked while the message is open
    // Header columns 0 up to this one must carry the profile's button colour afterwards, and later
    // columns must not: Saturday6Board's 18 tints 0..18 and leaves 19..27 alone.
    int lastTinted;
    // Columns up to this one must end up centred, and the rest keep the alignment read before the
    // click.
    int lastCentred;      // -1: none
    // The grid column expected to be current after the refusal, with row 0 still current.
    int columnAfter;
};

// gtest prints a parameter through this overload, so failures and instance names show the case's
// name instead of raw bytes.
void PrintTo(const Refusal &c, std::ostream *os) { *os << c.name; }

class RecheckRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(RecheckRefusal, SaysSoTintsTheHeaderAndChecksNothing)
{
    const Refusal &c = GetParam();
    // The board right after loading, an empty container: the header is current.
    VariationWindow t(c.id, draws, {record("1", {"1", "2", "3"}, {}, profileOf(c.id).isFilter())});
    // With the board on its header row, no record is selected, so each re-check button has to
    // refuse.
    AnalysisWindow &w = *t.w;
    const bool filter = t.profile().isFilter();
    t.setSlots({"5", "6"});
    GridModel &grid = c.container ? w.container : w.board;
    std::vector<CellAlign> alignBefore;
    for (int col = 0; col <= 27; ++col)
        alignBefore.push_back(grid.format(0, col).align);
    bool lockedAtMessage = false;
    // The callback runs while the message is open and notes whether the check button is disabled
    // at that moment. The expected value differs per window group.
    t.host.onMessage = [&](const ScriptedHost::Box &) { lockedAtMessage = !w.check.checkButton.enabled(); };

    (c.container ? w.records.recheckContainerButton : w.records.recheckBoardButton).click();

    EXPECT_EQ(t.host.messageTexts(), QStringList{QString::fromUtf8("Sie haben keinen Datensatz ausgewählt")});
    EXPECT_EQ(lockedAtMessage, c.lockedAtMessage);
    for (int col = 0; col <= 27; ++col) {
        const CellFormat f = grid.format(0, col);
        // A cell counts as tinted only when its background equals buttonColour exactly.
        EXPECT_EQ(f.back == std::int32_t(t.profile().buttonColour), col <= c.lastTinted) << col;
        EXPECT_EQ(f.align, col <= c.lastCentred ? CellAlign::Centre : alignBefore[size_t(col)]) << col;
    }
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), c.columnAfter);
    // Still the header and the loaded record: a refusal appends no result row.
    EXPECT_EQ(w.board.rows(), 2) << "no record";
    // An empty run counter shows that no check ran.
    EXPECT_TRUE(w.check.runCounter.text().isEmpty());
    EXPECT_TRUE(t.unlocked());
    EXPECT_EQ(t.slotTexts().mid(0, 2), filter ? QStringList({"", ""}) : QStringList({"5", "6"}))
        << "the filter windows empty their test set before the test";
    // The refusal never showed the hourglass.
    EXPECT_TRUE(t.host.hourglass.empty());
}

// Only the Saturday6 board stops tinting at 18, and it centres up to 17. Containers and filter
// boards never force centring (-1), and after each refusal the current column is the last tinted
// one.
INSTANTIATE_TEST_SUITE_P(
    Groups, RecheckRefusal,
    ::testing::Values(Refusal{"Saturday20Board", WindowId::Saturday20, false, true, 25, 25, 26},
                      Refusal{"Year20Container", WindowId::Year20, true, true, 26, -1, 26},
                      Refusal{"Saturday12Board", WindowId::Saturday12, false, false, 25, 25, 26},
                      Refusal{"Wednesday12Container", WindowId::Wednesday12, true, false, 26, -1, 26},
                      Refusal{"Saturday6Board", WindowId::Saturday6, false, false, 18, 17, 18},
                      Refusal{"Year6Container", WindowId::Year6, true, false, 20, -1, 20},
                      Refusal{"SaturdayFilterBoard", WindowId::SaturdayFilter, false, true, 26, -1, 26},
                      Refusal{"WednesdayFilterContainer", WindowId::WednesdayFilter, true, true, 26, -1, 26}),
    test::printedName);

// ---- a record of the board or the container ----------------------------------------

struct Recheck {
    const char *name;
    WindowId id;
    bool container;
    // The numbers as they sit in the record's cells, which may be padded, repeated, empty or out
    // of range.
    QStringList numbers;  // as stored
    // The distinct valid numbers in ascending order, before the slots are padded with empties to
    // the window's slot count.
    QStringList sorted;   // the slots afterwards
};

void PrintTo(const Recheck &c, std::ostream *os) { *os << c.name; }

class RecordRecheck : public ::testing::TestWithParam<Recheck> {};

TEST_P(RecordRecheck, TheRecordSortedIsCheckedOnceMoreAndNothingElseChanges)
{
    const Recheck &c = GetParam();
    // Board and container get the same three rows. The middle one, row 2, holds the case's numbers
    // with a total of ungültig and the mark X, so the test can see that neither is copied.
    const GridRows stored = {record("9", {"40", "41"}), record(ungueltig, c.numbers, "X"),
                             record("8", {"42", "43"})};
    VariationWindow t(c.id, draws, stored, stored);
    AnalysisWindow &w = *t.w;
    const int n = t.profile().slotCount;
    t.setSlots({"44", "45"});
    w.entry.parkLabels[0]->setText("33");
    const QByteArray containerBefore = readFile(t.containerFile());
    GridModel &grid = c.container ? w.container : w.board;
    // Setting the row and then calling the click handler makes row 2 the selected record, the same
    // way a click does.
    grid.setRow(2);
    (c.container ? w.containerClicked : w.boardClicked)();
    const int boardRows = w.board.rows();

    (c.container ? w.records.recheckContainerButton : w.records.recheckBoardButton).click();

    // For example, Saturday6Container's {7, "", 1, 2, 3, 4} sorts to {1, 2, 3, 4, 7}, and padding
    // to six slots gives {1, 2, 3, 4, 7, ""}.
    QStringList group = c.sorted;
    while (group.size() < n)
        group << QString();
    EXPECT_EQ(t.slotTexts(), group);
    QStringList labels;
    for (const auto &l : w.entry.recordLabels)
        labels << l->text();
    EXPECT_EQ(labels, group);
    // The statistics copies hold these five values after the re-check: ungültig, then 0, 0, 1 and
    // 2.
    EXPECT_EQ(t.statCopies(), (QStringList{ungueltig, "0", "0", "1", "2"}));
    EXPECT_TRUE(w.entry.parkLabels[0]->text() != "33") << "a parked number is gone";
    // The re-check adds exactly one board row. Its result is read from row 1, so the new row goes
    // on top.
    ASSERT_EQ(w.board.rows(), boardRows + 1);
    EXPECT_EQ(numbersOf(w.board, 1, 5, n), group);
    const QStringList stats = expectedStats(group, draws);
    // Board columns 1 to 4 hold the hit counts that expectedStats gives for the padded group.
    EXPECT_EQ(t.boardRow(1, 1, 4), stats.mid(1));
    // A full group gets its computed total, and a short one gets ungültig. Wednesday20Container
    // sorts to 20 of 20 numbers and gets a total; Saturday20Board keeps only 15 of 20 and gets
    // ungültig.
    EXPECT_EQ(w.board.text(1, 0), c.sorted.size() == n ? stats[0] : ungueltig);
    // The stored record's mark X is not carried into the new row.
    EXPECT_TRUE(w.board.text(1, 25).isEmpty()) << "no mark";
    EXPECT_EQ(w.check.runCounter.text(), "1");
    EXPECT_EQ(readFile(t.containerFile()), containerBefore);
    // The container's row 2 still holds the numbers unsorted, exactly as stored.
    EXPECT_EQ(numbersOf(w.container, 2, 5, int(c.numbers.size())), c.numbers);
    if (c.container) {
        EXPECT_EQ(w.container.row(), 2) << "the container's record stays current";
    }
    EXPECT_TRUE(t.unlocked());
    // The hourglass was shown first (true), and it is hidden again by the end of the re-check.
    ASSERT_FALSE(t.host.hourglass.empty());
    EXPECT_TRUE(t.host.hourglass.front());
    EXPECT_FALSE(w.hourglassShown());
    EXPECT_TRUE(t.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RecordRecheck,
    ::testing::Values(
        // "07" and "7  " are 7 once; 0, 50 and a word leave no number.
        Recheck{"Saturday20Board", WindowId::Saturday20, false,
                {"07", "3", "7  ", "0", "50", "x", "2", "1", "49", "", "20", "19", "18", "17", "16", "15", "14",
                 "13", "12", "11"},
                {"1", "2", "3", "7", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "49"}},
        Recheck{"Wednesday20Container", WindowId::Wednesday20, true,
                {"20", "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3",
                 "2", "1"},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
                 "19", "20"}},
        Recheck{"Year12Container", WindowId::Year12, true,
                {"12", "11", "10", "9", "8", "07", "6", "5", "4", "3", "2", "1"},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        Recheck{"Saturday12Board", WindowId::Saturday12, false,
                {"12", "12", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"}},
        Recheck{"Wednesday6Board", WindowId::Wednesday6, false, {"6", "5", "4", "3", "2", "1"},
                {"1", "2", "3", "4", "5", "6"}},
        Recheck{"Saturday6Container", WindowId::Saturday6, true, {"7", "", "1", "2", "3", "4"},
                {"1", "2", "3", "4", "7"}}),
    test::printedName);

TEST(RecordRecheck, ANarrowRecordReadsItsMissingCellsEmpty)
{
    // A board file of eight columns: the numbers beyond read as empty.
    VariationWindow t(WindowId::Wednesday12, draws);
    AnalysisWindow &w = *t.w;
    // The board file is overwritten after the window was built, and LoadBoardGrid then reads the
    // narrow file back into the grid.
    writeFile(t.folder.path(t.profile().boardFile),
              gridBytes({headerRow(t.profile()).mid(0, 8), {"3", "0", "0", "1", "2", "5", "1", "9"}}));
    LoadBoardGrid(w);
    w.board.setRow(1);
    w.records.recheckBoardButton.click();
    // The eight cells are five statistics and the numbers 5, 1 and 9. Sorted they give 1, 5, 9,
    // and the fourth and later slots are empty.
    EXPECT_EQ(t.slotTexts().mid(0, 4), (QStringList{"1", "5", "9", ""}));
    // Three of twelve numbers is not a full group, so the total is ungültig.
    EXPECT_EQ(w.board.text(1, 0), ungueltig);
}

// ---- the filter windows ---------------------------------------------------------

TEST(FilterRecheck, TheRecordsTestSetIsCheckedAsPruefenChecksIt)
{
    // Seven number cells with a gap at the third, stored both on the board and in the container as
    // a filter record.
    GridRows stored = {record("3", {"1", "2", "", "4", "5", "6", "7"}, "X", true)};
    VariationWindow t(WindowId::SaturdayFilter, draws, stored, stored);
    AnalysisWindow &w = *t.w;
    const QByteArray containerBefore = readFile(t.containerFile());
    // A filled parked label and covering switched on let the test check that the re-check clears
    // the label and marks the history.
    w.entry.parkLabels[10]->setText("11");
    w.filter.coveringOn.setText("1");
    w.filter.coveringOff.setText(QString());

    w.records.recheckContainerButton.click(); // the last record is current after loading

    QStringList set = t.slotTexts();
    // Unlike the ordinary windows, the test set keeps its cells in place, gap included. It is
    // neither sorted nor closed up.
    EXPECT_EQ(set.mid(0, 8), (QStringList{"1", "2", "", "4", "5", "6", "7", ""}));
    EXPECT_TRUE(set.mid(8).join(QString()).isEmpty());
    EXPECT_TRUE(w.entry.parkLabels[10]->text().isEmpty());
    // Six numbers are tested and 49 − 6 = 43 are excluded.
    EXPECT_EQ(w.filter.testCount.text(), "6");
    EXPECT_EQ(w.filter.excludedCount.text(), "43");
    ASSERT_EQ(w.board.rows(), 3);
    // In a filter window column 0 holds the number count, so the six numbers show as "6".
    EXPECT_EQ(w.board.text(1, 0), "6");
    // The five statistics follow in columns 1 to 5.
    EXPECT_EQ(numbersOf(w.board, 1, 1, 5), expectedStats(set, draws));
    EXPECT_EQ(w.history.format(1, 0).back, windowTextColour) << "covering: the draws with wins marked";
    EXPECT_EQ(readFile(t.containerFile()), containerBefore);
    EXPECT_EQ(w.check.runCounter.text(), "1");
    EXPECT_TRUE(t.unlocked());
}

// YearFilter with no draws; the board holds one record whose total is 77 and whose numbers are 1
// and 2.
TEST(FilterRecheck, ABoardRecordIsCheckedAndItsTotalIsNeverCarriedOver)
{
    // A history of its header alone: no draw is compared.
    VariationWindow t(WindowId::YearFilter, {}, {record("77", {"1", "2"}, {}, true)});
    AnalysisWindow &w = *t.w;
    w.board.setRow(1);
    w.boardClicked();
    w.records.recheckBoardButton.click();
    ASSERT_EQ(w.board.rows(), 3);
    // The new top row counts two numbers.
    EXPECT_EQ(w.board.text(1, 0), "2");
    EXPECT_EQ(w.board.text(1, 1), "0") << "the sum of four empty counters, not the record's 77";
    // The old record has moved down to row 2 and still shows its 77.
    EXPECT_EQ(w.board.text(2, 1), "77");
    EXPECT_EQ(w.board.row(), 2) << "the board's last record";
}

// ---- a history draw ----------------------------------------------------------------

TEST(HistoryDrawCheck, TheDrawsNumbersSortedAreCheckedAndItScoresSix)
{
    std::vector<Draw> history = draws;
    history[2].numbers = {"42", "7", "3", "41", "4", "2"};
    VariationWindow t(WindowId::Saturday6, history);
    AnalysisWindow &w = *t.w;
    // A filled statistics copy shows that checking a draw clears all five copies.
    w.records.statCopies[0]->setText("8");
    // Row 3 is selected and its click handler called, so the draw is selected as a user click
    // would select it.
    w.history.setRow(3);
    w.historyClicked();

    w.check.checkDrawButton.click();

    EXPECT_EQ(t.slotTexts(), (QStringList{"2", "3", "4", "7", "41", "42"}));
    EXPECT_EQ(t.statCopies(), QStringList(5, QString()));
    ASSERT_EQ(w.board.rows(), 2);
    EXPECT_EQ(numbersOf(w.board, 1, 5, 6), t.slotTexts());
    // In the board's hit columns, "0" in column 2 says that no draw has five hits.
    EXPECT_EQ(w.board.text(1, 2), "0") << "no draw has five hits";
    EXPECT_EQ(w.history.text(3, 7), "6") << "the draw's own row";
    EXPECT_EQ(w.history.format(3, 0).back, -1) << "the history was read again: the mark is gone";
    EXPECT_EQ(w.check.runCounter.text(), "1");
    EXPECT_TRUE(t.unlocked());
}

// With the history still on its header row, no draw numbers exist. The check runs anyway on six
// empty slots and records ungültig.
TEST(HistoryDrawCheck, TheHeaderRowGivesAnEmptyGroupAndAnUngueltigRecord)
{
    VariationWindow t(WindowId::Year6, draws);
    AnalysisWindow &w = *t.w;
    ASSERT_EQ(w.history.row(), 0);
    w.check.checkDrawButton.click();
    EXPECT_EQ(t.slotTexts(), QStringList(6, QString()));
    EXPECT_EQ(w.board.text(1, 0), ungueltig);
}

} // namespace
