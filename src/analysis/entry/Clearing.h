#pragma once
// Clearing the number group.

namespace zq {

class AnalysisWindow;

// Empties the slots, the parking and record labels, the win counters with
// "Gewinntreffer" and the buckets of 1..20 (filter windows: all 49); the 6-
// and 12-number windows also the draw counter. Then re-marks duplicates
// (not in the filter windows) and recounts the hits. Asks nothing.
// The automatic-run windows empty only their slots, re-mark and recount.
void ClearInputs(AnalysisWindow &w);
// The clear button: asks, and clears on OK only.
void ConfirmClearInputs(AnalysisWindow &w);

} // namespace zq
