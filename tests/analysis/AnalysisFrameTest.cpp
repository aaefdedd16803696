// The frame of an analysis window as a model: load, locking, closing and
// ending questions, following a history row.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "DatabaseFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using zq::test::ScriptedHost;
using zq::test::WindowFixture;

namespace {

// One parameter row: a window and the number of its visible controls that the lock is expected to
// cover. Right after load, this number is compared with lockedVisibleCount().
struct LockCase {
    WindowId id;
    int visibleLocked;
};

// gtest calls PrintTo whenever it prints a LockCase parameter, so failure messages show the
// window's name rather than the struct's raw bytes.
void PrintTo(const LockCase &c, std::ostream *os) { *os << windowName(c.id); }

class LockedSet : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockedSet, LocksAndUnlocksExactlyItsControls)
{
    WindowFixture t(GetParam().id);
    // The structured binding needs WindowFixture to split into exactly three parts. Only the
    // window is used here.
    auto &[host, folder, window] = t;
    AnalysisWindow &w = *window;
    EXPECT_EQ(w.lockedVisibleCount(), GetParam().visibleLocked);

    // The menu button's text is captured before any lock, so the test can check after the unlock
    // that it comes back unchanged.
    const QString textBefore = w.frame.menuButton.text();
    {
        // Two locking scopes are open at once. All checks inside this block run while both are
        // alive, and the check after the block runs once both have ended.
        AnalysisWindow::RunScope run(w, {.lock = true});
        AnalysisWindow::RunScope nested(w, {.lock = true});
        for (Field *f : w.lockedFields())
            EXPECT_FALSE(f->enabled());
        EXPECT_FALSE(w.board.enabled());
        EXPECT_FALSE(w.container.enabled());
        EXPECT_TRUE(w.history.enabled()) << "the history grid stays usable during a run";
        // Like the history grid, the seconds selector is outside the lock.
        EXPECT_TRUE(w.entry.seconds.enabled());
    } // the last locking scope unlocks, however many locked
    for (Field *f : w.lockedFields())
        EXPECT_TRUE(f->enabled());
    EXPECT_TRUE(w.board.enabled());
    EXPECT_EQ(w.frame.menuButton.text(), textBefore);
}

// Windows with the same slot count expect the same number, e.g. Saturday6 and Year6 both 64, and
// Saturday20 and Year20 both 146. YearFilter expects 169, the other filter windows 173.
INSTANTIATE_TEST_SUITE_P(Windows, LockedSet,
                         ::testing::Values(LockCase{WindowId::Saturday6, 64}, LockCase{WindowId::Year6, 64},
                                           LockCase{WindowId::Saturday12, 98}, LockCase{WindowId::Wednesday12, 98},
                                           LockCase{WindowId::Saturday20, 146}, LockCase{WindowId::Year20, 146},
                                           LockCase{WindowId::SaturdayFilter, 173},
                                           LockCase{WindowId::WednesdayFilter, 173},
                                           LockCase{WindowId::YearFilter, 169}),
                         test::printedName);

// The automatic-run windows' lock: the run and container buttons, the count
// and the frame; the small stop button stays live and the grids usable.
TEST(LockedSet, AutomaticRunWindowsLockTheirRunButtons)
{
    for (WindowId id : {WindowId::SaturdayAuto, WindowId::WednesdayAuto}) {
        SCOPED_TRACE(windowName(id));
        WindowFixture t(id);
        auto &[host, folder, window] = t;
        AnalysisWindow &w = *window;
        // The expected lock set for an automatic window is the five fixed buttons plus every run
        // button.
        std::vector<Field *> runLocked{&w.records.countButton, &w.autoRun.openContainerButton, &w.frame.quitButton,
                                       &w.frame.menuButton, &w.frame.closeButton};
        for (auto &b : w.autoRun.runButtons)
            runLocked.push_back(b.get());
        // Only the sizes are compared, so lockedFields() must hold exactly as many entries as
        // runLocked.
        EXPECT_EQ(w.lockedFields().size(), runLocked.size());
        {
            AnalysisWindow::RunScope run(w, {.lock = true});
            for (Field *f : runLocked)
                EXPECT_FALSE(f->enabled()) << f->text().toStdString();
            EXPECT_TRUE(w.frame.quitButtonSmall.enabled()) << "the stop stays in reach";
            EXPECT_TRUE(w.board.enabled());
            EXPECT_TRUE(w.container.enabled());
        }
        for (Field *f : runLocked)
            EXPECT_TRUE(f->enabled()) << f->text().toStdString();
        // This is checked after the scope has ended, so the slots stay disabled even when nothing
        // is locked.
        for (auto &s : w.entry.numberGroup)
            EXPECT_FALSE(s->enabled()) << "automatic slots are display fields";
    }
}

