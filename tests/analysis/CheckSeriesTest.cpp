// Runs that hold the hourglass once from their start to their end: the runs
// of many checks (a go row, "Alle (go) prüfen", the sweeps, the automatic
// runs), which let events through between their checks only, so that the
// window shows finished checks, and the re-check of a record, one check that
// lets none through. Each gives the pointer back on every path: done,
// stopped, or ended by a history file that went missing.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "VariationFixture.h"
#include "analysis/check/Check.h"

#include <QFile>
#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

const std::vector<Draw> &draws = classDraws;

enum class Run { GoRow, Chain, SweepAdd, SweepPark, AutoRun, RecheckBoard, RecheckContainer };

struct RunCase {
    const char *name;
    WindowId id;
    Run run;
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

bool isRecheck(Run run) { return run == Run::RecheckBoard || run == Run::RecheckContainer; }

// One record holding 1..n (the filter windows: 1..6), for the re-checks.
GridRows storedRecords(const RunCase &c)
{
    if (!isRecheck(c.run))
        return {};
    const WindowProfile &p = profileOf(c.id);
    return {record("9", oneTo(p.isFilter() ? 6 : p.slotCount), {}, p.isFilter())};
}

// A loaded window ready for its run, and what the host and the window show
// while it works: the holders of the hourglass at every yield, at every
// record put on the board and at every request to maximise.
struct RunWindow : VariationWindow {
    const Run run;
    std::vector<int> holdersAtYields, holdersAtRecords, holdersAtMaximise;

    explicit RunWindow(const RunCase &c)
        : VariationWindow(c.id, draws, storedRecords(c), storedRecords(c)), run(c.run)
    {
        host.clockStepMs = 1000; // one shuffle pass per group
        if (run == Run::SweepAdd || run == Run::SweepPark)
            setSlots(oneTo(4));
        else if (run != Run::AutoRun)
            setSlots(oneTo(profile().slotCount));
        if (run == Run::RecheckBoard) {
            w->board.setRow(1);
            w->boardClicked();
        } else if (run == Run::RecheckContainer) {
            w->container.setRow(1);
            w->containerClicked();
        }
        host.hourglass.clear();
        QObject::connect(&w->board, &GridModel::changed, [this, rows = w->board.rows()]() mutable {
            if (w->board.rows() > rows)
                holdersAtRecords.push_back(host.hourglassHolders);
            rows = w->board.rows();
        });
        QObject::connect(w.get(), &AnalysisWindow::maximiseRequested,
                         [this] { holdersAtMaximise.push_back(host.hourglassHolders); });
    }

    // Clicks the button that starts the run; `atYield` runs at every yield
    // after the holders are noted.
    void start(std::function<void()> atYield = nullptr)
    {
        host.onYield = [this, atYield = std::move(atYield)] {
            holdersAtYields.push_back(host.hourglassHolders);
            if (atYield)
                atYield();
        };
        button().click();
    }
    Field &button()
    {
        switch (run) {
        case Run::GoRow: return *w->goRows.buttons[1]; // row 2
        case Run::Chain: return w->goRows.checkAllButton;
        case Run::SweepAdd: return w->filter.sweepAddButton;
        case Run::SweepPark: return w->filter.sweepParkButton;
        case Run::AutoRun: return *w->autoRun.runButtons[0]; // 50 groups
        case Run::RecheckBoard: return w->records.recheckBoardButton;
        case Run::RecheckContainer: return w->records.recheckContainerButton;
        }
        return w->check.checkButton;
    }
    // The run's checks: the records it adds, as the board has them.
    int recordsAdded(int boardRowsBefore) const { return w->board.rows() - boardRowsBefore; }
};

// ---- one hold and one release ------------------------------------------------

class HeldHourglass : public ::testing::TestWithParam<RunCase> {};

TEST_P(HeldHourglass, HeldOnceFromStartToEnd)
{
    RunWindow t(GetParam());
    const int boardRows = t.w->board.rows();

    t.start();

    ASSERT_GT(t.recordsAdded(boardRows), 0);
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "one hold and one release";
    EXPECT_EQ(t.host.hourglassHolders, 0);
    EXPECT_FALSE(t.w->hourglassShown());
    EXPECT_FALSE(t.w->busy());
    EXPECT_TRUE(t.unlocked());
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.holdersAtRecords, std::vector<int>(size_t(t.recordsAdded(boardRows)), 1))
        << "held at every check's record";
    EXPECT_EQ(t.holdersAtYields, std::vector<int>(t.holdersAtYields.size(), 1)) << "held whenever events go through";
    EXPECT_EQ(t.holdersAtMaximise, std::vector<int>(t.holdersAtMaximise.size(), 1)) << "held to the run's end";
    if (isRecheck(t.run)) {
        EXPECT_TRUE(t.holdersAtYields.empty()) << "one check: nothing goes through in between";
    } else {
        EXPECT_FALSE(t.holdersAtYields.empty());
    }
}

