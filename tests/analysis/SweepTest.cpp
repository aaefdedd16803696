// The filter windows' sweeps "Durchlauf +" and "Durchlauf -": one record per
// try, the test fields and parking labels during and after, the covering
// option ignored, failures and stops.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "kernel/Colours.h"
#include "analysis/check/Check.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/filter/Sweeps.h"
#include "analysis/databases/ContainerRecords.h"

#include <gtest/gtest.h>

#include <map>

using namespace zq;
using namespace zq::test;

namespace {

// Three draws: field sets around 1..9 score in different classes.
const std::vector<Draw> sweepDraws = {
    {"08.01.2022", {"1", "2", "3", "4", "5", "6"}},
    {"01.01.2022", {"1", "2", "3", "7", "8", "9"}},
    {"25.12.2021", {"40", "41", "42", "43", "44", "45"}},
};

// Test fields holding their own numbers, the rest empty; `other` puts other
// texts into single fields.
QStringList fields(std::initializer_list<int> present, const std::map<int, QString> &other = {})
{
    QStringList out(49, QString());
    for (int k : present)
        out[k - 1] = QString::number(k);
    for (const auto &[k, text] : other)
        out[k - 1] = text;
    return out;
}

std::vector<int> range(int from, int to, std::initializer_list<int> without = {})
{
    std::vector<int> out;
    for (int k = from; k <= to; ++k)
        if (std::find(without.begin(), without.end(), k) == without.end())
            out.push_back(k);
    return out;
}

struct SweepWindow : CheckWindow {
    int maximised = 0;

