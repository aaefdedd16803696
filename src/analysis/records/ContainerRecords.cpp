/*
 * Paints, selects, marks, deletes, opens and closes the records of the window's grids.
 * paintUnmarkedRecord and paintMarkedRecord give the two colour schemes, and RecolourMarkedRecords
 * applies them to each container row according to its "X" mark. SelectedRecordGuard is the shared
 * refusal when the header row is current. ConfirmDeleteContainerRecord asks before calling
 * DeleteContainerRecord, which cuts the chosen row off and saves. The clicked container row is
 * kept as text in selectedContainerRow, and noteContainerRowInserted shifts it down when a row is
 * inserted at the top.
 */
#include "analysis/records/ContainerRecords.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Colours.h"
#include "analysis/Host.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>

namespace zq {
namespace {


void paintCell(GridModel &g, int r, int c, std::int32_t back, std::int32_t fore)
{
    CellFormat f = g.format(r, c);
    f.back = back;
    f.fore = fore;
    f.align = CellAlign::Centre;
    g.setFormat(r, c, f);
}

// Cells of a record's number part that a click tints.
int firstNumberColumn(const WindowProfile &p) { return p.isFilter() ? 6 : 5; }
int lastNumberColumn(const WindowProfile &p) { return p.isFilter() ? 54 : 25; }

// Tints the number cells of the grid's current row yellow; the text turns navy only when navyText
// is set. The current column is left on the last number column.
void tintNumbers(AnalysisWindow &w, GridModel &g, bool navyText)
{
    const WindowProfile &p = w.profile();
    const int r = g.row();
    for (int c = firstNumberColumn(p); c <= lastNumberColumn(p); ++c) {
        CellFormat f = g.format(r, c);
        f.back = bgr::yellow;
        if (navyText)
            f.fore = bgr::navy;
        g.setFormat(r, c, f);
    }
    g.setCol(lastNumberColumn(p));
}

} // namespace

// The statistics cells of one container record in the colours of an
// unmarked record, from the last statistics column down to column 0.
void paintUnmarkedRecord(const WindowProfile &p, GridModel &g, int r)
{
    if (p.isFilter()) {
        const auto fixed = std::int32_t(p.buttonColour);
        // Filter records carry one more statistics column, so the colour pairs sit one column
        // further right, and columns 1 and 0 take the profile's button colour.
        for (int c : {5, 4})
            paintCell(g, r, c, bgr::lightYellow, bgr::blue);
        for (int c : {3, 2})
            paintCell(g, r, c, bgr::lightYellow, bgr::red);
        for (int c : {1, 0})
            paintCell(g, r, c, fixed, bgr::darkPurple);
        return;
    }
    for (int c : {4, 3})
        paintCell(g, r, c, bgr::lightYellow, bgr::blue);
    for (int c : {2, 1})
        paintCell(g, r, c, bgr::lightYellow, bgr::red);
    paintCell(g, r, 0, bgr::lightYellow, bgr::darkPurple);
}

void paintMarkedRecord(const WindowProfile &p, GridModel &g, int r)
{
    // Paints columns 5..0 (filter) or 4..0 white on blue; the number cells keep their colours.
    for (int c = (p.isFilter() ? 5 : 4); c >= 0; --c)
        paintCell(g, r, c, bgr::blue, bgr::white);
}

void RecolourMarkedRecords(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    const int markCol = p.markColumn();
    // At most MaxScanRows records are repainted. With only the header row, last is 0 and the loop
    // does nothing.
    const int last = std::min(g.rows() - 1, MaxScanRows);
    for (int r = 1; r <= last; ++r) {
        // Every row is painted unmarked first, so a row without "X" loses any blue it had.
        paintUnmarkedRecord(p, g, r);
        if (g.text(r, markCol) == QLatin1String("X"))
            paintMarkedRecord(p, g, r);
    }
    // Taking the max keeps the current row at 0 even when the grid has no rows at all.
    g.setRow(std::max(last, 0));
    g.setCol(25);
}

bool SelectedRecordGuard(AnalysisWindow &w, GridModel &grid)
{
    const WindowProfile &p = w.profile();
    grid.setCol(0);
    const int r = grid.row();
    // A current row whose column 0 reads the record header counts as nothing selected; any other
    // text passes.
    if (grid.text(r, 0) != p.recordHeader())
        return true;
    w.host().message(QStringLiteral("Sie haben keinen Datensatz ausgewählt"));
    const RefusalTint tint = p.traits.refusalTint;
    // Cells 0..lastTinted of that row, capped at the grid's last column, take the button colour,
    // and cells up to lastCentred are also centred.
    for (int c = 0; c <= std::min(tint.lastTinted, grid.cols() - 1); ++c) {
        CellFormat f = grid.format(r, c);
        f.back = std::int32_t(p.buttonColour);
        if (c <= tint.lastCentred)
            f.align = CellAlign::Centre;
        grid.setFormat(r, c, f);
    }
    grid.setCol(std::min(tint.lastTinted, grid.cols() - 1));
    return false;
}

void ConfirmDeleteContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return;
    if (p.traits.countBeforeDelete)
        CountRecordsContainer(w);
    if (!SelectedRecordGuard(w, w.container))
        return;
    // Where the profile asks for it, the hourglass shows during the question and is hidden again
    // on cancel; on OK it stays on for DeleteContainerRecord.
    const bool hourglass = p.traits.hourglass.deleteQuestion;
    if (hourglass)
        w.host().setHourglass(true);
    if (w.host().question(QStringLiteral("Soll der Datensatz wirklich gelöscht werden ?"),
                          QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK"))) {
        DeleteContainerRecord(w);
    } else if (hourglass) {
        w.host().setHourglass(false);
    }
}

void DeleteContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    if (p.traits.hourglass.deleteRecord)
        w.host().setHourglass(true);

