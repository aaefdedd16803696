#pragma once
// The filter windows' test set: test field k holds "k" while k is tested.

namespace zq {

class AnalysisWindow;

// The upper "1-49": clears the window and parks 1..49 on the parking labels.
void ParkAllNumbers(AnalysisWindow &w);
// The lower "1-49": clears the window and writes 1..49 into the test fields.
void FillAllNumbers(AnalysisWindow &w);
// "Zahlenanzahl" := 49 minus the empty test fields, "ausgeschieden" := the
// number of empty test fields, or empty when there is none.
void CountTestNumbers(AnalysisWindow &w);
// One step of the count: "ausgeschieden" one up, "Zahlenanzahl" one down.
void StepTestNumberCount(AnalysisWindow &w);

} // namespace zq