// The 6-number windows show no hourglass in a check; Year12 shows it at the
// check's start, the others at the history load.
INSTANTIATE_TEST_SUITE_P(Runs, HeldHourglass,
                         ::testing::Values(RunCase{"GoRowSaturday6", WindowId::Saturday6, Run::GoRow},
                                           RunCase{"GoRowYear12", WindowId::Year12, Run::GoRow},
                                           RunCase{"ChainWednesday20", WindowId::Wednesday20, Run::Chain},
                                           RunCase{"ChainYear6", WindowId::Year6, Run::Chain},
                                           RunCase{"SweepAddSaturdayFilter", WindowId::SaturdayFilter,
                                                   Run::SweepAdd},
                                           RunCase{"SweepParkYearFilter", WindowId::YearFilter, Run::SweepPark},
                                           RunCase{"SweepAddWednesdayFilter", WindowId::WednesdayFilter,
                                                   Run::SweepAdd},
                                           RunCase{"AutoRunSaturday", WindowId::SaturdayAuto, Run::AutoRun},
                                           RunCase{"AutoRunWednesday", WindowId::WednesdayAuto, Run::AutoRun}),
                         test::printedName);

INSTANTIATE_TEST_SUITE_P(
    Rechecks, HeldHourglass,
    ::testing::Values(RunCase{"BoardSaturday6", WindowId::Saturday6, Run::RecheckBoard},
                      RunCase{"ContainerYear12", WindowId::Year12, Run::RecheckContainer},
                      RunCase{"BoardSaturdayFilter", WindowId::SaturdayFilter, Run::RecheckBoard},
                      // Maximised after its check, inside the re-check.
                      RunCase{"ContainerWednesdayFilter", WindowId::WednesdayFilter, Run::RecheckContainer}),
    test::printedName);

// ---- the window shows finished checks ---------------------------------------------

class CheckSeriesYields : public ::testing::TestWithParam<RunCase> {};

// At every yield the draw counter and the counters are those of the check
// that put the newest record on the board, as a plain check of the group
// the slots hold leaves them.
TEST_P(CheckSeriesYields, EveryYieldShowsAFinishedCheck)
{
    RunWindow t(GetParam());
    AnalysisWindow &w = *t.w;
    const RecordLayout &layout = t.profile().record;
    ASSERT_TRUE(pressCheck(w));
    const QString drawsOfACheck = w.check.drawCounter.text();
    ASSERT_FALSE(drawsOfACheck.isEmpty());
    const int boardRows = w.board.rows();
    int yields = 0;
    t.start([&] {
        ++yields;
        const WinCounters &c = w.check.counters;
        const QStringList shown{c.total.text(), c.six.text(), c.five.text(), c.four.text(), c.three.text()};
        ASSERT_EQ(w.check.drawCounter.text(), drawsOfACheck) << "yield " << yields;
        ASSERT_EQ(shown, layout.read(w.board, 1).stats.mid(layout.totalColumn(), 5)) << "yield " << yields;
        ASSERT_EQ(shown, expectedStats(t.slotTexts(), draws)) << "yield " << yields;
        ASSERT_EQ(w.board.rows() - boardRows, yields) << "one yield after each check";
    });
    EXPECT_EQ(yields, t.recordsAdded(boardRows));
    EXPECT_GT(yields, 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, CheckSeriesYields,
                         ::testing::Values(RunCase{"GoRowWednesday12", WindowId::Wednesday12, Run::GoRow},
                                           RunCase{"ChainSaturday12", WindowId::Saturday12, Run::Chain},
                                           RunCase{"ChainYear20", WindowId::Year20, Run::Chain},
                                           RunCase{"SweepAddSaturdayFilter", WindowId::SaturdayFilter,
                                                   Run::SweepAdd},
                                           RunCase{"SweepParkYearFilter", WindowId::YearFilter, Run::SweepPark}),
                         test::printedName);

// A single "prüfen" outside a run still lets events through inside its scan.
TEST(CheckSeries, ASinglePruefenYieldsInItsScan)
{
    RunWindow t({"Saturday20", WindowId::Saturday20, Run::GoRow});
    AnalysisWindow &w = *t.w;
    QStringList drawCounters;
    t.host.onYield = [&] { drawCounters << w.check.drawCounter.text(); };
    ASSERT_TRUE(pressCheck(w));
    ASSERT_FALSE(drawCounters.isEmpty());
    EXPECT_NE(drawCounters.first(), w.check.drawCounter.text()) << "the first yield comes after the first draw";
}

// ---- ends on the way ----------------------------------------------------------------

class CheckSeriesEnd : public ::testing::TestWithParam<RunCase> {};

// A stop requested (the window closing) at the third yield ends the run
// there: no further record, the window unlocked and the pointer given back.
TEST_P(CheckSeriesEnd, AStopGivesThePointerBack)
{
    RunWindow t(GetParam());
    AnalysisWindow &w = *t.w;
    const int boardRows = w.board.rows();
    int recordsAtStop = -1;
    t.start([&] {
        if (t.holdersAtYields.size() == 3) {
            recordsAtStop = t.recordsAdded(boardRows);
            w.requestStop();
        }
    });
    ASSERT_GE(recordsAtStop, 2);
    EXPECT_EQ(t.recordsAdded(boardRows), recordsAtStop) << "no record after the stop";
    EXPECT_EQ(t.holdersAtYields.size(), 3u);
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.host.hourglassHolders, 0);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(t.unlocked());
    EXPECT_FALSE(w.goRows.chain);
}

