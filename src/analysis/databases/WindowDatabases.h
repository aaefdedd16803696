#pragma once
// A window's three databases: loading the draw history, the display board and
// the collection container from their files, saving the container, and
// counting the records of the grids.

#include "store/GridFile.h"

namespace zq {

class AnalysisWindow;
class GridModel;

// Reads the history file into the history grid; headers and widths. Answers
// how the read went: on anything but Read no draw came in, and the grid holds
// its header row only (the automatic-run windows: what it held before).
ReadResult LoadHistoryGrid(AnalysisWindow &w);
// Reads the board file into the board; headers, widths, header formats.
void LoadBoardGrid(AnalysisWindow &w);
// Reads the container file into the container, cut to its header row first;
// except in the automatic-run windows it then paints and counts the records.
// Forgets the clicked container row.
void LoadContainerGrid(AnalysisWindow &w);

// Writes the container to its file, or shows "Fehler beim Speichern!". After
// a good write every other window that shows the same file reads it again
// (an automatic-run window only while its container is open) and keeps its
// clicked record where it finds it again.
void SaveContainerGrid(AnalysisWindow &w);

// Walks grid g's current row from the header down over at most MaxScanRows
// records, in column col, and leaves the count in the record count field
// (empty for none).
void CountGridRecords(AnalysisWindow &w, GridModel &g, int col);
// Counts the container's records (at most MaxScanRows) into the record
// count field; the current row ends on the last record counted.
void CountRecordsContainer(AnalysisWindow &w);
// The count button: three boxes with the counts of history, board, container.
void CountRecordsAll(AnalysisWindow &w);

// The count button, the grids' clicks, the delete button, "Markierungen
// entfernen", the filter windows' "Neu" buttons and the automatic-run
// windows' container buttons.
void bindDatabaseOperations(AnalysisWindow &w);

} // namespace zq
