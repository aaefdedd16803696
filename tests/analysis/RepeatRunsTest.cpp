// The automatic-run windows' repeat runs: records and counters, the buttons
// before, during and after a run, the history grid across runs, and the
// stop during a run.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/random/RepeatRuns.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

const QString stopText = QStringLiteral(
    "Die Schaltfläche -Stop- wurde wärend eines Durchlaufs angeklickt ,das Programm wird beendet ");

// With no scripted random numbers every group is 25, 26, 24, 27, ... 16, 35:
// one six, one draw without hits and one three each.
const std::vector<Draw> draws = {
    {"06.01.2024", {"16", "20", "24", "28", "32", "35"}},
    {"30.12.2023", {"40", "41", "42", "43", "44", "45"}},
    {"23.12.2023", {"1", "2", "3", "33", "34", "35"}},
};

// An automatic-run window over draws whose shuffles take one pass each.
struct AutoWindow : CheckWindow {
    explicit AutoWindow(WindowId id, const std::vector<Draw> *history = &draws) : CheckWindow(id, history)
    {
        host.clockStepMs = 1000;
    }
    // The buttons that a run locks, as one enabled state; -1 when mixed.
    int lockState() const
    {
        std::vector<const Field *> fields{&w->records.countButton, &w->autoRun.openContainerButton,
                                          &w->frame.quitButton};
        for (const auto &b : w->autoRun.runButtons)
            fields.push_back(b.get());
        int state = fields.front()->enabled();
        for (const Field *f : fields)
            if (int(f->enabled()) != state)
                return -1;
        return state;
    }
};

