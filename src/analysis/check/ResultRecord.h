#pragma once
// The result record that every check puts on top of the display board
// (AddResultToBoard), and the record count with its warning after an add.

#include "store/GridModel.h"

#include <QString>

namespace zq {

class AnalysisWindow;

// Inserts the check's result as row 1 of the board: "Gewinntreffer" (in the
// 6-, 12- and 20-number windows "ungültig" for a group with an empty or
// repeated slot), the four counters and the slots, each as the text it is.
// The filter windows' record starts with "Zahlenanzahl" and holds the test set.
// Then, except in the automatic-run windows, counts the board's records and
// warns once the board holds RecordWarnCount of them.
void AddResultToBoard(AnalysisWindow &w);

// The check's result as a new row 1 of grid g: the statistics ("Zahlenanzahl"
// in the filter windows, "Gewinntreffer", "6 er" .. "3 er") and the slots.
// The statistics cells are centred, the "6 er" and "5 er" counts red, "4 er"
// and "3 er" blue; sized: at 11 points.
void insertResultRecord(AnalysisWindow &w, GridModel &g, bool sized);

// The record count after an add: the count into the record count field,
// the warning at RecordWarnCount, the current cell on the last record
// counted in column col.
void countRecordsWithWarning(AnalysisWindow &w, GridModel &g, int col, QString (*warningText)(const QString &));

} // namespace zq
