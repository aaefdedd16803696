#pragma once
// Emptying the display board ("Anzeigetafel leeren"). The record every check
// puts on top of it is check/ResultRecord.h; the click highlight of a board
// record is MarkBoardRow (ContainerRecords.h). The board is never written to
// a file.

namespace zq {

class AnalysisWindow;

// Empties the record statistics copies, the four counters and the draw
// counter.
void emptyResultFields(AnalysisWindow &w);

// "Anzeigetafel leeren": refused without a selected record; otherwise
// empties the record statistics copies, the four counters and the draw
// counter, asks, and on OK empties the board. Not in the automatic-run
// windows.
void ClearBoard(AnalysisWindow &w);
// The board down to its header row, which becomes current.
void ResetBoardRows(AnalysisWindow &w);

} // namespace zq
