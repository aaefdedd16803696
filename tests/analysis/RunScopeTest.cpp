#include "SlotWindowFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
        AnalysisWindow::RunScope outer(w, {.lock = true, .hourglass = true});
        EXPECT_TRUE(w.busy());
        EXPECT_FALSE(w.checkButton.enabled());
        {
            AnalysisWindow::RunScope inner(w, {.lock = true});
            inner.lock(); // taking it twice changes nothing
        }
        EXPECT_FALSE(w.checkButton.enabled()) << "the outer run still holds the lock";
        EXPECT_TRUE(w.hourglassShown());
        EXPECT_EQ(idles, 0);
    }
    EXPECT_TRUE(w.checkButton.enabled());
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    EXPECT_EQ(idles, 1);
}

TEST(RunScope, AThrownRunLeavesNothingBehind)
{
    SlotWindow t(WindowId::SaturdayFilter);
    AnalysisWindow &w = *t.w;
    try {
        AnalysisWindow::RunScope scope(w, {.lock = true, .hourglass = true});
        throw std::runtime_error("stop");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(w.checkButton.enabled());
    EXPECT_FALSE(w.hourglassShown());
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
}

TEST(RunScope, AnHourglassRemovedDuringTheRunIsNotRemovedAgain)
{
    SlotWindow t(WindowId::Saturday6);
    AnalysisWindow &w = *t.w;
    {
        AnalysisWindow::RunScope scope(w);
        scope.showHourglass();
        w.setHourglass(false); // as a save does at its end
    }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));

    // A scope that did not show the hourglass leaves it to its owner.
    t.host.hourglass.clear();
    w.setHourglass(true);
    { AnalysisWindow::RunScope scope(w); }
    EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true}));
}

} // namespace
