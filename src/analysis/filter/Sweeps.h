#pragma once
// The filter windows' sweeps: "Durchlauf +" tries each missing number of
// 1..49 in turn, "Durchlauf -" each number present in its own field; every
// try is one plain check and one record on top of the display board. The
// test fields end as they began; the parking labels end empty.

namespace zq {

class AnalysisWindow;

// One try of a sweep: test set recounted, run counted, the plain check,
// whatever "Abdeckend prüfen" says. True when the try added its record.
bool RunSweepStep(AnalysisWindow &w);

// "Durchlauf +": every test field that is exactly empty, in ascending order,
// gets its number on light yellow for its try and is emptied again, white.
// "Durchlauf -": every test field that holds exactly its own number is
// parked for its try and restored. Both are runs of many checks: they hold
// the hourglass from start to end and the lock, let events through between
// tries when they are due, empty the parking labels first, recount the test
// set at the end and maximise the window. A failed history file stops the
// sweep after that try's message, without maximising; a closing window or an
// ending program stops it before the next try. True when the sweep ran
// through.
bool SweepAddMissingNumbers(AnalysisWindow &w);
bool SweepParkPresentNumbers(AnalysisWindow &w);

// "Durchlauf +" and "Durchlauf -" of the filter windows.
void bindSweepOperations(AnalysisWindow &w);

// Back colour of a test field while its number is tried by "Durchlauf +", BGR.
inline constexpr int sweepTriedBack = 0x80FFFF;

} // namespace zq
