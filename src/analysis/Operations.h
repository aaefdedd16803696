#pragma once
// Gives every control of an analysis window the operation its click runs:
// each subsystem binds its own controls in its bind...Operations function,
// and the check that "prüfen" runs is chosen here by the window's group.

namespace zq {

class AnalysisWindow;

void bindOperations(AnalysisWindow &w);

// The check of "prüfen" in the window's group: CheckFilterOnceLocked in the
// filter windows, CheckOnceLocked in the 6-, 12- and 20-number windows and,
// in the automatic-run windows, which have no such button, CheckOnce.
// Answers as the check does.
bool pressCheck(AnalysisWindow &w);

} // namespace zq
