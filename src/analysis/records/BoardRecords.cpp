/*
 * Empties the display board's result fields and its rows. ClearBoard refuses through
 * SelectedRecordGuard when no board record is current. It empties the result fields before asking,
 * and only on OK does it call ResetBoardRows, which cuts the board down to its header row.
 */
#include "analysis/records/BoardRecords.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/databases/ContainerRecords.h"
#include "kernel/Host.h"

namespace zq {

void emptyResultFields(AnalysisWindow &w)
{
    for (auto &f : w.records.statCopies)
        f->setText(QString());
    WinCounters &c = w.check.counters;
    for (Field *f : {&c.six, &c.five, &c.four, &c.three, &w.check.drawCounter})
        f->setText(QString());
}

void ClearBoard(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return;
    if (!SelectedRecordGuard(w, w.board))
        return;
    // The result fields are emptied even if the question is then declined.
    emptyResultFields(w);
    if (w.host().question(QString::fromUtf8(p.traits.clearBoardQuestion),
        QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK")))
        ResetBoardRows(w);
}

void ResetBoardRows(AnalysisWindow &w)
{
    w.board.setRows(1);
    w.board.setRow(0);
}

} // namespace zq
