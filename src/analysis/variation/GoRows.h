#pragma once
// The go rows of the 6-, 12- and 20-number windows. A row walks one slot
// through the numbers that the other slots leave free, with one check and one
// board record per number; "Alle (go) prüfen" runs the rows one after the
// other, and two countdowns show what is left of the row and of the chain.

#include <QtGlobal>

#include <span>
#include <vector>

namespace zq {

class AnalysisWindow;
struct WindowProfile;

// Steps of one row: 50 minus the slot count (44, 38, 30).
int GoStepCount(const WindowProfile &p);

// The numbers the varied slot (0-based) takes, one per step, given the
// number of every slot (the varied slot's own is not looked at). Each step
// goes one above where the last one ended, the first from 0; then it passes
// the other slots once in slot order and goes one up whenever the slot it
// meets holds its number. On other slots in ascending order the steps are the
// smallest free numbers; in another order a step can end on a number that an
// earlier slot holds. A row of 50 - n steps never goes above 49.
std::vector<qint64> GoRowWalk(std::span<const qint64> numbers, int varied, int steps);

// The "go" button of row `row` (1..n): the row, and while a chain runs
// (goRows.chain) the rows after it. An empty slot stops it before anything
// changes, with one message per empty slot. Past that guard it is a run of
// many checks: the hourglass shows until it ends, and events go through
// between checks when they are due. A check that adds no record (the history
// file failed) or a stop (the window is closing, the program ending) ends
// the row and the chain.
void VarySlotGoRow(AnalysisWindow &w, int row);
// The chain: goRows.chain set, the rows from row 1 on; the flag cleared
// afterwards, however the chain ended.
void StartGoChain(AnalysisWindow &w);
// "Alle (go) prüfen": the chain with its countdown of all checks; then the
// countdown hidden, the four counters emptied and the window maximised. One
// run of many checks from the first row's guard to the end.
void CheckAllGoRows(AnalysisWindow &w);
// One step of both countdowns.
void CountDownRemaining(AnalysisWindow &w);

// The go buttons, "Alle (go) prüfen", the re-check buttons and "Prüfen".
void bindVariationOperations(AnalysisWindow &w);

// The running row's go button (BGR).
inline constexpr int goRunning = 0x0000FF;

} // namespace zq