TEST(RunTotalText, PointBeforeTheThousands)
{
    const std::pair<int, const char *> cases[] = {{50, " von 50 "},       {100, " von 100 "},
                                                  {750, " von 750 "},     {1000, " von 1.000 "},
                                                  {1500, " von 1.500 "}, {2000, " von 2.000 "}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(RunTotalText(n), QString::fromUtf8(text)) << n;
}

class RepeatRun : public ::testing::TestWithParam<WindowId> {};

TEST_P(RepeatRun, FiftyGroupsFiftyRecordsCountedBesideTheTotal)
{
    AutoWindow t(GetParam());
    AnalysisWindow &w = *t.w;
    const bool smallStopShown = w.frame.quitButtonSmall.visible();
    const int boardRows = w.board.rows();
    EXPECT_FALSE(w.records.countButton.enabled());
    EXPECT_TRUE(w.autoRun.runButtons[0]->enabled());

    // What the run shows at the shuffle of every group.
    QStringList countsSeen;
    bool runLook = true;
    t.host.onYield = [&] {
        if (t.host.randomizeCalls == int(countsSeen.size()))
            return; // a yield of the check
        countsSeen << w.check.runCounter.text();
        runLook = runLook && t.lockState() == 0 && w.frame.quitButtonSmall.visible()
                  && w.frame.quitButtonSmall.enabled() && w.check.waitText.visible() && w.history.visible()
                  && w.autoRun.runOfLabel.text() == " von 50 "
                  && w.check.waitText.text() == QString::fromUtf8(t.profile().waitText);
    };
    w.autoRun.runButtons[0]->click();

    ASSERT_EQ(countsSeen.size(), 50);
    EXPECT_EQ(countsSeen.front(), "") << "empty during the first group";
    EXPECT_EQ(countsSeen[37], "37");
    EXPECT_TRUE(runLook);
    EXPECT_EQ(w.board.rows(), boardRows + 50);
    for (int r = 1; r <= 50; ++r)
        ASSERT_EQ(t.boardRow(r, 0, 4), (QStringList{"2", "1", "0", "", "1"})) << "row " << r;
    EXPECT_EQ(w.check.runCounter.text(), "50");
    EXPECT_EQ(w.autoRun.runOfLabel.text(), " von 50 ");
    EXPECT_EQ(t.lockState(), 1) << "all enabled after the run, count and open buttons included";
    EXPECT_EQ(w.frame.quitButtonSmall.visible(), smallStopShown);
    EXPECT_FALSE(w.history.visible());
    EXPECT_FALSE(w.check.waitText.visible());
    EXPECT_EQ(t.host.hourglass.back(), false);
    EXPECT_TRUE(t.host.messages.empty());

    // Idle again: the stop button asks the exit question.
    w.frame.quitButton.click();
    ASSERT_EQ(t.host.questions.size(), 1u);
    EXPECT_EQ(t.host.questions[0].title, "Wollen Sie das Programm wirklich beenden ?");

    // The next run starts its counter from empty and replaces the total.
    t.host.onYield = nullptr;
    w.autoRun.runButtons[7]->click();
    EXPECT_EQ(w.autoRun.runOfLabel.text(), " von 1.000 ");
    EXPECT_EQ(w.check.runCounter.text(), "1000");
    EXPECT_EQ(w.board.rows(), boardRows + 1050);
}

INSTANTIATE_TEST_SUITE_P(Windows, RepeatRun, ::testing::Values(WindowId::SaturdayAuto, WindowId::WednesdayAuto),
                         test::printedName);

TEST(RepeatRunHistory, EveryLaterRunLeavesOneEmptyRowAtTheEnd)
{
    AutoWindow t(WindowId::SaturdayAuto);
    AnalysisWindow &w = *t.w;
    const int fileRows = int(draws.size()) + 1;
    ASSERT_TRUE(RepeatRandomRuns(w, 2));
    EXPECT_EQ(w.history.rows(), fileRows);
    ASSERT_TRUE(RepeatRandomRuns(w, 2));
    ASSERT_TRUE(RepeatRandomRuns(w, 2));
    EXPECT_EQ(w.history.rows(), fileRows + 2);
    EXPECT_EQ(w.history.text(1, 0), "06.01.2024");
    EXPECT_TRUE(w.history.text(fileRows, 0).isEmpty());
    EXPECT_EQ(t.boardRow(1, 0, 4), (QStringList{"2", "1", "0", "", "1"})) << "the empty rows add no hits";
}

TEST(RepeatRunContainer, ARunClosesAnOpenContainerAndLeavesItsFile)
{
    AutoWindow t(WindowId::SaturdayAuto);
    AnalysisWindow &w = *t.w;
    const QString file = t.folder.path(t.profile().containerFile);
    writeFile(file, gridBytes({{"Gewinntreffer"}, record("3", {"1", "2"})}));
    ASSERT_TRUE(RepeatRandomRuns(w, 1));
    w.autoRun.openContainerButton.click();
    ASSERT_TRUE(w.container.visible());
    ASSERT_TRUE(w.records.toContainerButton.enabled());

    ASSERT_TRUE(RepeatRandomRuns(w, 3));
    EXPECT_FALSE(w.container.visible());
    EXPECT_FALSE(w.records.toContainerButton.enabled());
    EXPECT_FALSE(w.autoRun.closeContainerButton.enabled());
    EXPECT_EQ(readFile(file), gridBytes({{"Gewinntreffer"}, record("3", {"1", "2"})}));
}

TEST(RepeatRunHistory, AMissingHistoryFileEndsTheRunWithOneMessage)
{
    AutoWindow t(WindowId::SaturdayAuto, nullptr);
    AnalysisWindow &w = *t.w;
    const int boardRows = w.board.rows();
    EXPECT_FALSE(RepeatRandomRuns(w, 50));
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(w.board.rows(), boardRows);
    EXPECT_EQ(t.lockState(), 1) << "the window is usable again";
    EXPECT_FALSE(w.check.waitText.visible());
}

// ---- ending a run while it lets events through ------------------------------

// Events go through in each group's shuffle only, never in its check: the
// window shows finished checks. The end comes at the shuffle of a group.
struct StopCase {
    const char *name;
    int group;         // the group of the run in which the end comes, from 1
    bool stopButton;   // the small stop button; otherwise the program ends from elsewhere
    int records;       // records of the run before the end
};

void PrintTo(const StopCase &c, std::ostream *os) { *os << c.name; }

class RepeatRunStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(RepeatRunStop, NoFurtherStepAfterTheEnd)
{
    const StopCase &c = GetParam();
    AutoWindow t(WindowId::SaturdayAuto);
    AnalysisWindow &w = *t.w;
    const int boardRows = w.board.rows();
    int exitRequests = 0;
    QObject::connect(&w, &AnalysisWindow::exitRequested, [&](bool forced) { exitRequests += forced; });
    QString counterAtEnd;
    int seeds = 0;
    bool ended = false;
    t.host.onYield = [&] {
        const bool shuffle = t.host.randomizeCalls > seeds;
        seeds = t.host.randomizeCalls;
        EXPECT_TRUE(shuffle) << "events go through in the shuffles only";
        EXPECT_EQ(t.host.hourglassHolders, 1) << "the run holds the hourglass";
        if (ended || seeds != c.group)
            return;
        ended = true;
        counterAtEnd = w.check.runCounter.text();
        if (c.stopButton)
            w.frame.quitButtonSmall.click();
        else
            t.host.isExiting = true;
    };

    EXPECT_FALSE(RepeatRandomRuns(w, 50));

    EXPECT_EQ(w.board.rows(), boardRows + c.records);
    EXPECT_EQ(w.check.runCounter.text(), counterAtEnd) << "no group counted after the end";
    EXPECT_EQ(t.lockState(), 1) << "the run's scope gives the lock back on a stop too";
    EXPECT_TRUE(w.check.waitText.visible()) << "the run took no closing step";
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false})) << "held once, given back at the end";
    if (c.stopButton) {
        EXPECT_EQ(t.host.messageTexts(), QStringList{stopText});
        EXPECT_TRUE(t.host.questions.empty());
        EXPECT_EQ(exitRequests, 1);
    }
}

// group, by the stop button, records left.
INSTANTIATE_TEST_SUITE_P(Ends, RepeatRunStop,
                         ::testing::Values(StopCase{"StopInFirstShuffle", 1, true, 0},
                                           StopCase{"StopInSecondShuffle", 2, true, 1},
                                           StopCase{"StopInThirdShuffle", 3, true, 2},
                                           StopCase{"ExitInSecondShuffle", 2, false, 1},
                                           StopCase{"ExitInThirdShuffle", 3, false, 2}),
                         test::printedName);

} // namespace