    explicit SweepWindow(WindowId id, const std::vector<Draw> *history = &sweepDraws) : CheckWindow(id, history)
    {
        QObject::connect(w.get(), &AnalysisWindow::maximiseRequested, [this] { ++maximised; });
    }
    void start(const QStringList &fieldTexts, std::initializer_list<int> parked = {})
    {
        setSlots(fieldTexts);
        for (int k : parked)
            w->entry.parkLabels[size_t(k - 1)]->setText(QString::number(k));
    }
    bool sweep(bool adding) { return adding ? SweepAddMissingNumbers(*w) : SweepParkPresentNumbers(*w); }
    // The board's records through the window's record layout, newest first.
    std::vector<Record> records() const
    {
        std::vector<Record> out;
        for (int r = 1; r < w->board.rows(); ++r)
            out.push_back(profile().record.read(w->board, r));
        return out;
    }
    QStringList labels() const
    {
        QStringList out;
        for (const auto &l : w->entry.parkLabels)
            out << l->text();
        return out;
    }
    // The number a try works on, as the fields and labels show it: -1 when
    // they show none or more than one.
    int numberInTry(bool adding) const
    {
        int found = -1;
        for (int k = 1; k <= 49; ++k) {
            const Field &field = *w->entry.numberGroup[size_t(k - 1)];
            const Field &label = *w->entry.parkLabels[size_t(k - 1)];
            const bool inTry = adding ? field.back() == sweepTriedBack : !label.text().isEmpty();
            if (!inTry)
                continue;
            const bool shown = adding ? field.text() == QString::number(k)
                                      : label.text() == QString::number(k) && field.text().isEmpty();
            if (found != -1 || !shown)
                return -1;
            found = k;
        }
        return found;
    }
};

// Statistics of a record: "Zahlenanzahl", "Gewinntreffer", "6 er" .. "3 er".
using Stats = QStringList;

struct SweepCase {
    const char *name;
    bool adding;
    QStringList start;
    std::initializer_list<int> parked;   // parked before the sweep
    std::vector<int> tried;              // ascending
    std::map<int, Stats> stats;          // the statistics of some tries
};

const SweepCase sweepCases[] = {
    // Field 7 holds "07": not its own number, present, never tried, and it
    // hits no draw's "7". Number 5, parked before, is missing and tried.
    {"plus",
     true,
     fields({1, 2}, {{7, "07"}}),
     {5},
     range(3, 49, {7}),
     {{3, {"4", "2", "0", "0", "", "2"}},
      {4, {"4", "1", "0", "0", "", "1"}},
      {5, {"4", "1", "0", "0", "", "1"}},
      {8, {"4", "1", "0", "0", "", "1"}},
      {45, {"4", "0", "0", "0", "", ""}},
      {49, {"4", "0", "0", "0", "", ""}}}},
    // Number 10, parked before, is no longer present: no try, and it stays out.
    {"minus",
     false,
     fields({1, 2, 3, 4, 5, 6, 8}, {{7, "07"}}),
     {10},
     {1, 2, 3, 4, 5, 6, 8},
     {{1, {"7", "2", "0", "1", "", "1"}},
      {4, {"7", "2", "0", "1", "1", ""}},
      {8, {"7", "2", "1", "0", "", "1"}}}},
};

class Sweep : public ::testing::TestWithParam<WindowId> {};

TEST_P(Sweep, OneRecordPerTryAndTheTestSetAsItWas)
{
    for (const SweepCase &c : sweepCases) {
        SCOPED_TRACE(c.name);
        SweepWindow t(GetParam());
        AnalysisWindow &w = *t.w;
        t.start(c.start, c.parked);
        std::vector<int> seen;
        t.host.onYield = [&] {
            EXPECT_FALSE(w.filter.sweepAddButton.enabled());
            EXPECT_FALSE(w.entry.numberGroup[0]->enabled());
            const int k = t.numberInTry(c.adding);
            if (seen.empty() || seen.back() != k)
                seen.push_back(k);
        };

        EXPECT_TRUE((c.adding ? w.filter.sweepAddButton : w.filter.sweepParkButton).hasAction());
        (c.adding ? w.filter.sweepAddButton : w.filter.sweepParkButton).click();

        EXPECT_EQ(seen, c.tried) << "each try shows its number alone";
        const std::vector<Record> recs = t.records();
        ASSERT_EQ(recs.size(), c.tried.size());
        EXPECT_EQ(w.check.runCounter.text(), QString::number(c.tried.size()));
        const int present = int(c.start.size() - c.start.count(QString()));
        for (size_t i = 0; i < recs.size(); ++i) {
            const int k = c.tried[c.tried.size() - 1 - i]; // the highest number on top
            QStringList numbers = c.start;
            numbers[k - 1] = c.adding ? QString::number(k) : QString();
            EXPECT_EQ(recs[i].numbers, numbers) << "try of " << k;
            EXPECT_EQ(recs[i].stats.value(0), QString::number(present + (c.adding ? 1 : -1))) << k;
            EXPECT_TRUE(recs[i].mark.isEmpty()) << k;
            if (const auto s = c.stats.find(k); s != c.stats.end()) {
                EXPECT_EQ(recs[i].stats, s->second) << "try of " << k;
            }
        }
        EXPECT_EQ(w.check.drawCounter.text(), t.profile().yearAnalysis ? "52" : "3");

        EXPECT_EQ(t.slotTexts(), c.start);
        EXPECT_EQ(t.labels(), QStringList(49, QString())) << "numbers parked before are gone";
        EXPECT_EQ(w.filter.testCount.text(), QString::number(present));
        EXPECT_EQ(w.filter.excludedCount.text(), QString::number(49 - present));
        for (int k : c.tried)
            EXPECT_EQ(w.entry.numberGroup[size_t(k - 1)]->back(), c.adding ? bgr::white : -1) << k;
        EXPECT_EQ(w.entry.numberGroup[6]->back(), -1) << "a field not tried keeps its colour";
        EXPECT_EQ(t.maximised, 1);
        EXPECT_TRUE(w.filter.sweepAddButton.enabled());
        EXPECT_TRUE(w.entry.numberGroup[0]->enabled());
        EXPECT_FALSE(w.hourglassShown());
        EXPECT_FALSE(w.busy());
        EXPECT_TRUE(t.host.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Sweep,
                         ::testing::Values(WindowId::SaturdayFilter, WindowId::YearFilter,
                                           WindowId::WednesdayFilter),
                         test::printedName);

// Nothing to try: no record, no run counted; the labels are emptied, the test
// set recounted and the window maximised all the same; the hourglass shows
// until the end.
TEST(Sweep, WithoutATryStillEndsAsASweepDoes)
{
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "plus" : "minus");
        SweepWindow t(WindowId::SaturdayFilter);
        AnalysisWindow &w = *t.w;
        t.start(adding ? oneTo(49) : fields({}, {{7, "07"}}), {3});
        w.filter.testCount.setText("x");

        EXPECT_TRUE(t.sweep(adding));

        EXPECT_EQ(w.board.rows(), 1);
        EXPECT_TRUE(w.check.runCounter.text().isEmpty());
        EXPECT_EQ(t.labels(), QStringList(49, QString()));
        EXPECT_EQ(w.filter.testCount.text(), adding ? "49" : "1");
        EXPECT_EQ(w.filter.excludedCount.text(), adding ? "" : "48");
        EXPECT_EQ(t.maximised, 1);
        EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
    }
}

bool marked(const GridModel &g, int r)
{
    const CellFormat f = g.format(r, 0);
    return f.back == coverageBack && f.fore == coverageFore;
}

// "Abdeckend prüfen" selected: every try is the plain check. The history
// file is read again (a changed file is seen) and the covering marks are gone.
TEST(Sweep, TriesAreAlwaysPlainChecks)
{
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "plus" : "minus");
        SweepWindow t(WindowId::WednesdayFilter);
        AnalysisWindow &w = *t.w;
        t.setSlots(fields({1, 2, 3}));
        w.filter.coveringOff.setText({});
        w.filter.coveringOn.setText("1");
        w.check.checkButton.click();
        ASSERT_TRUE(marked(w.history, 1) && marked(w.history, 2));
        t.maximised = 0;

