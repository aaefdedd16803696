#pragma once
// "Zufällige Kombination" and the random group of the automatic runs: the
// slots are shuffled for the chosen seconds while events go through, then
// sorted and checked once.

#include <QDateTime>

#include <array>

namespace zq {

class AnalysisWindow;
class Host;

// A fresh permutation of 1..49 from the host's generator: position p takes
// one of the numbers not yet drawn, each equally likely. Always 49 draws.
std::array<int, 49> DrawShufflePermutation(Host &host);

// Whole clock seconds passed from `start` to `now`: the number of second
// marks of the clock crossed, across minutes, hours and days alike. Negative
// when the clock was set back.
qint64 ClockSecondsBetween(const QDateTime &start, const QDateTime &now);

// The shuffle: passes of a fresh permutation into the slots (each number
// with two blanks behind it, cut to the slot's two characters: "7 ", "17"),
// one yield after each pass, until at least the seconds of the seconds list
// have passed on the clock since the start; at least one pass. A clock set
// back starts the count again. False when the window is closing or the
// program ending: the window must not be touched any more.
bool ShuffleSlots(AnalysisWindow &w);

// The random group. In the 6-, 12- and 20-number windows: hourglass, lock,
// the record statistics copies and the four class counters emptied, the
// shuffle, the sort (ascending), CheckOnce, unlock. In the
// automatic-run windows: the shuffle, the sort (the slots keep the drawn
// order), the check, then the run counter up by one. True when the group's
// record was added; false when the check failed or the run must stop
// (AnalysisWindow::mustStop tells which).
bool GenerateRandomGroup(AnalysisWindow &w);

} // namespace zq
