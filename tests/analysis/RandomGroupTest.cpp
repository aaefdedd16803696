// The random group: when the shuffle ends, what the slots hold during and
// after it, the permutation, and the record that the group's check leaves.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/random/RandomGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <ostream>
#include <random>

using namespace zq;
using namespace zq::test;

namespace {

QDateTime at(int h, int m, int s, int ms) { return QDateTime(QDate(2026, 12, 13), QTime(h, m, s, ms)); }

// Numbers from `first` down to `first - n + 1`: what a generator that always
// answers close to 1 draws.
QStringList descending(int first, int n)
{
    QStringList out;
    for (int v = first; v > first - n; --v)
        out << QString::number(v);
    return out;
}

QStringList slotTexts(const AnalysisWindow &w)
{
    QStringList out;
    for (const auto &s : w.entry.numberGroup)
        out << s->text();
    return out;
}

// ---- the end of the shuffle -------------------------------------------------

struct ShuffleEnd {
    const char *name;
    QDateTime start;
    int stepMs;         // the clock's move per reading
    const char *seconds;
    int yieldMs;        // the clock's move while a yield is held
    int passes;
};

void PrintTo(const ShuffleEnd &c, std::ostream *os) { *os << c.name; }

class ShuffleEndRule : public ::testing::TestWithParam<ShuffleEnd> {};

TEST_P(ShuffleEndRule, EndsAtTheFirstPassAfterTheSecondsHavePassed)
{
    const ShuffleEnd &c = GetParam();
    CheckWindow t(WindowId::SaturdayAuto);
    AnalysisWindow &w = *t.w;
    w.entry.seconds.setText(QString::fromUtf8(c.seconds));
    t.host.clock = c.start;
    t.host.clockStepMs = c.stepMs;
    t.host.onYield = [&] { t.host.clock = t.host.clock.addMSecs(c.yieldMs); };

    EXPECT_TRUE(ShuffleSlots(w));
    EXPECT_EQ(t.host.randomizeCalls, c.passes) << "one re-seed per pass";
    EXPECT_EQ(t.host.yields, c.passes) << "one yield per pass";
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ShuffleEndRule,
    ::testing::Values(
        // Readings at .3, .6, .9 and 1.2 seconds.
        ShuffleEnd{"EarlyInASecond", at(12, 0, 0, 0), 300, "1 Sekunden", 0, 4},
        ShuffleEnd{"LateInASecondStillOnePass", at(12, 0, 0, 990), 20, "1 Sekunden", 0, 1},
        // Second 59 ends in second 0 of the next minute.
        ShuffleEnd{"AcrossTheMinute", at(12, 0, 59, 500), 300, "1 Sekunden", 0, 2},
        ShuffleEnd{"AcrossTheDay", at(23, 59, 59, 900), 200, "1 Sekunden", 0, 1},
        // A yield held for five seconds by a box elsewhere: the shuffle
        // ends at once instead of waiting for the same second next minute.
        ShuffleEnd{"YieldHeldPastTheEnd", at(12, 0, 0, 500), 0, "1 Sekunden", 5000, 1},
        // Three seconds across a minute: 58.5 58.9 59.3 59.7 00.1 00.5 00.9 01.3.
        ShuffleEnd{"ThreeSecondsAcrossTheMinute", at(12, 0, 58, 100), 400, "3 Sekunden", 0, 8},
        ShuffleEnd{"NoSecondsStillOnePass", at(12, 0, 0, 0), 0, "0 Sekunden", 0, 1}),
    test::printedName);

TEST(ShuffleEndRule, ClockSetBackCountsAgainFromThere)
{
    CheckWindow t(WindowId::SaturdayAuto);
    t.host.clock = at(12, 0, 0, 500);
    int yield = 0;
    t.host.onYield = [&] {
        // The first yield sets the clock back an hour, the later ones move it on.
        t.host.clock = ++yield == 1 ? t.host.clock.addSecs(-3600) : t.host.clock.addMSecs(400);
    };
    EXPECT_TRUE(ShuffleSlots(*t.w));
    // 11:00:00.5 (back: restart), 00.9, 01.3.
    EXPECT_EQ(t.host.yields, 3);
    EXPECT_EQ(ClockSecondsBetween(at(12, 0, 59, 999), at(12, 1, 0, 0)), 1);
    EXPECT_EQ(ClockSecondsBetween(at(12, 0, 0, 0), at(12, 0, 0, 999)), 0);
}

TEST(ShuffleSlots, StopDuringTheYieldEndsItAtOnce)
{
    CheckWindow t(WindowId::SaturdayAuto);
    t.host.clockStepMs = 10;
    t.host.onYield = [&] { t.w->requestStop(); };
    EXPECT_FALSE(ShuffleSlots(*t.w));
    EXPECT_EQ(t.host.yields, 1);
}

// ---- the permutation and the slots ------------------------------------------

TEST(ShufflePermutation, EachFirstDrawIsEquallyLikelyAndEveryPassIsAPermutation)
{
    ScriptedHost host;
    // The 49 equal parts of [0, 1) give the 49 numbers, one each.
    std::vector<int> firsts;
    for (int i = 0; i < 49; ++i) {
        host.randoms = {(i + 0.5) / 49.0};
        firsts.push_back(DrawShufflePermutation(host)[0]);
    }
    std::vector<int> all(49);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(firsts, all);

    // Values outside [0, 1) from a faulty generator stay at the ends.
    const std::pair<double, int> outside[] = {{0.9999999999, 49},
                                              {1.0, 49},
                                              {1e300, 49},
                                              {std::numeric_limits<double>::infinity(), 49},
                                              {-1e300, 1},
                                              {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto &[r, first] : outside) {
        host.randoms = {r};
        EXPECT_EQ(DrawShufflePermutation(host)[0], first) << "random " << r;
    }

    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int pass = 0; pass < 200; ++pass) {
        host.randoms.clear();
        for (int i = 0; i < 49; ++i)
            host.randoms.push_back(unit(gen));
        std::array<int, 49> p = DrawShufflePermutation(host);
        EXPECT_TRUE(host.randoms.empty()) << "49 draws per pass";
        std::sort(p.begin(), p.end());
        ASSERT_TRUE(std::equal(p.begin(), p.end(), all.begin())) << "pass " << pass;
    }
}

TEST(ShuffleSlots, SlotsHoldTheNumberWithItsBlankCutToTwoCharacters)
{
    CheckWindow t(WindowId::Saturday20);
    t.host.clockStepMs = 1000;
    t.host.randoms.assign(49, 0.0); // 1, 2, 3, ... in order
    ASSERT_TRUE(ShuffleSlots(*t.w));
    QStringList expected;
    for (int v = 1; v <= 20; ++v)
        expected << (v < 10 ? QStringLiteral("%1 ").arg(v) : QString::number(v));
    EXPECT_EQ(slotTexts(*t.w), expected);
}

// ---- the random group in the windows -----------------------------------------

const std::vector<Draw> draws = {
    {"06.01.2024", {"44", "45", "46", "47", "48", "49"}},
    {"30.12.2023", {"1", "2", "3", "4", "5", "6"}},
};

struct GroupCase {
    WindowId id;
    bool drawnOrder; // automatic-run windows keep the order drawn
};

void PrintTo(const GroupCase &c, std::ostream *os) { *os << windowName(c.id); }

class RandomGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RandomGroup, SortsChecksAndLeavesOneRecordOnTop)
{
    const GroupCase &c = GetParam();
    CheckWindow t(c.id, &draws);
    AnalysisWindow &w = *t.w;
    const int n = t.profile().slotCount;
    t.host.clockStepMs = 600; // readings at .6 and 1.2: two passes
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 49; ++i)
            t.host.randoms.push_back(0.9999); // 49, 48, 47, ...
    if (!w.entry.parkLabels.empty()) {
        w.entry.parkLabels[2]->setText("7"); // parked before: gone afterwards
        t.setSlots({"1", "2", "", "4"});
    }
    for (auto &f : w.records.statCopies)
        f->setText("x");
    w.check.counters.six.setText("5");
    const int boardRows = w.board.rows();

    bool lockedInShuffle = false, emptiedInShuffle = false;
    int shuffleYields = 0;
    t.host.onYield = [&] {
        if (t.host.randomizeCalls > shuffleYields) { // a yield of the shuffle
            shuffleYields = t.host.randomizeCalls;
            lockedInShuffle = !w.entry.randomButton.enabled() && !w.check.checkButton.enabled();
            emptiedInShuffle = w.check.counters.six.text().isEmpty()
                               && std::all_of(w.records.statCopies.begin(), w.records.statCopies.end(),
                                              [](const auto &f) { return f->text().isEmpty(); });
        }
    };

    if (c.drawnOrder)
        ASSERT_TRUE(GenerateRandomGroup(w));
    else
        w.entry.randomButton.click();

    EXPECT_EQ(shuffleYields, 2);
    QStringList expected = descending(49, n);
    if (!c.drawnOrder)
        std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(slotTexts(w), expected);
    ASSERT_EQ(w.board.rows(), boardRows + 1);
    EXPECT_EQ(t.boardRow(1, 5, 4 + n), expected) << "the record shows the slots";
    EXPECT_EQ(t.boardRow(1, 0, 0), QStringList{w.check.counters.total.text()});
    EXPECT_NE(w.board.text(1, 0), QStringLiteral("ungültig"));
    EXPECT_EQ(w.board.text(1, 1), "1") << "the draw 44..49 is a six for every group";
    EXPECT_EQ(w.check.runCounter.text(), "1") << "one group, one count";
    for (const auto &l : w.entry.parkLabels)
        EXPECT_NE(l->text(), "7");
    if (!c.drawnOrder) {
        EXPECT_TRUE(lockedInShuffle);
        EXPECT_TRUE(emptiedInShuffle);
        EXPECT_TRUE(w.entry.randomButton.enabled() && w.check.checkButton.enabled()) << "unlocked again";
        EXPECT_EQ(t.host.hourglass.front(), true);
        EXPECT_EQ(t.host.hourglass.back(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RandomGroup,
                         ::testing::Values(GroupCase{WindowId::Saturday6, false},
                                           GroupCase{WindowId::Saturday12, false},
                                           GroupCase{WindowId::Saturday20, false},
                                           GroupCase{WindowId::SaturdayAuto, true},
                                           GroupCase{WindowId::WednesdayAuto, true}),
                         test::printedName);

TEST(RandomGroupStop, NoCheckAndNoRecordAfterAStopInTheShuffle)
{
    CheckWindow t(WindowId::Saturday20, &draws);
    AnalysisWindow &w = *t.w;
    t.host.clockStepMs = 100;
    t.host.onYield = [&] { w.requestStop(); };
    const int boardRows = w.board.rows();
    EXPECT_FALSE(GenerateRandomGroup(w));
    EXPECT_EQ(w.board.rows(), boardRows);
    EXPECT_TRUE(w.check.runCounter.text().isEmpty()) << "no check ran";
    EXPECT_TRUE(w.check.drawCounter.text().isEmpty());
    // The window may close now: it is left with the pointer and the controls as before.
    EXPECT_FALSE(t.host.hourglass.back()) << "no hourglass left behind";
    EXPECT_TRUE(w.check.checkButton.enabled());
    EXPECT_FALSE(w.busy());
}

} // namespace
