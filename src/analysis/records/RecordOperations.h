#pragma once
// Keeping results: a board record into the collection container ("In den
// Sammelcontainer"), marking ("merken") and unmarking container records, and
// the automatic-run windows' take-back of a board record into the slots.
// Every change of the container is written to its file at once. Records
// are read and written through the window's RecordLayout.

#include <QString>

namespace zq {

class AnalysisWindow;

// "In den Sammelcontainer": refused unless a board record is current. The
// record goes to row 1 of the container, its numbers into the slots; the
// container is counted (warning from RecordWarnCount records on, not in the
// automatic-run windows) and saved. The board is left as it was.
void AddBoardRowToContainer(AnalysisWindow &w);

// Automatic-run windows: the board's current record into the win counters,
// the record labels and, through the labels, the slots, each slot then as
// the plain decimal value of its text. Refused (false) on the header row.
bool TakeBoardRowToInputs(AnalysisWindow &w);

// "merken": the current container record white on blue, mark "X", saved.
void MarkContainerRecord(AnalysisWindow &w);
// " Markierung entfernen": the current container record black on light
// yellow, mark emptied, saved.
void UnmarkContainerRecord(AnalysisWindow &w);

// Counts the container's records from the header down (at most MaxScanRows)
// into the record count field and leaves the current row on the last one;
// shows the warning once when the count reaches RecordWarnCount.
void countContainerRecordsWarning(AnalysisWindow &w);
QString containerWarningText(const QString &count);

// The button tooltips and the buttons' actions.
void bindRecordOperations(AnalysisWindow &w);

} // namespace zq
