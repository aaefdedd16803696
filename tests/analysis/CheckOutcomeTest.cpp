// What a check leaves does not depend on how it got there: a check from the
// history file kept in memory gives, cell for cell, what a check from a
// fresh read of the file gives, whatever changed in the history grid or in
// the file between two checks; and a check during which no events went
// through leaves what one that let them through at every chance leaves.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "analysis/databases/ContainerRecords.h"
#include "store/GridModel.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace zq;
using namespace zq::test;

namespace {

bool setModifiedLongAgo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
           && f.setFileTime(QDateTime::fromSecsSinceEpoch(1'600'000'000), QFileDevice::FileModificationTime);
}

// More draws than a year analysis and two yields take, with texts that are
// no plain numbers among them.
std::vector<Draw> history(const QString &odd)
{
    std::vector<Draw> out = numberedDraws(70);
    out[3].numbers = QStringList{"07", "7", "100", "", "x", odd};
    out[10].numbers = QStringList{"1", "2", "3", "4", "5", "6"};
    out[40].numbers = QStringList{"1", "2", "3", "4", "5", odd};
    return out;
}

// Texts, formats, cursor and top row.
QStringList gridContents(const GridModel &g)
{
    QStringList out{QStringLiteral("%1x%2 at %3/%4 top %5")
                        .arg(g.rows())
                        .arg(g.cols())
                        .arg(g.row())
                        .arg(g.col())
                        .arg(g.topRow())};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            const CellFormat f = g.format(r, c);
            out << QStringLiteral("%1 %2/%3/%4/%5/%6")
                       .arg(g.text(r, c))
                       .arg(f.back)
                       .arg(f.fore)
                       .arg(int(f.align))
                       .arg(double(f.fontSize))
                       .arg(f.bold);
        }
    return out;
}

// Everything a check leaves that a user or a later operation sees.
QStringList outcome(const AnalysisWindow &w)
{
    QStringList out = gridContents(w.history) + gridContents(w.board);
    const WinCounters &c = w.check.counters;
    for (const Field *f : {&c.six, &c.five, &c.four, &c.three, &c.total, &w.check.drawCounter, &w.check.draw.date,
                           &w.check.draw.hitCount})
        out << f->text();
    for (const Field &f : w.check.draw.numbers)
        out << f.text();
    for (const auto &f : w.check.draw.hitFlags)
        out << f->text();
    return out;
}

struct Change {
    const char *name;
    std::function<void(CheckWindow &)> apply;
};

const Change changes[] = {
    {"nothing", [](CheckWindow &) {}},
    {"a number edited", [](CheckWindow &t) { t.w->history.setText(3, 2, QStringLiteral("1")); }},
    {"a row marked",
     [](CheckWindow &t) {
         t.w->history.setRow(12);
         MarkHistoryRow(*t.w);
     }},
    {"a hit count written and coloured",
     [](CheckWindow &t) {
         t.w->history.setText(2, 7, QStringLiteral("9"));
         t.w->history.setBack(5, 7, 0x00FF00);
     }},
    {"rows moved", [](CheckWindow &t) { t.w->history.moveRow(2, 30); }},
    {"cleared", [](CheckWindow &t) { t.w->history.clear(); }},
    {"cut", [](CheckWindow &t) { t.w->history.setRows(20); }},
    {"another file",
     [](CheckWindow &t) {
         t.writeHistory(history(QStringLiteral("6")));
         ASSERT_TRUE(setModifiedLongAgo(t.historyPath()));
     }},
};

class KeptHistoryCheck : public ::testing::TestWithParam<WindowId> {};

TEST_P(KeptHistoryCheck, GivesWhatACheckFromAFreshReadGives)
{
    const std::vector<Draw> draws = history(QStringLiteral("49"));
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        CheckWindow kept(GetParam(), &draws), fresh(GetParam(), &draws);
        // One window keeps the file from its first read on; the other never
        // keeps it, as a file changed just now.
        kept.w->historyFile = CachedGridFile(std::chrono::milliseconds(0));
        ASSERT_TRUE(setModifiedLongAgo(kept.historyPath()));
        fresh.w->historyFile = CachedGridFile(std::chrono::hours(24));
        for (CheckWindow *t : {&kept, &fresh})
            t->setSlots(QStringList{"1", "2", "3", "4", "5", "07", "100", "x", "49", "6", "40", "41"});

        ASSERT_TRUE(pressCheck(*kept.w));
        ASSERT_TRUE(pressCheck(*fresh.w));
        ASSERT_EQ(outcome(*kept.w), outcome(*fresh.w));
        change.apply(kept);
        change.apply(fresh);
        ASSERT_TRUE(pressCheck(*kept.w));
        ASSERT_TRUE(pressCheck(*fresh.w));
        EXPECT_EQ(outcome(*kept.w), outcome(*fresh.w));
        EXPECT_NE(kept.w->history.sharedCells(), nullptr) << "read from the kept cells";
        EXPECT_EQ(fresh.w->history.sharedCells(), nullptr);
        EXPECT_EQ(kept.w->historyFile.diskReads(), change.name == std::string("another file") ? 2 : 1);

        // The covering check compares the grid as the check left it, marking
        // the wins, and the next check reads it in again.
        if (!kept.profile().isFilter() || kept.profile().yearAnalysis)
            continue;
        for (CheckWindow *t : {&kept, &fresh}) {
            t->w->filter.coveringOff.setText({});
            t->w->filter.coveringOn.setText(QStringLiteral("1"));
            ASSERT_TRUE(pressCheck(*t->w));
        }
        EXPECT_EQ(outcome(*kept.w), outcome(*fresh.w));
        for (CheckWindow *t : {&kept, &fresh}) {
            t->w->filter.coveringOn.setText({});
            t->w->filter.coveringOff.setText(QStringLiteral("1"));
            ASSERT_TRUE(pressCheck(*t->w));
        }
        EXPECT_EQ(outcome(*kept.w), outcome(*fresh.w));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptHistoryCheck,
                         ::testing::Values(WindowId::Saturday6, WindowId::Saturday20, WindowId::SaturdayFilter,
                                           WindowId::SaturdayAuto, WindowId::Year12, WindowId::WednesdayFilter),
                         test::printedName);

} // namespace

