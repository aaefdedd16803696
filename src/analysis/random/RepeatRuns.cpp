/*
 * Runs the automatic windows' repeat runs and binds the random buttons. RepeatRandomRuns first
 * prepares the window: it inserts a history row, shows the wait text, closes the container, locks,
 * loads and shows the history, empties the run counter and writes the total. It then calls
 * GenerateRandomGroup n times and stops at the first failure. Afterwards it hides what it showed
 * and puts the small stop button back as it was. bindRandomOperations binds one run button per run
 * size in the automatic windows, or the single random button in every other window except the
 * filter windows.
 */
#include "analysis/random/RepeatRuns.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/random/RandomGroup.h"
#include "analysis/databases/ContainerRecords.h"
#include "store/GridFile.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>

namespace zq {

QString RunTotalText(int n)
{
    QString digits = QString::number(n);
    if (n >= 1000)
        digits.insert(digits.size() - 3, QLatin1Char('.'));
    return QStringLiteral(" von ") + digits + QLatin1Char(' ');
}

bool RepeatRandomRuns(AnalysisWindow &w, int n)
{
    AnalysisWindow::RunScope scope(w);
    scope.holdHourglassUntilEnd();
    // This is read before the run shows the small stop button, so the end of the run can restore
    // it.
    const bool smallStopVisible = w.frame.quitButtonSmall.visible();

    MSFlexGrid_InsertRow(w.history, 1, 1);
    w.check.waitText.setText(QString::fromUtf8(w.profile().waitText));
    w.check.waitText.setVisible(true);
    CloseContainer(w);
    scope.lock();
    // The large stop button is locked with the run; the small one stays live.
    w.frame.quitButtonSmall.setVisible(true);
    w.frame.quitButtonSmall.setEnabled(true);
    LoadHistoryGrid(w);
    w.history.setVisible(true);
    w.autoRun.historyTitle.setVisible(true);
    w.check.runCounter.setText(QString());
    w.autoRun.runOfLabel.setText(RunTotalText(n));

    bool done = true;
    // Each pass is one group; the first failed group breaks out of the loop.
    for (int i = 0; i < n; ++i) {
        if (!GenerateRandomGroup(w)) {
            if (w.mustStop())
                return false; // the window is going: leave it as it is, but for the lock
            done = false;     // the history file failed, and the user was told
            break;
        }
    }

    w.history.setVisible(false);
    w.autoRun.historyTitle.setVisible(false);
    w.frame.quitButtonSmall.setVisible(smallStopVisible);
    w.check.waitText.setVisible(false);
    return done;
}

void bindRandomOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto()) {
        // Taking the min keeps i in range for both the buttons and the sizes; any surplus on
        // either side stays unbound.
        const size_t n = std::min(w.autoRun.runButtons.size(), AutoRunControls::runSizes.size());
        for (size_t i = 0; i < n; ++i) {
            const int size = AutoRunControls::runSizes[i];
            // size is captured by value, so each button keeps its own run length; w is captured by
            // reference, so the window must outlive the action.
            w.autoRun.runButtons[i]->setAction([&w, size] { RepeatRandomRuns(w, size); });
        }
        return;
    }
    // Filter windows get no action on the random button.
    if (!p.isFilter())
        w.entry.randomButton.setAction([&w] { GenerateRandomGroup(w); });
}

} // namespace zq
