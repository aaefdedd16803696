/*
 * Runs the filter windows' check of the test set, either the plain check or the covering check,
 * and decides between them with the two covering fields. The check runs inside a locked RunScope:
 * the test set and the run counter are updated first, then one check runs. The covering check
 * scans the history grid in place and puts its result on the board only when the scan completed.
 */
#include "analysis/filter/FilterCheck.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/check/HistoryScan.h"
#include "analysis/entry/FilterTestSet.h"
#include "analysis/check/RunCounter.h"
#include "analysis/check/ResultRecord.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "store/GridFile.h"

namespace zq {

bool coveringSelected(const AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // All four conditions must hold; a year analysis or a hidden field always means the plain
    // check.
    return p.isFilter() && !p.yearAnalysis && w.filter.coveringOn.visible()
           && w.filter.coveringOn.text() == QLatin1String("1");
}

void SelectPlainCheck(AnalysisWindow &w)
{
    // The two fields act as a pair: "1" marks the selected one and the other is emptied.
    w.filter.coveringOff.setText(QStringLiteral("1"));
    w.filter.coveringOn.setText(QString());
}

bool CheckGroupCovering(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    // The covering check scans the grid as it stands; without a draw in it
    // the history file was missing, unreadable or without draws when it was
    // last read.
    if (w.history.rows() <= 1)
        return reportHistoryWithoutDraws(w, scope);
    // The order matters: the inputs go to the labels and are matched before the working row is
    // inserted and the scan starts at row 1.
    beginHistoryRun(w);
    CopyInputsToLabels(w);
    CountLabelMatches(w);
    insertWorkingRow(w);
    const bool completed = scanHistory(w, 1, true);
    if (completed)
        AddResultToBoard(w);
    // The run is ended whether or not the scan completed.
    endHistoryRun(w, scope, coveringRestHeight);
    return completed;
}

bool CheckFilterOnceLocked(AnalysisWindow &w)
{
    bool added = false;
    bool covering = false;
    {
        AnalysisWindow::RunScope scope(w, {.lock = true});
        scope.showHourglass();
        CountTestNumbers(w);
        CountRuns(w);
        covering = coveringSelected(w);
        added = covering ? CheckGroupCovering(w) : CheckGroupAgainstHistory(w);
    }
    // A window is maximised only after a plain check that added its record.
    if (added && !covering && w.profile().traits.maximiseAfterCheck)
        MaximiseWindow(w);
    return added;
}

} // namespace zq
