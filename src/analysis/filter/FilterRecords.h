#pragma once
// The filter windows' container records: 56 columns, "Zahlenanzahl" in
// column 0, "Gewinntreffer" and the four counts in 1..5, test fields 1..49
// in columns 6..54 and the mark in 55. The buttons reach these through
// records/RecordOperations.h.

namespace zq {

class AnalysisWindow;

// "In den Sammelcontainer": the selected board record becomes the window's
// test set (test fields and "Zahlenanzahl") and row 1 of the container;
// counted with its warning, saved.
void AddFilterBoardRowToContainer(AnalysisWindow &w);

} // namespace zq
