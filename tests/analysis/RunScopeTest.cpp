#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "SlotWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace zq;
using namespace zq::test;

namespace {

// Scopes nest: the controls stay locked until the last locking scope ends;
// the hourglass goes with the scope that showed it.
TEST(RunScope, NestedScopesGiveBackWhatTheyTookWhenTheLastEnds)
{
    SlotWindow t(WindowId::Saturday12);
    AnalysisWindow &w = *t.w;
    int idles = 0;
    QObject::connect(&w, &AnalysisWindow::idle, [&] { ++idles; });
    {
        AnalysisWindow::RunScope outer(w, {.lock = true});
        outer.showHourglass();
        EXPECT_TRUE(w.busy());
        EXPECT_FALSE(w.check.checkButton.enabled());
        {
            AnalysisWindow::RunScope inner(w, {.lock = true});
            inner.lock(); // taking it twice changes nothing
        }
        EXPECT_FALSE(w.check.checkButton.enabled()) << "the outer run still holds the lock";
        EXPECT_TRUE(w.hourglassShown());
        EXPECT_EQ(idles, 0);
    }
    EXPECT_TRUE(w.check.checkButton.enabled());
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(idles, 1);
}

// A run that throws gives back its lock and the hourglass, whether it showed
// the hourglass itself or a load inside it left it for the caller.
TEST(RunScope, AThrownRunLeavesNothingBehind)
{
    for (const bool leftByALoad : {false, true}) {
        SCOPED_TRACE(leftByALoad ? "left by a load" : "shown by the run");
        SlotWindow t(WindowId::SaturdayFilter);
        AnalysisWindow &w = *t.w;
        try {
            AnalysisWindow::RunScope scope(w, {.lock = true});
            if (leftByALoad)
                AnalysisWindow::RunScope(w).showHourglassForCaller();
            else
                scope.showHourglass();
            throw std::runtime_error("stop");
        } catch (const std::runtime_error &) {
        }
        EXPECT_TRUE(w.check.checkButton.enabled());
        EXPECT_FALSE(w.hourglassShown());
        EXPECT_FALSE(w.busy());
        EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    }
}

TEST(RunScope, AnHourglassRemovedDuringTheRunIsNotRemovedAgain)
{
    SlotWindow t(WindowId::Saturday6);
    AnalysisWindow &w = *t.w;
    {
        AnalysisWindow::RunScope scope(w);
        scope.showHourglass();
        scope.hideHourglass(); // as a save does at its end
    }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));

    // A scope that did not show the hourglass leaves it to its owner.
    t.host.hourglass.clear();
    auto showForCaller = [&w] { AnalysisWindow::RunScope(w).showHourglassForCaller(); };
    showForCaller();
    { AnalysisWindow::RunScope scope(w); }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true}));
    EXPECT_EQ(t.host.hourglassHolders, 1);
    showForCaller(); // shown already: no second hold
    EXPECT_EQ(t.host.hourglassHolders, 1);
}

// A scope that holds the hourglass until it ends (a run of many checks, a
// re-check) holds it alone: the scopes inside it (a check and its end, a
// load, a go row inside a chain) neither show nor remove it, and it goes
// when the holding scope ends, thrown or not.
TEST(RunScope, AHeldHourglassStaysUntilTheHoldingScopeEnds)
{
    for (const bool thrown : {false, true}) {
        SCOPED_TRACE(thrown ? "thrown" : "done");
        SlotWindow t(WindowId::Saturday20);
        AnalysisWindow &w = *t.w;
        try {
            AnalysisWindow::RunScope run(w, {.lock = true});
            run.holdHourglassUntilEnd();
            EXPECT_TRUE(w.hourglassHeldUntilEnd());
            EXPECT_TRUE(w.hourglassShown());
            {
                AnalysisWindow::RunScope check(w);
                check.showHourglass();
                check.showHourglassForCaller();
                check.hideHourglass();
                {
                    AnalysisWindow::RunScope row(w);
                    row.holdHourglassUntilEnd();
                    row.hideHourglass();
                }
                EXPECT_TRUE(w.hourglassHeldUntilEnd());
                check.showHourglass();
            }
            EXPECT_TRUE(w.hourglassShown()) << "no scope inside the hold removed it";
            EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true}));
            if (thrown)
                throw std::runtime_error("stop");
        } catch (const std::runtime_error &) {
        }
        EXPECT_FALSE(w.hourglassHeldUntilEnd());
        EXPECT_FALSE(w.hourglassShown());
        EXPECT_FALSE(w.busy());
        EXPECT_TRUE(w.check.checkButton.enabled());
        EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    }
}

// A box that ends a held run gives the pointer back for the rest of the
// hold; outside a hold it gives it back as hideHourglass does. A hold begun
// later in a scope (after its guard) takes an hourglass shown before as its
// own and gives it back when it ends.
TEST(RunScope, ABoxThatEndsAHeldRunGivesThePointerBackUntilTheHoldEnds)
{
    SlotWindow t(WindowId::Saturday12);
    AnalysisWindow &w = *t.w;
    {
        AnalysisWindow::RunScope run(w);
        EXPECT_TRUE(t.host.hourglass.empty()) << "nothing before the guard";
        run.holdHourglassUntilEnd();
        run.holdHourglassUntilEnd(); // once is enough
        EXPECT_EQ(t.host.hourglassHolders, 1);
        {
            AnalysisWindow::RunScope check(w);
            check.hideHourglassEvenIfHeld();
            EXPECT_EQ(t.host.hourglassHolders, 0);
            check.showHourglass();
            check.showHourglassForCaller();
        }
        {
            AnalysisWindow::RunScope load(w);
            load.showHourglass();
            load.showHourglassForCaller();
        }
        EXPECT_EQ(t.host.hourglassHolders, 0) << "not back before the hold ends";
    }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));

    t.host.hourglass.clear();
    {
        AnalysisWindow::RunScope check(w);
        check.showHourglass();
        check.hideHourglassEvenIfHeld();
        check.showHourglass();
    }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false, true, false}));

    t.host.hourglass.clear();
    {
        AnalysisWindow::RunScope shown(w);
        shown.showHourglass();
        {
            AnalysisWindow::RunScope run(w);
            run.holdHourglassUntilEnd();
            EXPECT_EQ(t.host.hourglassHolders, 1);
        }
        EXPECT_FALSE(w.hourglassShown()) << "the hold gave back what it held";
    }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
}