    // Every record counts here, however many there are.
    const int n = g.rows() - 1;
    const int current = g.row();
    // The count field gets stepOne times the record count taken before the delete: stepOne "3"
    // with 4 records gives "12". With no records the field is emptied.
    w.recordCountField.setText(n > 0 ? plainDecimal(qint64(numericValue(w.stepOne.text())) * n) : QString());

    const qint64 clicked = numericValue(w.selectedContainerRow.text());
    // The clicked row wins if it is a record row, then the current row. With neither, nothing is
    // cut, but the grid is still saved.
    int target = 0;
    if (clicked >= 1 && clicked <= n)
        target = int(clicked);
    else if (current >= 1 && current <= n)
        target = current;
    if (target > 0) {
        // The target is moved to the last row, and setRows(n) then keeps rows 0..n-1, which cuts
        // that last row off.
        g.moveRow(target, n);
        g.setRows(n);
    }
    // The click is forgotten, so a later delete without a new click falls back to the current row,
    // which is now the last record.
    w.selectedContainerRow.setText(QString());
    g.setRow(g.rows() - 1);
    g.setCol(25);
    SaveContainerGrid(w);
}

void OpenContainer(AnalysisWindow &w)
{
    // This message only informs: the grid is loaded and shown either way.
    if (w.container.visible())
        w.host().message(QStringLiteral(" Datenbank ist bereits geöffnet "));
    LoadContainerGrid(w);
    w.container.setVisible(true);
    w.toContainerButton.setEnabled(true);
    w.closeContainerButton.setEnabled(true);
}

void CloseContainer(AnalysisWindow &w)
{
    w.container.setVisible(false);
    w.toContainerButton.setEnabled(false);
    w.closeContainerButton.setEnabled(false);
}

void noteContainerRowInserted(AnalysisWindow &w)
{
    // Empty text means no row was clicked. Otherwise the clicked row moves down one for the insert
    // at row 1: "3" becomes "4".
    const QString &s = w.selectedContainerRow.text();
    if (s.isEmpty())
        return;
    const qint64 row = numericValue(s);
    if (row >= 1)
        w.selectedContainerRow.setText(plainDecimal(row + 1));
}

void MarkHistoryRow(AnalysisWindow &w)
{
    GridModel &g = w.history;
    const int r = g.row();
    // Columns 6..0 of the history's current row take the coverage colours.
    for (int c = 6; c >= 0; --c) {
        CellFormat f = g.format(r, c);
        f.back = coverageBack;
        f.fore = coverageFore;
        g.setFormat(r, c, f);
    }
    g.setCol(0);
}

void MarkBoardRow(AnalysisWindow &w)
{
    // The text turns navy only in the automatic windows.
    tintNumbers(w, w.board, w.profile().isAuto());
}

void SelectContainerRow(AnalysisWindow &w)
{
    if (w.profile().isAuto())
        return;
    // The clicked row is stored as text for DeleteContainerRecord to use.
    w.selectedContainerRow.setText(QString::number(w.container.row()));
    tintNumbers(w, w.container, false);
}

} // namespace zq
