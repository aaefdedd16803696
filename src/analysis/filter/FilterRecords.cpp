/*
 * Copies the selected board record of a filter window into the test fields and into a new first
 * container record, then saves the container.
 */
#include "analysis/filter/FilterRecords.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Host.h"
#include "analysis/records/ContainerRecords.h"
#include "analysis/records/RecordOperations.h"
#include "store/GridFile.h"
#include "analysis/databases/WindowDatabases.h"

namespace zq {
namespace {

constexpr int firstField = 6;   // test field k stands in column 5 + k
constexpr int statCells = 6;    // "Zahlenanzahl" .. "3 er"

} // namespace

void AddFilterBoardRowToContainer(AnalysisWindow &w)
{
    // Without a selected board record, nothing changes.
    if (!SelectedRecordGuard(w, w.board))
        return;
    w.host().setHourglass(true);
    for (Field *f : {&w.counters.six, &w.counters.five, &w.counters.four, &w.counters.three, &w.drawCounter})
        f->setText(QString());

    const GridModel &b = w.board;
    const int r = b.row();
    // Board column 0 becomes the test count and also column 0 of the new record.
    w.testCount.setText(b.text(r, 0));
    const int n = int(w.numberGroup.size());
    for (int k = 1; k <= n; ++k)
        w.numberGroup[size_t(k - 1)]->setText(b.text(r, firstField - 1 + k));

    GridModel &g = w.container;
    // The record goes in at row 1, just under the header, so the newest record comes first.
    MSFlexGrid_InsertRow(g, 1, 1);
    noteContainerRowInserted(w);
    paintUnmarkedRecord(w.profile(), g, 1);
    g.setText(1, 0, w.testCount.text());
    // Columns 1 to 5 are copied from the board as they are.
    for (int c = 1; c < statCells; ++c)
        g.setText(1, c, b.text(r, c));
    for (int k = 1; k <= n; ++k)
        g.setText(1, firstField - 1 + k, w.numberGroup[size_t(k - 1)]->text());

    countContainerRecordsWarning(w);
    // Saving also makes peer windows reload the container, and a container read fault refuses the
    // save.
    SaveContainerGrid(w);
}

} // namespace zq
