/*
 * Moves records between the display board, the slots and the container, and marks container
 * records. AddBoardRowToContainer picks addAutomaticRecord in the automatic windows, which goes
 * through TakeBoardRowToInputs and insertResultRecord. Every other window gets addBoardRecord,
 * which copies the board record itself into container row 1. Both paths shift the clicked
 * container row with noteContainerRowInserted after the insert and end by saving the container.
 * Marking and unmarking share markableContainerRow for the guard and the hourglass.
 */
#include "analysis/records/RecordOperations.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/check/ResultRecord.h"
#include "analysis/records/BoardRecords.h"
#include "analysis/databases/ContainerRecords.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "analysis/sort/BucketSort.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>
#include <array>

namespace zq {
namespace {

// The selected board record into the slots (the filter windows: its
// "Zahlenanzahl" into the test count too) and on top of the container.
void addBoardRecord(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    // The guard runs before the hourglass, so a refusal never shows it.
    if (!SelectedRecordGuard(w, w.board))
        return;
    scope.showHourglass();
    emptyResultFields(w);

    const RecordLayout &layout = w.profile().record;
    const Record rec = layout.read(w.board, w.board.row());
    if (layout.hasTestCount())
        w.filter.testCount.setText(rec.stats[0]);
    for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
        w.entry.numberGroup[k]->setText(rec.numbers.value(qsizetype(k)));

    GridModel &g = w.container;
    // The row is inserted first; then the remembered click is shifted and row 1 is painted
    // unmarked and written with an empty mark.
    MSFlexGrid_InsertRow(g, 1, 1);
    noteContainerRowInserted(w);
    paintUnmarkedRecord(w.profile(), g, 1);
    layout.write(g, 1, {rec.stats, rec.numbers, {}});

    countContainerRecordsWarning(w);
    SaveContainerGrid(w);
}

void addAutomaticRecord(AnalysisWindow &w)
{
    // On a refused guard nothing is inserted or saved.
    if (!TakeBoardRowToInputs(w))
        return;
    GridModel &g = w.container;
    insertResultRecord(w, g, true);
    noteContainerRowInserted(w);
    g.setRow(1);
    g.setCol(w.profile().record.lastNumberColumn());
    SaveContainerGrid(w);
}

// The container record that "merken" and its undo act on, or -1: the
// automatic-run windows mark nothing. After the guard the hourglass shows
// where the window shows one.
int markableContainerRow(AnalysisWindow &w, AnalysisWindow::RunScope &scope)
{
    // The automatic windows and a refused guard both give -1, so the callers change and save
    // nothing.
    if (w.profile().isAuto() || !SelectedRecordGuard(w, w.container))
        return -1;
    if (w.profile().traits.hourglass.markRecord)
        scope.showHourglass();
    return w.container.row();
}

} // namespace

QString containerWarningText(const QString &count)
{
    return QStringLiteral("Es befinden sich über  ") + count
           + QStringLiteral("   Datensätze im Sammelcontainer , bitte entfernen Sie unnötige Datensätze. ")
           + QStringLiteral("Es kann nur eine Handvoll guter Kombinationszahlen geben.Diese Meldung erscheint "
                            "solange die Datensatzanzahl über 5000 Datensätze liegt .");
}

void countContainerRecordsWarning(AnalysisWindow &w)
{
    countRecordsWithWarning(w, w.container, w.profile().record.containerCountColumn, containerWarningText);
}

bool TakeBoardRowToInputs(AnalysisWindow &w)
{
    if (!SelectedRecordGuard(w, w.board))
        return false;
    GridModel &b = w.board;
    const RecordLayout &layout = w.profile().record;
    const Record rec = layout.read(b, b.row());
    WinCounters &counters = w.check.counters;
    // The five statistics columns go to total, six, five, four and three, in that order; a missing
    // column gives empty text.
    Field *stats[] = {&counters.total, &counters.six, &counters.five, &counters.four, &counters.three};
    for (int c = 0; c < 5; ++c)
        stats[c]->setText(rec.stats.value(c));
    for (size_t k = 0; k < w.entry.recordLabels.size(); ++k)
        w.entry.recordLabels[k]->setText(rec.numbers.value(qsizetype(k)));
    // The walk over the record's cells ends one past its last number.
    b.setCol(std::min(layout.lastNumberColumn() + 1, b.cols() - 1));
    MarkDuplicateInputs(w);
    // CountLabelMatches runs before CopyLabelsToInputs, so it compares the slots as they were with
    // the new labels; after the copy every slot would match.
    CountLabelMatches(w);
    CopyLabelsToInputs(w);
    // ClearBucketsAndPlace also rewrites each slot as its plain decimal value before the sort.
    ClearBucketsAndPlace(w);
    SortGroup(w);
    return true;
}

void AddBoardRowToContainer(AnalysisWindow &w)
{
    if (w.profile().isAuto())
        addAutomaticRecord(w);
    else
        addBoardRecord(w);
}

void MarkContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    AnalysisWindow::RunScope scope(w);
    const int r = markableContainerRow(w, scope);
    if (r < 0)
        return;
    GridModel &g = w.container;
    paintMarkedRecord(p, g, r);
    // The colours are painted first, then the "X" that RecolourMarkedRecords reads back.
    g.setText(r, p.record.markColumn, QStringLiteral("X"));
    SaveContainerGrid(w);
}

void UnmarkContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    AnalysisWindow::RunScope scope(w);
    const int r = markableContainerRow(w, scope);
    if (r < 0)
        return;
    GridModel &g = w.container;
    // Each statistics column goes back to its unmarked back colour with black text, and the mark
    // cell goes back to light yellow.
    for (int c = 0; c < p.record.statCount; ++c) {
        g.setBack(r, c, unmarkedStatBack(p, c));
        g.setFore(r, c, bgr::black);
    }
    g.setText(r, p.record.markColumn, QString());
    g.setBack(r, p.record.markColumn, bgr::lightYellow);
    SaveContainerGrid(w);
}

void bindRecordOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // The container button is bound in every window; the other three are bound only outside the
    // automatic windows.
    w.records.toContainerButton.setAction([&w] { AddBoardRowToContainer(w); });
    if (p.isAuto())
        return;
    w.records.clearBoardButton.setAction([&w] { ClearBoard(w); });
    w.records.markButton.setAction([&w] { MarkContainerRecord(w); });
    w.records.unmarkButton.setAction([&w] { UnmarkContainerRecord(w); });
}

} // namespace zq