// The window's load holds one scope: the hourglass that its history load
// shows stays through the container and board loads and goes at the load's
// end; a box about an unreadable file comes under the default pointer, and
// the load shows the hourglass again after it.
TEST(RunScope, TheWindowLoadHoldsTheHourglassOnceAcrossItsLoads)
{
    for (const bool unreadableBoard : {false, true}) {
        SCOPED_TRACE(unreadableBoard ? "unreadable board" : "readable files");
        WindowFixture t(WindowId::Saturday20);
        auto &[host, folder, w] = t;
        const WindowProfile &p = w->profile();
        writeFile(folder.path(p.historyFile), gridBytes(historyRows(classDraws)));
        writeFile(folder.path(p.containerFile), gridBytes({{}, record("1", {"1"})}));
        writeFile(folder.path(p.boardFile),
                  unreadableBoard ? QByteArray("no grid") : gridBytes({{}, record("2", {"2"})}));
        int holdersAtBox = -1;
        host.onMessage = [&](const ScriptedHost::Box &) { holdersAtBox = host.hourglassHolders; };
        LoadAnalysisWindow(*w);
        EXPECT_EQ(host.hourglass, unreadableBoard ? (std::vector<bool>{true, false, true, false})
                                                  : (std::vector<bool>{true, false}));
        EXPECT_EQ(holdersAtBox, unreadableBoard ? 0 : -1);
        EXPECT_FALSE(w->busy());
    }
}

// Two loaded windows over one host and one folder: a Saturday window over the
// class draws and a Wednesday window over the same draws.
struct TwoWindows {
    CheckWindow a{WindowId::Saturday6, &classDraws};
    std::unique_ptr<AnalysisWindow> b = makeWindow(WindowId::Wednesday6, a.host, a.folder.dir.path());
    ScriptedHost &host = a.host;

    TwoWindows()
    {
        writeFile(a.folder.path(b->profile().historyFile), gridBytes(historyRows(classDraws)));
        bindOperations(*b);
        LoadAnalysisWindow(*b);
        a.setSlots(oneTo(6));
        for (int k = 0; k < 6; ++k)
            b->entry.numberGroup[size_t(k)]->setText(QString::number(k + 1));
        host.hourglass.clear();
    }
    // Runs the step once, at the first time window a's run lets events through.
    void duringRunOfA(std::function<void()> step)
    {
        host.onYield = [this, step = std::move(step)]() mutable {
            if (auto s = std::exchange(step, nullptr))
                s();
        };
    }
};

// The hourglass is the program's: a check that starts and ends in another
// window while a run goes leaves it shown until the run ends too.
TEST(RunScope, AnotherWindowsCheckLeavesTheRunsHourglass)
{
    TwoWindows t;
    ASSERT_EQ(t.host.hourglassHolders, 0);
    int holdersAfterB = -1;
    bool aShows = false;
    t.duringRunOfA([&] {
        t.b->check.checkButton.click();
        holdersAfterB = t.host.hourglassHolders;
        aShows = t.a.w->hourglassShown();
    });
    t.a.w->check.checkButton.click();

    EXPECT_EQ(t.b->check.drawCounter.text(), "6") << "window b checked inside a's run";
    EXPECT_EQ(holdersAfterB, 1) << "a's run still holds the hourglass";
    EXPECT_TRUE(aShows);
    EXPECT_EQ(t.a.w->check.drawCounter.text(), "6");
    EXPECT_EQ(t.host.hourglassHolders, 0) << "the pointer returns when the last run ends";
    EXPECT_FALSE(t.a.w->hourglassShown());
    EXPECT_FALSE(t.b->hourglassShown());
}

// A window closed during its run (its run told to stop) gives its hourglass
// back when the run stops, and a window that goes while it shows the
// hourglass gives it back as it goes; the other window's hold stays.
TEST(RunScope, AWindowClosedDuringItsRunGivesItsHourglassBack)
{
    TwoWindows t;
    int holdersAfterB = -1;
    bool bRuns = false, bStarted = false;
    t.host.onYield = [&] {
        if (bRuns) {
            t.b->requestStop(); // as closing window b does
            return;
        }
        if (std::exchange(bStarted, true))
            return;
        bRuns = true;
        EXPECT_FALSE(pressCheck(*t.b)) << "b's run stopped";
        bRuns = false;
        holdersAfterB = t.host.hourglassHolders;
        t.b.reset();
        EXPECT_EQ(t.host.hourglassHolders, 1);
    };
    t.a.w->check.checkButton.click();
    EXPECT_EQ(holdersAfterB, 1);
    EXPECT_EQ(t.host.hourglassHolders, 0);

    AnalysisWindow::RunScope(*t.a.w).showHourglassForCaller();
    ASSERT_EQ(t.host.hourglassHolders, 1);
    t.a.w.reset();
    EXPECT_EQ(t.host.hourglassHolders, 0);
}

} // namespace