namespace {

TEST(CheckOutcome, DoesNotDependOnWhetherEventsWentThrough)
{
    const std::vector<Draw> draws = numberedDraws(150);
    for (WindowId id : {WindowId::Saturday20, WindowId::SaturdayAuto, WindowId::SaturdayFilter}) {
        SCOPED_TRACE(windowName(id));
        CheckWindow often(id, &draws), seldom(id, &draws);
        seldom.host.yieldInterval = 3'600'000;
        for (CheckWindow *t : {&often, &seldom}) {
            t->setSlots(oneTo(20));
            t->w->history.setPageRows(10);
            // The first check lets events through once in both windows.
            ASSERT_TRUE(pressCheck(*t->w));
            t->w->history.setTopRow(100);
            ASSERT_TRUE(pressCheck(*t->w));
        }
        EXPECT_EQ(seldom.host.yields, 1);
        EXPECT_GT(often.host.yields, 4);
        EXPECT_EQ(outcome(*seldom.w), outcome(*often.w));
        if (!often.profile().isFilter())
            continue;
        for (CheckWindow *t : {&often, &seldom}) {
            t->w->filter.coveringOff.setText({});
            t->w->filter.coveringOn.setText(QStringLiteral("1"));
            t->w->history.setTopRow(100);
            ASSERT_TRUE(pressCheck(*t->w));
        }
        EXPECT_EQ(outcome(*seldom.w), outcome(*often.w)) << "covering";
    }
}

} // namespace
