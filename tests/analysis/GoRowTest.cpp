// The go rows and their chain: the walk of a row, one row's records in a 20-,
// a 12- and a 6-number window, a whole chain with its countdowns, the stop on
// an empty slot and the chain flag, the board's warning during a row, and a
// window that closes while a chain runs.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "VariationFixture.h"
#include "analysis/variation/GoRows.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <random>

using namespace zq;
using namespace zq::test;

namespace {

// Returns every value from `from` to `to` inclusive, and an empty vector when from > to; for
// example, range(21, 49) gives 29 numbers.
std::vector<qint64> range(qint64 from, qint64 to)
{
    std::vector<qint64> out;
    for (qint64 v = from; v <= to; ++v)
        out.push_back(v);
    return out;
}

// Concatenates the parts in the order given, so an expected walk can be spelled out as runs of
// consecutive numbers plus single values.
std::vector<qint64> join(std::initializer_list<std::vector<qint64>> parts)
{
    std::vector<qint64> out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- the walk --------------------------------------------------------------

struct Walk {
    const char *name;
    // The whole slot group handed to GoRowWalk. It may be unsorted, hold a repeat, or hold values
    // outside 1..49.
    std::vector<qint64> numbers;
    int varied; // 0-based
    // The expected values of the varied slot, one per step in the order the walk yields them.
    std::vector<qint64> visits;
};

// Lets gtest and test::printedName show the case name instead of dumping the vectors.
void PrintTo(const Walk &c, std::ostream *os) { *os << c.name; }

class GoRowWalkTable : public ::testing::TestWithParam<Walk> {};

TEST_P(GoRowWalkTable, VisitsTheFreeNumbersAsThePassFindsThem)
{
    const Walk &c = GetParam();
    // A group of n slots gets 50 - n steps. For example, 20 slots give 30 steps, which matches
    // range(20, 49) with its 30 numbers in the first case.
    const int steps = 50 - int(c.numbers.size());
    EXPECT_EQ(GoRowWalk(c.numbers, c.varied, steps), c.visits);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GoRowWalkTable,
    ::testing::Values(
        // Ascending groups: the 50 - n free numbers, the slot's own among them.
        Walk{"Twenty1To20Row20", range(1, 20), 19, range(20, 49)},
        Walk{"Twenty1To20Row1", range(1, 20), 0, join({{1}, range(21, 49)})},
        Walk{"Twelve1To12Row5", range(1, 12), 4, join({{5}, range(13, 49)})},
        Walk{"Six3_8_17_29_41_46Row1", {3, 8, 17, 29, 41, 46}, 0,
             join({range(1, 7), range(9, 16), range(18, 28), range(30, 40), range(42, 45), range(47, 49)})},
        // Unsorted: a step ends on a number an earlier slot holds; 49 is
        // never reached.
        Walk{"TwentyUnsorted", join({{4, 3, 2}, range(5, 21)}), 0, join({{1, 3, 4}, range(22, 48)})},
        Walk{"TwentyUnsortedSwapped", join({{4, 2, 3}, range(5, 21)}), 0, join({{1, 4}, range(22, 49)})},
        Walk{"TwelveUnsorted", join({{1, 18, 17}, range(20, 28)}), 0, join({range(1, 16), {18, 19}, range(29, 48)})},
        Walk{"SixUnsorted", {9, 18, 17, 30, 42, 3}, 0,
             join({{1, 2}, range(4, 16), {18}, range(19, 29), range(31, 41), range(43, 48)})},
        // Two other slots with one number: one more free, the largest not reached.
        Walk{"TwentyWithARepeat", join({{1, 2, 2}, range(4, 20)}), 0, join({{1, 3}, range(21, 48)})},
        // Numbers outside 1..49 block nothing; the slot's own number is not looked at.
        Walk{"OutsideOneTo49", {60, 0, 2, 3, 4, 5}, 0, join({{1}, range(6, 48)})},
        Walk{"OwnNumberIgnored", {49, 1, 2, 3, 4, 5}, 0, range(6, 49)}),
    test::printedName);

TEST(GoRowWalk, NeverAboveFortyNineOnAnyGroup)
{
    // The fixed seed makes the random groups repeat from run to run. The range -1..60 mixes in
    // values outside 1..49, so the upper bound is tested against them too.
    std::mt19937 gen(20261214);
    std::uniform_int_distribution<qint64> number(-1, 60);
    for (int n : {6, 12, 20}) {
        for (int round = 0; round < 300; ++round) {
            std::vector<qint64> group(static_cast<size_t>(n));
            for (qint64 &s : group)
                s = number(gen);
            for (int varied = 0; varied < n; ++varied) {
                // Every group size and every varied slot must give exactly 50 - n values. None may
                // exceed 49, and they must come in non-decreasing order.
                const auto walk = GoRowWalk(group, varied, 50 - n);
                ASSERT_EQ(walk.size(), size_t(50 - n));
                ASSERT_LE(*std::max_element(walk.begin(), walk.end()), 49);
                ASSERT_TRUE(std::is_sorted(walk.begin(), walk.end()));
            }
        }
    }
}

// ---- one row ----------------------------------------------------------------

const std::vector<Draw> &draws = classDraws;

QStringList texts(const std::vector<qint64> &numbers)
{
    QStringList out;
    for (qint64 v : numbers)
        out << QString::number(v);
    return out;
}

struct Row {
    const char *name;
    // Selects the window profile, which fixes the slot count and whether the varied slot's text
    // turns red.
    WindowId id;
    QStringList group;  // as typed
    // Row index starting at 1. Vectors are indexed with row - 1, and the board column is 4 + row.
    int row;
    QStringList after;  // the slots after the row
    bool labelKept;     // the parking label keeps the number, hidden
};

void PrintTo(const Row &c, std::ostream *os) { *os << c.name; }

class GoRow : public ::testing::TestWithParam<Row> {};

TEST_P(GoRow, OneRecordPerFreeNumberItsCellRed)
{
    const Row &c = GetParam();
    // The fixture builds the window over the shared class draws, so the expected statistics come
    // from the same draws.
    VariationWindow t(c.id, draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(c.group);
    const int n = t.profile().slotCount;
    const int steps = 50 - n;
    // Board columns 5..4+n hold the slots, so row 1's number sits in column 5 and row 20's in
    // column 24.
    const int column = 4 + c.row;
    std::vector<qint64> numbers;
    for (const QString &s : c.after)
        numbers.push_back(s.toLongLong());
    // The expected visits come from the normalised slots (c.after) with the 0-based index row - 1.
    // For Saturday20 row 5 over 1..4, 7..22 that gives 5, 6, then 23..49.
    const QStringList visits = texts(GoRowWalk(numbers, c.row - 1, steps));
    // Seeding the countdown at 100 lets the test check that it drops by exactly one per step, to
    // 100 - steps.
    w.goRows.remainingCombinations.setText("100");
    QStringList redWhileRunning;
    // Each yield appends the go button's background and the varied slot's text colour as one
    // string. Only the first entry is checked.
    t.host.onYield = [&] {
        redWhileRunning << QString::number(w.goRows.buttons[size_t(c.row - 1)]->back())
                        + QString::number(w.entry.numberGroup[size_t(c.row - 1)]->fore());
    };

    w.goRows.buttons[size_t(c.row - 1)]->click();

    // The board holds one leading row plus one record per step.
    ASSERT_EQ(w.board.rows(), 1 + steps);
    for (int k = 0; k < steps; ++k) {
        // New records go on top, so check k sits at row steps - k: the first check at row steps
        // and the last at row 1.
        const int r = steps - k; // the first check lies lowest
        QStringList group = c.after;
        group[c.row - 1] = visits[k];
        ASSERT_EQ(t.boardRow(r, 5, 4 + n), group) << "check " << k + 1;
        const CellFormat red = w.board.format(r, column);
        EXPECT_EQ(red.back, 0x0000FF);
        EXPECT_EQ(red.fore, 0xFFFFFF);
        // The neighbouring slot column (6 when the varied one is 5, otherwise 5) must keep
        // background -1, so only the varied cell is coloured.
        EXPECT_EQ(w.board.format(r, column == 5 ? 6 : 5).back, -1) << "only the varied cell";
    }
    QStringList last = c.after;
    last[c.row - 1] = visits.last();
    // Columns 0..4 of the top record must equal expectedStats for the last group. Element 1 of
    // those statistics is also what the six counter shows.
    EXPECT_EQ(t.boardRow(1, 0, 4), expectedStats(last, draws)) << "the counters of the last check";
    EXPECT_EQ(w.check.counters.six.text(), expectedStats(last, draws)[1]);
    EXPECT_EQ(w.board.row(), 1);
    EXPECT_EQ(w.board.col(), 26);

    const QString red = QString::number(0x0000FF);
    // The slot's text turns red during the run only when the profile's variation.slotTextRed is
    // set; otherwise it stays -1.
    const QString slotFore = t.profile().variation.slotTextRed ? red : QStringLiteral("-1");
    EXPECT_EQ(redWhileRunning.first(), red + slotFore);
    // After the row the slots show the normalised group, the slot colour is reset and the button
    // is back to colourGo.
    EXPECT_EQ(t.slotTexts(), c.after);
    EXPECT_EQ(w.entry.numberGroup[size_t(c.row - 1)]->fore(), -1);
    EXPECT_EQ(w.goRows.buttons[size_t(c.row - 1)]->back(), int(colourGo));
    const Field &label = *w.entry.parkLabels[size_t(c.row - 1)];
    // A kept number stays in the hidden park label. Otherwise the label is empty and visible.
    EXPECT_EQ(label.text(), c.labelKept ? c.after[c.row - 1] : QString());
    EXPECT_EQ(label.visible(), !c.labelKept);
    // A single row leaves remaining checks at "1" and the run counter at steps, so the run counter
    // counts every check.
    EXPECT_EQ(w.goRows.remainingChecks.text(), "1");
    EXPECT_EQ(w.goRows.remainingCombinations.text(), QString::number(100 - steps));
    EXPECT_EQ(w.check.runCounter.text(), QString::number(steps));
    const GoRowControls &g = w.goRows;
    for (const Field *f : {&g.rowTitle, &g.rowNumber, &g.remainingChecksTitle, &g.remainingChecks})
        EXPECT_FALSE(f->visible());
    EXPECT_TRUE(w.goRows.rowNumber.text().isEmpty());
    EXPECT_FALSE(w.goRows.chain) << "a single row is no chain";
    EXPECT_TRUE(t.unlocked());
    EXPECT_TRUE(t.host.messages.empty());
}

// The cases cover both 20-slot windows, both 12-slot windows and both 6-slot windows. They also
// include an unsorted 6-group and rows at the first and last position.
INSTANTIATE_TEST_SUITE_P(
    Windows, GoRow,
    ::testing::Values(
        // Slot 5 typed "07": normalised at the start, "7" afterwards.
        Row{"Saturday20Row5", WindowId::Saturday20,
            {"1", "2", "3", "4", "07", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
             "21", "22"},
            5,
            {"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
             "21", "22"},
            false},
        Row{"Wednesday20Row20", WindowId::Wednesday20, texts(range(1, 20)), 20, texts(range(1, 20)), false},
        // Row 3 parks before normalising: its "07" comes back as typed.
        Row{"Wednesday12Row3", WindowId::Wednesday12,
            {"1", "2", "07", "10", "11", "12", "13", "14", "15", "16", "17", "18"}, 3,
            {"1", "2", "07", "10", "11", "12", "13", "14", "15", "16", "17", "18"}, true},
        Row{"Year12Row4", WindowId::Year12, {"1", "2", "3", "07", "11", "12", "13", "14", "15", "16", "17", "18"},
            4, {"1", "2", "3", "7", "11", "12", "13", "14", "15", "16", "17", "18"}, true},
        Row{"Saturday6Row1Unsorted", WindowId::Saturday6, {"9", "18", "17", "30", "42", "3"}, 1,
            {"9", "18", "17", "30", "42", "3"}, true},
        Row{"Year6Row6", WindowId::Year6, {"3", "8", "17", "29", "41", "46"}, 6, {"3", "8", "17", "29", "41", "46"},
            true}),
    test::printedName);

// Group 4, 3, 2, 5..21 on row 1 walks 1, 3, 4, 22..48 (30 steps). Its second check (k = 1) lands
// at row 30 - 1 = 29 and repeats the 3 already in slot 2.
TEST(GoRow, TheUnsortedRowChecksARepeatedNumberAsUngueltig)
{
    VariationWindow t(WindowId::Saturday20, draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(QStringList{"4", "3", "2"} + texts(range(5, 21)));
    w.goRows.buttons[0]->click();
    // The second check (row 29) runs with 3 twice.
    EXPECT_EQ(w.board.text(29, 5), "3");
    // Column 0 of a record whose group repeats a number reads "ungültig" instead of a statistic.
    EXPECT_EQ(w.board.text(29, 0), QString::fromUtf8("ungültig"));
    // The last of the 30 checks is 48, since 49 is never reached with this unsorted group.
    EXPECT_EQ(w.board.text(1, 5), "48");
    EXPECT_TRUE(t.host.messages.empty()) << "never \"Zahl ist höher als 49\"";
}

// ---- the chain ----------------------------------------------------------------

struct Chain {
    WindowId id;
    // The expected countdown before the first check, equal to n * steps + 1. Saturday20 gives 20 *
    // 30 + 1 = 601, Saturday12 12 * 38 + 1 = 457 and Year6 6 * 44 + 1 = 265.
    const char *combinationsAtStart;
    // Whether the draw counter still has text after the chain tidies up. Among these cases only
    // Year6 keeps it.
    bool drawCounterKept;
};

void PrintTo(const Chain &c, std::ostream *os) { *os << windowName(c.id); }

class GoChain : public ::testing::TestWithParam<Chain> {};

TEST_P(GoChain, RunsEveryRowWithItsCountdownsThenTidiesAndMaximises)
{
    const Chain &c = GetParam();
    VariationWindow t(c.id, draws);
    AnalysisWindow &w = *t.w;
    const int n = t.profile().slotCount;
    const int steps = 50 - n;
    t.setSlots(texts(range(1, n)));
    QSignalSpy maximised(&w, &AnalysisWindow::maximiseRequested);
    // At the first yield of each check: the countdowns and the running row.
    QStringList combinations, checks, rows;
    // The board's row count changes once per record, so comparing with lastRecords limits sampling
    // to the first yield of each check.
    int lastRecords = -1;
    t.host.onYield = [&] {
        if (w.board.rows() == lastRecords)
            return;
        lastRecords = w.board.rows();
        combinations << w.goRows.remainingCombinations.text();
        checks << w.goRows.remainingChecks.text();
        rows << w.goRows.rowNumber.text();
        EXPECT_TRUE(w.goRows.remainingCombinations.visible() && w.goRows.remainingCombinationsTitle.visible());
        EXPECT_FALSE(w.goRows.checkAllButton.enabled()) << "locked from the first row to the last";
    };

    w.goRows.checkAllButton.click();

    // The chain runs rows 1..n in turn, each with 50 - n checks, so Saturday20 leaves 600 records
    // after the leading row.
    ASSERT_EQ(w.board.rows(), 1 + n * steps);
    ASSERT_EQ(combinations.size(), n * steps);
    // The first value sampled has already counted down once, so adding 1 gives the value at the
    // start.
    EXPECT_EQ(QString::number(combinations.first().toInt() + 1), c.combinationsAtStart);
    EXPECT_EQ(combinations.last(), "1");
    EXPECT_EQ(checks.first(), QString::number(steps));
    EXPECT_EQ(checks.last(), "1");
    EXPECT_EQ(rows.first(), "1");
    EXPECT_EQ(rows.last(), QString::number(n));
    // Row 1's first check at the bottom, row n's last on top.
    EXPECT_EQ(w.board.text(n * steps, 5), "1");
    EXPECT_EQ(w.board.text(n * steps, 0), expectedStats(texts(range(1, n)), draws)[0]);
    EXPECT_EQ(w.board.text(1, 4 + n), "49");
    EXPECT_EQ(w.board.format(1, 4 + n).back, 0x0000FF);

    // Once the chain ends, the flag is cleared, the countdown is hidden, the counters and row
    // number are emptied and one maximise is requested.
    EXPECT_FALSE(w.goRows.chain);
    EXPECT_FALSE(w.goRows.remainingCombinations.visible());
    EXPECT_FALSE(w.goRows.remainingCombinationsTitle.visible());
    for (const Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                           &w.check.counters.three, &w.goRows.rowNumber})
        EXPECT_TRUE(f->text().isEmpty());
    EXPECT_EQ(w.check.drawCounter.text().isEmpty(), !c.drawCounterKept);
    EXPECT_EQ(maximised.count(), 1);
    EXPECT_EQ(t.slotTexts(), texts(range(1, n)));
    EXPECT_EQ(w.check.runCounter.text(), QString::number(n * steps));
}

INSTANTIATE_TEST_SUITE_P(Windows, GoChain,
                         ::testing::Values(Chain{WindowId::Saturday20, "601", false},
                                           Chain{WindowId::Saturday12, "457", false},
                                           Chain{WindowId::Year6, "265", true}),
                         test::printedName);

TEST(GoChain, AnEmptySlotStopsItBeforeAnythingAndALaterRowRunsAlone)
{
    VariationWindow t(WindowId::Saturday20, draws);
    AnalysisWindow &w = *t.w;
    QStringList group = texts(range(1, 20));
    // Slots 3 and 7 (indices 2 and 6) are left empty.
    group[2] = group[6] = QString();
    t.setSlots(group);
    QSignalSpy maximised(&w, &AnalysisWindow::maximiseRequested);
    QStringList combinationsAtMessages;
    t.host.onMessage = [&](const ScriptedHost::Box &) {
        combinationsAtMessages << w.goRows.remainingCombinations.text();
    };

    w.goRows.checkAllButton.click();

    // One message per empty slot, in slot order, both shown before the countdown moves from its
    // start of 20 * 30 + 1 = 601.
    EXPECT_EQ(t.host.messageTexts(), (QStringList{"Es fehlt die 3. Zahl ", "Es fehlt die 7. Zahl "}));
    EXPECT_EQ(combinationsAtMessages, (QStringList{"601", "601"}));
    EXPECT_TRUE(t.host.hourglass.empty()) << "the refusal comes under the default pointer";
    // No record is written, but the chain still ends with exactly one maximise request.
    EXPECT_EQ(w.board.rows(), 1);
    EXPECT_FALSE(w.goRows.missingNumber);
    EXPECT_FALSE(w.goRows.chain) << "the chain is over";
    EXPECT_FALSE(w.goRows.rowTitle.visible());
    EXPECT_EQ(t.slotTexts(), group);
    EXPECT_EQ(maximised.count(), 1);

    group[2] = "3";
    group[6] = "7";
    t.setSlots(group);
    // Button index 4 is row 5. With 20 slots it runs 50 - 20 = 30 checks and nothing from the
    // chain is resumed.
    w.goRows.buttons[4]->click();
    EXPECT_EQ(w.board.rows(), 1 + 30) << "row 5 alone";
}

TEST(GoRow, TheBoardsWarningComesOncePerStepAndTheRowGoesOn)
{
    // Filling the board with RecordWarnCount records puts every new record past the warning
    // threshold.
    GridRows full;
    for (int i = 0; i < RecordWarnCount; ++i)
        full.push_back(record("0", texts(range(1, 6))));
    VariationWindow t(WindowId::Wednesday6, draws, full);
    AnalysisWindow &w = *t.w;
    t.setSlots(texts(range(1, 6)));
    w.goRows.buttons[0]->click();
    // Wednesday6 row 1 has 44 steps. Each step adds its record despite the warning, and each step
    // raises the warning once, giving 44 messages.
    EXPECT_EQ(w.board.rows(), 1 + RecordWarnCount + 44);
    ASSERT_EQ(t.host.messages.size(), 44u);
    EXPECT_TRUE(t.host.messages.front().text.startsWith(QString::fromUtf8("Es befinden sich über  5000")));
}

// ---- a window that goes away -----------------------------------------------

TEST(GoChain, AStopEndsItAtTheNextCheckWithoutAnotherRecord)
{
    VariationWindow t(WindowId::Saturday12, draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(texts(range(1, 12)));
    QSignalSpy maximised(&w, &AnalysisWindow::maximiseRequested);
    t.host.onYield = [&] {
        // Saturday12 has 38 steps per row, so 40 records means row 1 is done and row 2 has run two
        // checks.
        if (w.board.rows() == 1 + 40) // in row 2
            w.requestStop();
    };
    w.goRows.checkAllButton.click();
    // No record is added after the stop: the chain ends without the maximise request and without
    // leaving the window busy.
    EXPECT_EQ(w.board.rows(), 1 + 40);
    EXPECT_FALSE(w.goRows.chain);
    EXPECT_EQ(maximised.count(), 0);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(t.unlocked()) << "the scope gave the lock back";
    // The hourglass is shown once and taken down once, and no holder is left.
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "and the hourglass";
    EXPECT_EQ(t.host.hourglassHolders, 0);
}

TEST(GoChain, AHistoryFileThatFailsEndsTheChainWithOneMessage)
{
    VariationWindow t(WindowId::Saturday6, draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(texts(range(1, 6)));
    // Removing the profile's history file makes the first check fail. The chain then ends with a
    // single message, no record, the slots unchanged and the lock released.
    QFile::remove(t.folder.path(t.profile().historyFile));
    w.goRows.checkAllButton.click();
    EXPECT_EQ(w.board.rows(), 1);
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_FALSE(w.goRows.chain);
    EXPECT_EQ(t.slotTexts(), texts(range(1, 6)));
    EXPECT_TRUE(t.unlocked());
    EXPECT_EQ(t.host.hourglassHolders, 0);
}

} // namespace