        t.writeHistory({sweepDraws[0], sweepDraws[1]});
        t.start(adding ? fields({1, 2, 3}, {{4, "x"}}) : fields({1}));
        ASSERT_TRUE(t.sweep(adding));

        EXPECT_EQ(w.check.drawCounter.text(), "2");
        EXPECT_FALSE(marked(w.history, 1) || marked(w.history, 2));
        // The last try: 49 added, or 1 parked.
        EXPECT_EQ(t.treffer(), adding ? (QStringList{"3", "3"}) : (QStringList{"0", "0"}));
        EXPECT_EQ(w.filter.coveringOn.text(), "1") << "the option stays as the user chose";
        EXPECT_EQ(t.maximised, 1);
    }
}

// A history file that is missing stops the sweep after its first try, with
// one message and no record; the window is unlocked and not maximised. A
// file without draws is no failure: every try's total is "0", never an
// earlier one.
TEST(Sweep, HistoryFileMissingOrWithoutDraws)
{
    for (bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "plus" : "minus");
        SweepWindow t(WindowId::SaturdayFilter, nullptr);
        AnalysisWindow &w = *t.w;
        const QStringList start = fields({1, 2, 3, 4});
        t.start(start);

        EXPECT_FALSE(t.sweep(adding));

        EXPECT_EQ(t.host.messageTexts(), QStringList{historyFileFailureText(t.profile().historyFile)});
        EXPECT_EQ(w.check.runCounter.text(), "1");
        EXPECT_EQ(w.board.rows(), 1);
        EXPECT_EQ(t.slotTexts(), start);
        EXPECT_EQ(w.filter.testCount.text(), "4");
        EXPECT_EQ(t.maximised, 0);
        EXPECT_TRUE(w.filter.sweepAddButton.enabled());
        EXPECT_FALSE(w.hourglassShown());
        EXPECT_FALSE(w.busy());

        t.writeHistory({});
        w.check.counters.total.setText("9");
        ASSERT_TRUE(t.sweep(adding));
        const std::vector<Record> recs = t.records();
        ASSERT_EQ(recs.size(), adding ? 45u : 4u);
        for (const Record &r : recs)
            EXPECT_EQ(r.stats.mid(1), (Stats{"0", "", "", "", ""}));
        EXPECT_EQ(t.host.messages.size(), 1u);
    }
}

// Closing the window or ending the program while a sweep lets events
// through, after the check of a try, stops it there: no later try runs, the
// try's test field is put back, and the window is given back as it was, the
// hourglass included.
TEST(Sweep, ClosingTheWindowOrEndingTheProgramStopsAfterTheRunningTry)
{
    for (bool ending : {false, true}) {
        for (bool adding : {true, false}) {
            SCOPED_TRACE(std::string(ending ? "ending " : "closing ") + (adding ? "plus" : "minus"));
            SweepWindow t(WindowId::SaturdayFilter);
            AnalysisWindow &w = *t.w;
            const QStringList start = fields({1, 2, 3, 4, 5});
            t.start(start);
            int idles = 0;
            QObject::connect(&w, &AnalysisWindow::idle, [&] { ++idles; });
            t.host.onYield = [&] {
                if (w.check.runCounter.text() != "2")
                    return;
                if (ending)
                    t.host.isExiting = true;
                else
                    w.requestStop();
            };

            EXPECT_FALSE(t.sweep(adding));

            EXPECT_EQ(w.board.rows(), 3) << "the records of the two tries checked";
            EXPECT_EQ(w.check.runCounter.text(), "2");
            EXPECT_EQ(t.slotTexts(), start);
            EXPECT_EQ(t.maximised, 0);
            EXPECT_TRUE(w.filter.sweepParkButton.enabled());
            EXPECT_FALSE(w.hourglassShown());
            EXPECT_EQ(t.host.hourglass, (std::vector<bool>{true, false}));
            EXPECT_FALSE(w.busy());
            EXPECT_EQ(idles, 1);
        }
    }
}

} // namespace
