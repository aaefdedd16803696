/*
 * Paints, selects, deletes and tracks the records of the display board and the container, and
 * opens and closes the container. The clicked container record lives only as decimal row text in
 * w.records.selectedContainerRow. SelectContainerRow writes it, clickedContainerRow validates it,
 * DeleteContainerRecord clears it and noteContainerRowInserted shifts it. Around a reload of the
 * container, rememberClickedRecord must run before the reload and findClickedRecordAgain after it,
 * so that the row is found again by its cell texts.
 */
#include "analysis/databases/ContainerRecords.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "store/HistoryLayout.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>

namespace zq {
namespace {

// Starts from the cell's present format, so every part other than back colour, fore colour and
// alignment stays as it was.
void paintCell(GridModel &g, int r, int c, std::int32_t back, std::int32_t fore)
{
    CellFormat f = g.format(r, c);
    f.back = back;
    f.fore = fore;
    f.align = CellAlign::Centre;
    g.setFormat(r, c, f);
}

// A click tints the number part of a record.
void tintNumbers(AnalysisWindow &w, GridModel &g, bool navyText)
{
    const RecordLayout &layout = w.profile().record;
    const int r = g.row();
    // Tints the current row from the first number column through lastTinted, and leaves the
    // current column on lastTinted.
    for (int c = layout.firstNumber; c <= layout.lastTinted; ++c) {
        CellFormat f = g.format(r, c);
        f.back = bgr::yellow;
        if (navyText)
            f.fore = bgr::navy;
        g.setFormat(r, c, f);
    }
    g.setCol(layout.lastTinted);
}

} // namespace

// The statistics cells of one container record in the colours of an
// unmarked record, from the last statistics column down to column 0.
void paintUnmarkedRecord(const WindowProfile &p, GridModel &g, int r)
{
    for (int c = p.record.statCount - 1; c >= 0; --c) {
        const int k = p.record.winClassAt(c);
        // Win class 5 or 6 is red and 3 or 4 is blue. A column with no class of 3 or more is dark
        // purple.
        const std::int32_t fore = k >= 5 ? bgr::red : k >= 3 ? bgr::blue : bgr::darkPurple;
        paintCell(g, r, c, unmarkedStatBack(p, c), fore);
    }
}

std::int32_t unmarkedStatBack(const WindowProfile &p, int c)
{
    // Only windows with a test count keep their statistics cells up to the total column in the
    // button colour. Every other cell is light yellow.
    return p.record.hasTestCount() && c <= p.record.totalColumn() ? std::int32_t(p.buttonColour)
                                                                 : bgr::lightYellow;
}

void paintMarkedRecord(const WindowProfile &p, GridModel &g, int r)
{
    for (int c = p.record.statCount - 1; c >= 0; --c)
        paintCell(g, r, c, bgr::blue, bgr::white);
}

void RecolourMarkedRecords(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    const int markCol = p.record.markColumn;
    // With only the header row, last is 0: the loop does not run and row 0 becomes current.
    const int last = std::min(g.rows() - 1, MaxScanRows);
    for (int r = 1; r <= last; ++r) {
        // Only the exact text "X" marks a record. Any other text, empty included, is painted
        // unmarked.
        if (g.textRef(r, markCol) == QLatin1String("X"))
            paintMarkedRecord(p, g, r);
        else
            paintUnmarkedRecord(p, g, r);
    }
    g.setRow(std::max(last, 0));
    g.setCol(p.record.containerCountColumn);
}

bool SelectedRecordGuard(AnalysisWindow &w, GridModel &grid)
{
    const WindowProfile &p = w.profile();
    grid.setCol(0);
    const int r = grid.row();
    // Column 0 of the current row holding the first header text means the header row is current,
    // so no record is selected.
    if (grid.text(r, 0) != p.record.firstHeader())
        return true;
    w.host().message(QStringLiteral("Sie haben keinen Datensatz ausgewählt"));
    const RefusalTint tint = p.traits.refusalTint;
    // The tint is clamped to the grid's last column. Only the columns up to lastCentred are also
    // centred.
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
    // The count runs before the guard, so it happens even when the guard refuses.
    if (p.traits.countBeforeDelete)
        CountRecordsContainer(w);
    if (!SelectedRecordGuard(w, w.container))
        return;
    // The scope lives until return, so it spans both the question and the delete.
    AnalysisWindow::RunScope scope(w);
    if (p.traits.hourglass.deleteQuestion)
        scope.showHourglass();
    if (w.host().question(QStringLiteral("Soll der Datensatz wirklich gelöscht werden ?"),
                          QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK")))
        DeleteContainerRecord(w);
}

void DeleteContainerRecord(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    AnalysisWindow::RunScope scope(w);
    if (p.traits.hourglass.deleteRecord)
        scope.showHourglass();

    // Every record counts here, however many there are.
    const int n = g.rows() - 1;
    // Counted before the removal, so a grid of 5 rows gives "4" even though one record is about to
    // go.
    w.records.recordCountField.setText(n > 0 ? plainDecimal(qint64(n)) : QString());

    // Only the record the user clicked goes; without one nothing does.
    if (const int clicked = clickedContainerRow(w); clicked > 0)
        g.removeRow(clicked);
    // Cleared whether or not a row went, since a stored row would now point at a different record.
    w.records.selectedContainerRow.setText(QString());
    // The last row becomes current, or the header row when no record is left.
    g.setRow(g.rows() - 1);
    g.setCol(p.record.containerCountColumn);
    SaveContainerGrid(w);
}

void OpenContainer(AnalysisWindow &w)
{
    // The notice alone stops nothing: the container is still read again and shown.
    if (w.container.visible())
        w.host().message(QStringLiteral(" Datenbank ist bereits geöffnet "));
    LoadContainerGrid(w);
    w.container.setVisible(true);
    w.records.toContainerButton.setEnabled(true);
    w.autoRun.closeContainerButton.setEnabled(true);
}

void CloseContainer(AnalysisWindow &w)
{
    w.container.setVisible(false);
    w.records.toContainerButton.setEnabled(false);
    w.autoRun.closeContainerButton.setEnabled(false);
}

int clickedContainerRow(const AnalysisWindow &w)
{
    const QString &s = w.records.selectedContainerRow.text();
    if (s.isEmpty())
        return 0;
    const qint64 row = numericValue(s);
    // Empty text, 0, negative numbers and rows past the end all give 0. With 4 rows, "3" gives 3
    // and "4" gives 0.
    return row >= 1 && row < w.container.rows() ? int(row) : 0;
}

std::optional<ClickedRecord> rememberClickedRecord(const AnalysisWindow &w)
{
    const int r = clickedContainerRow(w);
    if (r == 0)
        return std::nullopt;
    const GridModel &g = w.container;
    ClickedRecord clicked;
    for (int c = 0; c < g.cols(); ++c)
        clicked.cells << g.text(r, c);
    // Records whether the clicked record was also the grid's current row, so it can be made
    // current again after the reload.
    clicked.current = g.row() == r;
    return clicked;
}

void findClickedRecordAgain(AnalysisWindow &w, const std::optional<ClickedRecord> &clicked)
{
    if (!clicked)
        return;
    GridModel &g = w.container;
    // The wider of the two column counts is compared, and remembered cells past the list compare
    // as empty text.
    const int cols = std::max(int(clicked->cells.size()), g.cols());
    auto same = [&](int r) {
        for (int c = 0; c < cols; ++c)
            if (g.textRef(r, c) != clicked->cells.value(c))
                return false;
        return true;
    };
    int found = 0;
    for (int r = 1; r < g.rows(); ++r) {
        if (!same(r))
            continue;
        if (found > 0) {
            found = 0; // no longer unique: which of them was clicked is not known
            break;
        }
        found = r;
    }
    if (found == 0) {
        // Forgotten. The buttons that act on the current record must not
        // fall back on another one.
        if (clicked->current)
            g.setRow(0);
        return;
    }
    // SelectContainerRow reads the current row, so the found row is made current first. The
    // earlier current row comes back afterwards unless the clicked record was the current one.
    const int countedRow = g.row();
    g.setRow(found);
    SelectContainerRow(w);
    if (!clicked->current)
        g.setRow(countedRow);
}

void noteContainerRowInserted(AnalysisWindow &w)
{
    const QString &s = w.records.selectedContainerRow.text();
    if (s.isEmpty())
        return;
    const qint64 row = numericValue(s);
    // The stored text is shifted only for a row of 1 or more, so "3" becomes "4".
    if (row >= 1)
        w.records.selectedContainerRow.setText(plainDecimal(row + 1));
}

void MarkHistoryRow(AnalysisWindow &w)
{
    GridModel &g = w.history;
    const int r = g.row();
    for (int c = HistoryLayout::lastNumberColumn(); c >= 0; --c) {
        CellFormat f = g.format(r, c);
        f.back = coverageBack;
        f.fore = coverageFore;
        g.setFormat(r, c, f);
    }
    // After colouring columns lastNumberColumn down to 0, the current column moves to the date
    // column.
    g.setCol(HistoryLayout::dateColumn);
}

void MarkBoardRow(AnalysisWindow &w)
{
    // Navy lettering is used only in the automatic-run windows.
    tintNumbers(w, w.board, w.profile().isAuto());
}

void SelectContainerRow(AnalysisWindow &w)
{
    if (w.profile().isAuto())
        return;
    // Stores the current row as decimal text, which clickedContainerRow reads back.
    w.records.selectedContainerRow.setText(QString::number(w.container.row()));
    tintNumbers(w, w.container, false);
}

} // namespace zq
