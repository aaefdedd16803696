#pragma once
// Checking a stored record or a past draw once more: "Datensatz prüfen" under
// the display board and under the collection container, and "Prüfen" of the
// 6-number windows. Each adds one fresh record on top of the board; the
// record read, the container and every file stay as they are.

namespace zq {

class AnalysisWindow;
class GridModel;

// "Datensatz prüfen" of the board or the container (grid). Refused with
// "Sie haben keinen Datensatz ausgewählt" and a tinted header while the
// header row is current. In the 6-, 12- and 20-number windows the record's
// statistics go into the five "Ausgangsergebnis" fields and its numbers,
// sorted, into the slots; the filter windows refill their test set from the
// record and check it as "prüfen" does, plain or covering. Past the guard
// the re-check, one check, holds the hourglass until it ends: through its
// check's end and the filter windows' maximise after it; its check lets no
// events through while it scans.
void RecheckSelectedRecord(AnalysisWindow &w, GridModel &grid);

// "Prüfen": the six numbers of the history grid's current row, sorted, as
// the group, and one check.
void CheckHistoryDraw(AnalysisWindow &w);

} // namespace zq
