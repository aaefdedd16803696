/*
 * Runs the go rows: one slot of the group is stepped through the numbers the other slots leave
 * free, and each number gets one check and one board record. runRow handles one row: it refuses an
 * empty slot, shows the row countdown, parks the slot and normalises the slots with
 * ClearBucketsAndPlace, then takes the walk from GoRowWalk and, for each number, counts hits,
 * marks duplicates, counts down, checks, paints and yields. runRows moves on to the next row only
 * while goRows.chain is set; runChain sets that flag and clears it again. Every row of one press
 * shares the caller's RunScope, so a whole chain is one run.
 */
#include "analysis/variation/GoRows.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/check/DrawHits.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/entry/MissingNumbers.h"
#include "analysis/entry/Parking.h"
#include "analysis/sort/BucketSort.h"
#include "analysis/variation/Rechecks.h"
#include "store/TextNumber.h"

namespace zq {
namespace {

// How runRow ended. runRows stops on Missing or Stopped, and a row that ends Missing does not
// count as a row that ran.
enum class RowEnd {
    Missing,  // an empty slot: nothing happened
    Done,     // every step checked
    Stopped,  // a check added no record, or the run must stop
};

// The slots' numbers after normalising, their texts being plain decimal.
std::vector<qint64> slotNumbers(const AnalysisWindow &w)
{
    // Index j holds slot j + 1, which is the order GoRowWalk's 0-based varied index and its
    // slot-order pass rely on.
    std::vector<qint64> out;
    out.reserve(w.entry.numberGroup.size());
    for (const auto &slot : w.entry.numberGroup)
        out.push_back(numericValue(slot->text()));
    return out;
}

// The new record's cell of the varied slot white on red; the board's current
// cell ends in row 1, column 26.
void paintVariedCell(AnalysisWindow &w, int row)
{
    // The cell's existing format is read and only its two colours are changed, so its other
    // attributes stay as they were.
    GridModel &g = w.board;
    const int c = w.profile().record.numberColumn(row);
    g.setRow(1);
    g.setCol(c);
    CellFormat f = g.format(1, c);
    f.back = goRunning;
    f.fore = 0xFFFFFF;
    g.setFormat(1, c, f);
    g.setCol(w.profile().record.boardColumnCount - 1);
}

RowEnd runRow(AnalysisWindow &w, int row, AnalysisWindow::RunScope &scope)
{
    const WindowProfile &p = w.profile();
    const VariationTraits &v = p.variation;
    // An empty slot ends the row before any control or colour has changed, so nothing needs
    // undoing; the missingNumber flag is cleared on the way out.
    if (CheckMissingNumbers(w)) {
        w.goRows.missingNumber = false;
        return RowEnd::Missing;
    }
    // The hourglass hold starts only past the guard, so a refused press never shows it.
    scope.holdHourglassUntilEnd();
    const int steps = GoStepCount(p);
    Field &slot = *w.entry.numberGroup[size_t(row - 1)];
    GoRowControls &g = w.goRows;
    Field &button = *g.buttons[size_t(row - 1)];
    g.remainingChecksTitle.setVisible(true);
    g.rowTitle.setVisible(true);
    // The row countdown starts one above the step count, and CountDownRemaining takes one per
    // step: a 6-slot window has 44 steps, shows 45 and reads 1 after a full row.
    g.remainingChecks.setText(plainDecimal(steps + 1));
    g.remainingChecks.setVisible(true);
    g.rowNumber.setText(QString::number(row));
    g.rowNumber.setVisible(true);
    button.setBack(goRunning);
    if (v.slotTextRed)
        slot.setFore(goRunning);
    scope.lock();

    // In the row named by earlyParkRow, the slot is parked before the placement chain runs, so the
    // chain sees it parked. Every other row parks after placement, when the slot's number has
    // already been normalised and written into its bucket.
    const bool parkEarly = row == v.earlyParkRow;
    if (parkEarly)
        ParkSlotNumber(w, row);
    ClearBucketsAndPlace(w);
    if (!parkEarly)
        ParkSlotNumber(w, row);

    // row - 1 is the varied slot's 0-based index; the walk ignores that slot's own number.
    const std::vector<qint64> walk = GoRowWalk(slotNumbers(w), row - 1, steps);
    // The pass of every step ends with the last other slot in bucket 1.
    const int n = int(w.entry.numberGroup.size());
    // lastOther is the 1-based last slot that is not the varied one: n normally, n - 1 when the
    // last row is varied (row 6 of 6 gives 5). With a single slot it is 0, and bucket 1 is left
    // alone.
    const int lastOther = row == n ? n - 1 : n;
    RowEnd end = RowEnd::Done;
    for (const qint64 number : walk) {
        slot.setText(plainDecimal(number));
        if (lastOther >= 1)
            w.entry.buckets[0] = w.entry.numberGroup[size_t(lastOther - 1)]->text();
        CountDrawHits(w);
        MarkDuplicateInputs(w);
        CountDownRemaining(w);
        // A failed check stops before painting, since it added no record whose cell could be
        // painted.
        if (!CheckOnce(w)) {
            end = RowEnd::Stopped;
            break;
        }
        paintVariedCell(w, row);
        // yieldWhenDue lets due events through; false means the run must stop, which ends this row
        // and any chain.
        if (!w.yieldWhenDue()) {
            end = RowEnd::Stopped;
            break;
        }
    }

    // Reached on every end past the guard, Done or Stopped: the button colour, the slot's text
    // colour and the parked number are all put back.
    button.setBack(colourGo);
    if (v.slotTextRed)
        slot.setFore(-1);
    RestoreSlotNumber(w, row);
    return end;
}

} // namespace

// The other n - 1 slots take n - 1 of the 49 numbers, which leaves 49 - (n - 1) = 50 - n numbers
// for the varied slot.
int GoStepCount(const WindowProfile &p) { return 50 - p.slotCount; }

std::vector<qint64> GoRowWalk(std::span<const qint64> numbers, int varied, int steps)
{
    std::vector<qint64> out;
    // Negative steps reserve nothing, and the loop below then yields an empty walk.
    out.reserve(size_t(std::max(steps, 0)));
    qint64 number = 0;
    // Example with numbers {1, 2, 9} and varied 2: the first step starts at 1, meets slot 1
    // holding 1 and goes to 2, meets slot 2 holding 2 and goes to 3, so it takes 3. Slot 3's 9 is
    // skipped because it is the varied slot.
    for (int s = 0; s < steps; ++s) {
        ++number;
        for (size_t j = 0; j < numbers.size(); ++j)
            if (int(j) != varied && numbers[j] == number)
                ++number;
        out.push_back(number);
    }
    return out;
}

namespace {

// Row `row` and, while a chain runs, the rows after it, in the caller's run.
void runRows(AnalysisWindow &w, int row, AnalysisWindow::RunScope &scope)
{
    // Rows are numbered 1..n by go button; a row outside that range does nothing.
    const int n = int(w.goRows.buttons.size());
    if (row < 1 || row > n)
        return;
    // ran becomes true once a row gets past its guard, and the row labels are hidden only then.
    bool ran = false;
    for (int r = row; r <= n; ++r) {
        const RowEnd end = runRow(w, r, scope);
        if (end == RowEnd::Missing)
            break;
        ran = true;
        // The last row clears the chain flag whether or not a chain was running.
        if (r == n)
            w.goRows.chain = false;
        if (end == RowEnd::Stopped || !w.goRows.chain)
            break;
    }
    if (!ran)
        return;
    GoRowControls &g = w.goRows;
    // Hides the titles, countdown and row number that runRow showed.
    for (Field *f : {&g.rowTitle, &g.remainingChecksTitle, &g.remainingChecks, &g.rowNumber})
        f->setVisible(false);
    g.rowNumber.setText(QString());
}

void runChain(AnalysisWindow &w, AnalysisWindow::RunScope &scope)
{
    // The flag lets runRows go on past row 1; it is cleared below even when the chain stopped
    // early.
    w.goRows.chain = true;
    runRows(w, 1, scope);
    // Over, however it ended: a later single row runs its own row only.
    w.goRows.chain = false;
}

} // namespace

void VarySlotGoRow(AnalysisWindow &w, int row)
{
    // Each press gets its own RunScope. runChain and runRows take the caller's scope, so a chain
    // stays one run.
    AnalysisWindow::RunScope scope(w);
    runRows(w, row, scope);
}

void StartGoChain(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    runChain(w, scope);
}

void CheckAllGoRows(AnalysisWindow &w)
{
    // With no go rows, nothing is shown and no run starts.
    const int n = int(w.goRows.buttons.size());
    if (n == 0)
        return;
    // The first row's guard starts the hold of the hourglass.
    AnalysisWindow::RunScope scope(w);
    GoRowControls &g = w.goRows;
    g.remainingCombinationsTitle.setVisible(true);
    // The chain countdown starts one above all steps of all rows, for example 6 buttons × 44 steps
    // + 1 = 265, and CountDownRemaining takes one per step.
    g.remainingCombinations.setText(plainDecimal(qint64(n) * GoStepCount(w.profile()) + 1));
    g.remainingCombinations.setVisible(true);
    runChain(w, scope);
    // When the window must stop, the countdown and counters are left showing as they were.
    if (w.mustStop())
        return; // the window is going: leave it as it is
    g.remainingCombinations.setVisible(false);
    g.remainingCombinationsTitle.setVisible(false);
    WinCounters &c = w.check.counters;
    for (Field *f : {&c.six, &c.five, &c.four, &c.three, &g.rowNumber})
        f->setText(QString());
    // Only profiles with chainEmptiesDrawCounter also empty the draw counter.
    if (w.profile().variation.chainEmptiesDrawCounter)
        w.check.drawCounter.setText(QString());
    MaximiseWindow(w);
}

void CountDownRemaining(AnalysisWindow &w)
{
    // Both countdowns are stepped by adding the text "-1" through addTexts, so the chain countdown
    // also moves during a single row's press.
    const QString step = QStringLiteral("-1");
    GoRowControls &g = w.goRows;
    g.remainingChecks.setText(addTexts(g.remainingChecks.text(), step));
    g.remainingCombinations.setText(addTexts(g.remainingCombinations.text(), step));
}

void bindVariationOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // Automatic-run windows get none of these actions.
    if (p.isAuto())
        return;
    for (size_t i = 0; i < w.goRows.buttons.size(); ++i) {
        const int row = int(i) + 1;
        // row is captured by value, so each button runs its own row; w is captured by reference.
        w.goRows.buttons[i]->setAction([&w, row] { VarySlotGoRow(w, row); });
    }
    // "Alle (go) prüfen" is wired only when there are go rows.
    if (!w.goRows.buttons.empty())
        w.goRows.checkAllButton.setAction([&w] { CheckAllGoRows(w); });
    w.records.recheckBoardButton.setAction([&w] { RecheckSelectedRecord(w, w.board); });
    w.records.recheckContainerButton.setAction([&w] { RecheckSelectedRecord(w, w.container); });
    // Only the 6-number group gets the history-draw "Prüfen".
    if (p.group == WindowGroup::Six)
        w.check.checkDrawButton.setAction([&w] { CheckHistoryDraw(w); });
}

} // namespace zq