TEST(WindowLoad, FreshWindowShowsSecondsAndEmptyGrids)
{
    ScriptedHost host;
    // Every profile is loaded from the same empty folder, so each one takes the path where its
    // files are missing.
    QTemporaryDir dir; // no data files at all
    for (const WindowProfile &p : windowProfiles()) {
        AnalysisWindow w(p, host, dir.path());
        LoadAnalysisWindow(w);
        SCOPED_TRACE(p.form);
        // The seconds list has 20 entries, from "1 Sekunden" to "20 Sekunden", and the first entry
        // is selected.
        EXPECT_EQ(w.entry.secondsItems.size(), 20);
        EXPECT_EQ(w.entry.secondsItems.first(), QStringLiteral("1 Sekunden"));
        EXPECT_EQ(w.entry.secondsItems.last(), QStringLiteral("20 Sekunden"));
        EXPECT_EQ(w.entry.seconds.text(), QStringLiteral("1 Sekunden"));
        // Both grids open with a single row; the history grid has 8 columns.
        EXPECT_EQ(w.history.rows(), 1);
        EXPECT_EQ(w.history.cols(), 8);
        EXPECT_EQ(w.board.rows(), 1);
        // Only filter windows that are not year analyses have the two covering fields.
        if (p.isFilter() && !p.yearAnalysis) {
            EXPECT_EQ(w.filter.coveringOff.text(), QStringLiteral("1")) << "plain check is selected";
            EXPECT_TRUE(w.filter.coveringOn.text().isEmpty());
        }
        if (p.isAuto()) {
            EXPECT_TRUE(w.history.text(0, 1).isEmpty()) << "automatic windows load no history";
        }
        if (p.isFilter()) {
            // The test fields open empty, the counts as if they were full.
            for (int k = 1; k <= 49; ++k)
                EXPECT_TRUE(w.entry.numberGroup[size_t(k - 1)]->text().isEmpty()) << "test field " << k;
            EXPECT_EQ(w.filter.testCount.text(), QStringLiteral("49"));
            EXPECT_TRUE(w.filter.excludedCount.text().isEmpty());
        }
    }
}

TEST(WindowClose, QuestionsDecideWhatHappens)
{
    WindowFixture t(WindowId::Saturday20);
    auto &[host, folder, window] = t;
    AnalysisWindow &w = *window;
    QSignalSpy close(&w, &AnalysisWindow::closeRequested);
    QSignalSpy exit(&w, &AnalysisWindow::exitRequested);

    // Answers are used in question order: the first question is declined, the second confirmed. A
    // second pair is set before the exit questions.
    host.answers = {false, true};
    ConfirmCloseWindow(w);
    EXPECT_EQ(close.count(), 0) << "Cancel keeps the window";
    ConfirmCloseWindow(w);
    EXPECT_EQ(close.count(), 1);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[0].title, QStringLiteral("Soll das Fenster wirklich geschlossen werden ?"));
    EXPECT_EQ(host.questions[0].text, QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK"));

    host.answers = {false, true};
    ConfirmExitProgram(w);
    EXPECT_EQ(exit.count(), 0);
    ConfirmExitProgram(w);
    ASSERT_EQ(exit.count(), 1);
    EXPECT_TRUE(exit.at(0).at(0).toBool()) << "analysis windows end the program in the forced id";
    // The index is 2 because the two close questions were recorded before the exit questions.
    EXPECT_EQ(host.questions[2].title, QStringLiteral("Wollen Sie das Programm wirklich beenden ?"));
}

TEST(WindowClose, StopDuringAutomaticRunEndsRunAndProgram)
{
    WindowFixture t(WindowId::WednesdayAuto);
    auto &[host, folder, window] = t;
    AnalysisWindow &w = *window;
    QSignalSpy exit(&w, &AnalysisWindow::exitRequested);

    // A single false answer declines the quit question asked while the window is idle.
    host.answers = {false};
    StopOrExitProgram(w); // idle: the quit question
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(exit.count(), 0);

    // With both run buttons disabled, StopOrExitProgram shows a message instead of asking. It then
    // requests a stop and emits exitRequested(true) without any question.
    w.autoRun.runButtons[0]->setEnabled(false); // a run is working
    w.autoRun.runButtons[1]->setEnabled(false);
    StopOrExitProgram(w);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Die Schaltfläche -Stop- wurde wärend eines Durchlaufs angeklickt ,das Programm wird beendet "));
    EXPECT_TRUE(host.messages[0].title.isEmpty());
    EXPECT_TRUE(w.stopRequested());
    // Once a stop is requested, yieldEvents() returns false, which is how a running loop learns it
    // should end.
    EXPECT_FALSE(w.yieldEvents()) << "the run stops at its next yield";
    ASSERT_EQ(exit.count(), 1);
    EXPECT_TRUE(exit.at(0).at(0).toBool());
}

TEST(FollowHistoryRow, EndsWhereUpAndDownWouldLeaveIt)
{
    WindowFixture t(WindowId::Saturday20);
    auto &[host, folder, window] = t;
    AnalysisWindow &w = *window;
    w.history.setRows(60);
    w.history.setPageRows(10);
    struct Case {
        int n;
        int row; // -1: unchanged
    };
    // The history has 60 rows and the cursor starts at row 5. n = 0 lands on row 1, while both n =
    // 1 and n = 2 land on row 2. From there the row equals n up to 58, and -1, 59 and 80 leave the
    // cursor at 5.
    const Case cases[] = {{-1, -1}, {0, 1}, {1, 2}, {2, 2}, {30, 30}, {58, 58}, {59, -1}, {80, -1}};
    for (const Case &c : cases) {
        // The cursor is reset before each case so that an unchanged row can be told apart from a
        // move.
        w.history.setRow(5);
        FollowHistoryRow(w, c.n);
        EXPECT_EQ(w.history.row(), c.row < 0 ? 5 : c.row) << "n = " << c.n;
    }
    // With 10 rows per page, row 40 must lie between topRow and topRow + 9.
    FollowHistoryRow(w, 40);
    EXPECT_LE(w.history.topRow(), 40);
    EXPECT_GT(w.history.topRow() + w.history.pageRows(), 40) << "the row is scrolled into view";
}

} // namespace
