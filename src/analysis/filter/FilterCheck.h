#pragma once
// The filter windows' check of their 49 test fields: "prüfen", plain or
// covering ("Abdeckend prüfen" / "nicht abdeckend prüfen"), and the 56-column
// record each check leaves on the board. The sweeps are in Sweeps.h.
// Answers as in check/Check.h: true when the check added its record.

namespace zq {

class AnalysisWindow;

// "prüfen" of the filter windows: hourglass, test set recounted, lock, run
// counted, the covering check when "Abdeckend prüfen" is selected and shown,
// else the plain check, unlock; a profile with maximiseAfterCheck maximises
// the window after a plain check that added its record.
bool CheckFilterOnceLocked(AnalysisWindow &w);

// The covering check: the history grid as it stands, not read in again;
// every draw with 3 to 6 hits is also marked, and the marks add up over
// covering runs until the grid is next read in. A grid without a draw is
// refused with the reason its last read gives: the history file is missing
// or unreadable, or it holds no draws.
bool CheckGroupCovering(AnalysisWindow &w);

// "Abdeckend prüfen" is selected and shown.
bool coveringSelected(const AnalysisWindow &w);
// "nicht abdeckend prüfen" selected: "Abdeckend prüfen" not.
void SelectPlainCheck(AnalysisWindow &w);

// Height of the history grid after a covering run (twips).
inline constexpr int coveringRestHeight = 5655;

} // namespace zq
