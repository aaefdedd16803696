#pragma once
// The steps that the plain check and the filter windows' covering check
// share: the start and end of a run over the history grid, the reload of the
// history file, and the scan itself.

#include "analysis/AnalysisWindow.h"

namespace zq {

// Grid 12000 twips high, wait text shown, the four counters and
// "Gewinntreffer" emptied, the draw counter at "1".
void beginHistoryRun(AnalysisWindow &w);

// Reads the history file in again. When it is missing or cannot be read, the
// run ends here: the grid gets its resting height, the wait text goes, the
// draw counter is emptied, the run gives the pointer back (a held one too, for
// the rest of its hold) and the user is told which file failed.
// Answers whether the run can go on.
bool reloadHistoryForRun(AnalysisWindow &w, AnalysisWindow::RunScope &run, int restHeight);

// A run without draws ends here: the draw counter is emptied, the run gives
// the pointer back (a held one too, for the rest of its hold) and the
// user is told why, as the last read of the history file went: the file is
// missing or cannot be read, or it holds no draws. Answers false, as the run
// adds no record.
bool reportHistoryWithoutDraws(AnalysisWindow &w, AnalysisWindow::RunScope &run);

// "Treffer" over column 7 and a blank working row at row 1.
void insertWorkingRow(AnalysisWindow &w);

// Compares every row below `cursor`, at most MaxScanRows of them: hit count
// into the "Treffer" cell, tallies, the row scrolled into view, the cell
// styled; with markWins every draw with 3 to 6 hits is marked as well. Lets
// pending events through now and then, but while a scope holds the
// hourglass until it ends; false when the window is closing or the program
// ending, and the run must stop.
bool scanHistory(AnalysisWindow &w, int cursor, bool markWins);

// Grid back to restHeight, wait text hidden, the working row and any rows
// not compared cut off, the draw counter down to the number of draws
// compared; the run gives the pointer back, but a held one.
void endHistoryRun(AnalysisWindow &w, AnalysisWindow::RunScope &run, int restHeight);

} // namespace zq
