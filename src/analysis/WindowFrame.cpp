/*
 * Builds and wires the outer frame of an analysis window, with the window's profile deciding each
 * choice. LoadAnalysisWindow resets and fills the history, board and container grids.
 * bindFrameOperations attaches the frame buttons to the confirm, stop, menu, help and size
 * operations. Those operations mostly ask the host a question or emit a request signal on the
 * window. FollowHistoryRow moves the current history row.
 */
#include "analysis/WindowFrame.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/databases/WindowDatabases.h"
#include "store/HistoryLayout.h"

namespace zq {
namespace {
// Shared second line of both yes/no questions below.
const QString confirmText = QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK");
}

void LoadAnalysisWindow(AnalysisWindow &w)
{
    AnalysisWindow::RunScope load(w);
    const WindowProfile &p = w.profile();
    w.entry.seconds.setText(w.entry.secondsItems.first());
    // History is cut back to one row with the layout's column count before LoadHistoryGrid fills
    // it.
    w.history.setRows(1);
    w.history.setCols(HistoryLayout::columnCount);
    // Only 20-number, automatic-run and filter windows get a one-row board sized to the opening
    // column count before LoadBoardGrid runs.
    if (p.group == WindowGroup::Twenty || p.isAuto() || p.isFilter()) {
        w.board.setRows(1);
        w.board.setCols(p.record.boardOpeningColumnCount);
    }
    if (p.isFilter()) {
        w.container.setRows(1);
        w.container.setCols(p.record.containerColumnCount);
    }
    // Automatic-run windows skip the history and container loads, but the board loads for every
    // window.
    if (!p.isAuto()) {
        LoadHistoryGrid(w);
        LoadContainerGrid(w);
    }
    LoadBoardGrid(w);
    if (p.isFilter() && !p.yearAnalysis) {
        w.filter.coveringOn.setText(QString());
        w.filter.coveringOff.setText(QStringLiteral("1"));
    }
    // The window opens under the default pointer.
    load.hideHourglass();
}

void bindFrameOperations(AnalysisWindow &w)
{
    // Each action captures the window by reference, so the window must outlive its frame buttons.
    w.frame.menuButton.setAction([&w] { ShowMainMenu(w); });
    w.frame.restoreSizeButton.setAction([&w] { RestoreWindowSize(w); });
    w.frame.maximiseButton.setAction([&w] { MaximiseWindow(w); });
    w.frame.closeButton.setAction([&w] { ConfirmCloseWindow(w); });
    w.frame.helpPicture.setAction([&w] { OpenHelpWindow(w); });
    // Only automatic-run windows bind the small quit button, and both quit buttons go through the
    // stop check.
    if (w.profile().isAuto()) {
        w.frame.quitButton.setAction([&w] { StopOrExitProgram(w); });
        w.frame.quitButtonSmall.setAction([&w] { StopOrExitProgram(w); });
    } else {
        w.frame.quitButton.setAction([&w] { ConfirmExitProgram(w); });
    }
}

void ConfirmCloseWindow(AnalysisWindow &w)
{
    // The signal is emitted only when the host's question returns true, otherwise nothing happens.
    if (w.host().question(QStringLiteral("Soll das Fenster wirklich geschlossen werden ?"), confirmText))
        emit w.closeRequested();
}

void ConfirmExitProgram(AnalysisWindow &w)
{
    if (w.host().question(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), confirmText))
        emit w.exitRequested(true);
}

void StopOrExitProgram(AnalysisWindow &w)
{
    const FieldRow &runs = w.autoRun.runButtons;
    // Counts as idle only with at least two run buttons whose first two are enabled, so fewer than
    // two buttons counts as running.
    const bool idle = runs.size() >= 2 && runs[0]->enabled() && runs[1]->enabled();
    if (idle) {
        ConfirmExitProgram(w);
        return;
    }
    w.host().message(QStringLiteral("Die Schaltfläche -Stop- wurde wärend eines Durchlaufs angeklickt ,"
                                    "das Programm wird beendet "));
    w.requestStop();
    emit w.exitRequested(true);
}

void ShowMainMenu(AnalysisWindow &w) { emit w.menuRequested(); }
void OpenHelpWindow(AnalysisWindow &w) { emit w.helpRequested(); }
void MaximiseWindow(AnalysisWindow &w) { emit w.maximiseRequested(); }
void RestoreWindowSize(AnalysisWindow &w) { emit w.defaultSizeRequested(); }

void FollowHistoryRow(AnalysisWindow &w, int n)
{
    GridModel &g = w.history;
    // Only rows 0 to rows()-2 are followed, so target, at most n+1, stays inside the grid.
    if (n < 0 || n >= g.rows() - 1)
        return;
    // Up stops at the first row below the fixed rows, Down then moves one on.
    const int afterUp = n - 1 >= g.fixedRows() ? n - 1 : n;
    const int target = afterUp + 1;
    g.setRow(target);
    g.scrollIntoView(target);
}

} // namespace zq
