#pragma once
// Selecting, painting and deleting the records of the board and the
// container, and opening and closing the automatic-run windows' container.

#include "store/GridColours.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace zq {

class AnalysisWindow;
class GridModel;
struct WindowProfile;

// The statistics cells of container record r: an unmarked record's colours
// (light yellow, the counts in red and blue; the filter windows' first two
// cells in the window's tint), or a marked record's white on blue.
void paintUnmarkedRecord(const WindowProfile &p, GridModel &g, int r);
void paintMarkedRecord(const WindowProfile &p, GridModel &g, int r);
// Back colour of statistics cell c of an unmarked record: the filter
// windows keep "Zahlenanzahl" and "Gewinntreffer" in the window's colour.
std::int32_t unmarkedStatBack(const WindowProfile &p, int c);

// Paints the statistics cells of every container record (at most
// MaxScanRows), the records marked "X" white on blue.
void RecolourMarkedRecords(AnalysisWindow &w);

// True when the grid's current row is a record. Otherwise tells the user
// "Sie haben keinen Datensatz ausgewählt", tints the header and answers false.
// The automatic-run windows test nothing.
bool SelectedRecordGuard(AnalysisWindow &w, GridModel &grid);

// The delete button: guard, question, then DeleteContainerRecord on OK.
void ConfirmDeleteContainerRecord(AnalysisWindow &w);
// Removes the clicked record and saves; without a clicked record nothing is
// removed. Never more than one record, never the header.
void DeleteContainerRecord(AnalysisWindow &w);

// Automatic-run windows: show the container freshly read, or hide it.
void OpenContainer(AnalysisWindow &w);
void CloseContainer(AnalysisWindow &w);

// A record was inserted at row 1 of the container: the clicked record moved
// one row down, and the remembered row follows it.
void noteContainerRowInserted(AnalysisWindow &w);

// The row of the clicked container record, or 0 when no record is clicked.
int clickedContainerRow(const AnalysisWindow &w);

// The clicked container record across a reload of the container: its cells,
// and whether it was the current row.
struct ClickedRecord {
    QStringList cells;
    bool current = false;
};
std::optional<ClickedRecord> rememberClickedRecord(const AnalysisWindow &w);
// After the reload: the one record with the same cells is the clicked record
// again, tinted, and current where it was. When it is gone or no longer
// unique the click is forgotten, and where it was current the header row is.
void findClickedRecordAgain(AnalysisWindow &w, const std::optional<ClickedRecord> &clicked);

// Grid clicks.
void MarkHistoryRow(AnalysisWindow &w);     // the draw white on black
void MarkBoardRow(AnalysisWindow &w);       // the numbers yellow
void SelectContainerRow(AnalysisWindow &w); // remembers the row, numbers yellow

// Colours of a marked history row: the system's window-text colour with
// highlighted-text lettering, usually white on black.
inline constexpr std::int32_t coverageBack = windowTextColour;
inline constexpr std::int32_t coverageFore = highlightTextColour;

} // namespace zq
