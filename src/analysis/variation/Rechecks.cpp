#include "analysis/variation/Rechecks.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/check/Check.h"
#include "analysis/entry/Clearing.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/databases/ContainerRecords.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "analysis/sort/BucketSort.h"
#include "store/HistoryLayout.h"

#include <QStringList>

namespace zq {
namespace {

void setTexts(FieldRow &fields, const QStringList &texts)
{
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(qsizetype(i) < texts.size() ? texts[qsizetype(i)] : QString());
}

// After ClearInputs (the counters empty, the slots empty and unmarked): the
// stored result into the "Ausgangsergebnis" fields, the numbers through the
// record labels into the slots, sorted: the distinct numbers of 1..49
// ascending, the slots after them empty.
void takeGroup(AnalysisWindow &w, const QStringList &stats, const QStringList &numbers)
{
    setTexts(w.records.statCopies, stats);
    setTexts(w.entry.recordLabels, numbers);
    CountLabelMatches(w);
    CopyLabelsToInputs(w);
    ClearBucketsAndPlace(w);
    SortGroup(w);
}

void recheckNumberRecord(AnalysisWindow &w, GridModel &grid)
{
    const WindowProfile &p = w.profile();
    AnalysisWindow::RunScope scope(w);
    if (p.variation.recheckLocksBeforeGuard)
        scope.lock();
    if (!SelectedRecordGuard(w, grid)) {
        if (p.variation.recheckRefusalColumn >= 0)
            grid.setCol(p.variation.recheckRefusalColumn);
        return;
    }
    const Record record = p.record.read(grid, grid.row());
    scope.holdHourglassUntilEnd();
    scope.lock();
    ClearInputs(w);
    takeGroup(w, record.stats, record.numbers);
    CheckOnce(w);
}

// The filter windows: the window locked and its entries cleared before the
// test, so that a refused press leaves the test set empty too.
void recheckFilterRecord(AnalysisWindow &w, GridModel &grid)
{
    const RecordLayout &layout = w.profile().record;
    AnalysisWindow::RunScope scope(w, {.lock = true});
    ClearInputs(w);
    if (!SelectedRecordGuard(w, grid))
        return;
    scope.holdHourglassUntilEnd();
    const Record record = layout.read(grid, grid.row());
    WinCounters &c = w.check.counters;
    Field *statFields[] = {&c.total, &c.six, &c.five, &c.four, &c.three};
    for (int i = 0; i < 5; ++i)
        statFields[i]->setText(record.stats.value(layout.totalColumn() + i));
    setTexts(w.entry.recordLabels, record.numbers);
    CopyLabelsToInputs(w);
    CheckFilterOnceLocked(w);
}

} // namespace

void RecheckSelectedRecord(AnalysisWindow &w, GridModel &grid)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return;
    if (p.isFilter())
        recheckFilterRecord(w, grid);
    else
        recheckNumberRecord(w, grid);
}

void CheckHistoryDraw(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    ClearInputs(w);
    scope.lock();
    scope.showHourglass();
    // The six cells right of the date, the current column stopping at the
    // grid's last.
    GridModel &g = w.history;
    g.setCol(HistoryLayout::dateColumn);
    QStringList numbers;
    for (int k = 1; k <= HistoryLayout::numberCount; ++k) {
        if (g.col() < g.cols() - 1)
            g.setCol(g.col() + 1);
        numbers << g.text(g.row(), g.col());
    }
    takeGroup(w, {}, numbers);
    CheckOnce(w);
}

} // namespace zq