// The history file goes missing at the third yield: the next check shows its
// box under the default pointer and the run ends there; the pointer does not
// come back.
TEST_P(CheckSeriesEnd, AHistoryFileThatVanishesShowsItsBoxWithoutHourglassAndEndsTheRun)
{
    RunWindow t(GetParam());
    AnalysisWindow &w = *t.w;
    const int boardRows = w.board.rows();
    int recordsAtRemoval = -1;
    std::vector<int> holdersAtBox;
    t.host.onMessage = [&](const ScriptedHost::Box &) { holdersAtBox.push_back(t.host.hourglassHolders); };
    t.start([&] {
        if (t.holdersAtYields.size() == 3) {
            recordsAtRemoval = t.recordsAdded(boardRows);
            ASSERT_TRUE(QFile::remove(t.folder.path(t.profile().historyFile)));
        }
    });
    ASSERT_GE(recordsAtRemoval, 2);
    EXPECT_EQ(t.host.messageTexts(), QStringList{historyFileFailureText(t.profile().historyFile)});
    EXPECT_EQ(holdersAtBox, std::vector<int>{0});
    EXPECT_EQ(t.recordsAdded(boardRows), recordsAtRemoval) << "the run ended at the failing check";
    EXPECT_EQ(t.holdersAtYields, std::vector<int>(t.holdersAtYields.size(), 1)) << "no yield after the box";
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "not taken again after the box";
    EXPECT_EQ(t.host.hourglassHolders, 0);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(t.unlocked());
    EXPECT_FALSE(w.goRows.chain);
}

INSTANTIATE_TEST_SUITE_P(Runs, CheckSeriesEnd,
                         ::testing::Values(RunCase{"ChainSaturday20", WindowId::Saturday20, Run::Chain},
                                           RunCase{"GoRowYear6", WindowId::Year6, Run::GoRow},
                                           RunCase{"SweepAddWednesdayFilter", WindowId::WednesdayFilter,
                                                   Run::SweepAdd},
                                           RunCase{"SweepParkSaturdayFilter", WindowId::SaturdayFilter,
                                                   Run::SweepPark},
                                           RunCase{"AutoRunSaturday", WindowId::SaturdayAuto, Run::AutoRun}),
                         test::printedName);

class RecheckEnd : public ::testing::TestWithParam<RunCase> {};

// A re-check whose history file is missing shows its box under the default
// pointer, adds no record and neither maximises nor takes the pointer again.
TEST_P(RecheckEnd, AMissingHistoryFileShowsItsBoxWithoutHourglass)
{
    RunWindow t(GetParam());
    AnalysisWindow &w = *t.w;
    const int boardRows = w.board.rows();
    std::vector<int> holdersAtBox;
    t.host.onMessage = [&](const ScriptedHost::Box &) { holdersAtBox.push_back(t.host.hourglassHolders); };
    ASSERT_TRUE(QFile::remove(t.folder.path(t.profile().historyFile)));

    t.start();

    EXPECT_EQ(t.host.messageTexts(), QStringList{historyFileFailureText(t.profile().historyFile)});
    EXPECT_EQ(holdersAtBox, std::vector<int>{0});
    EXPECT_EQ(t.recordsAdded(boardRows), 0);
    EXPECT_TRUE(t.holdersAtMaximise.empty());
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "not taken again after the box";
    EXPECT_EQ(t.host.hourglassHolders, 0);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(t.unlocked());
}

INSTANTIATE_TEST_SUITE_P(
    Rechecks, RecheckEnd,
    ::testing::Values(RunCase{"BoardWednesday12", WindowId::Wednesday12, Run::RecheckBoard},
                      RunCase{"ContainerSaturday20", WindowId::Saturday20, Run::RecheckContainer},
                      RunCase{"BoardYearFilter", WindowId::YearFilter, Run::RecheckBoard},
                      RunCase{"ContainerWednesdayFilter", WindowId::WednesdayFilter, Run::RecheckContainer}),
    test::printedName);

} // namespace
