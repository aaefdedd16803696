/*
 * Runs the filter windows' sweeps. sweep holds the hourglass for the whole run and, inside a
 * locked scope, empties the parking labels and then calls tryNumber for k = 1..n until a try fails
 * or a stop comes. Each try sets up one test field, either filled with its own number or parked,
 * runs RunSweepStep (a recount, then CheckOnce), yields events when due, and then puts the field
 * back. Once the lock scope has closed, the test set is recounted, and the window is maximised
 * only when every try went through.
 */
#include "analysis/filter/Sweeps.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/entry/FilterTestSet.h"
#include "analysis/entry/Parking.h"

#include <algorithm>

namespace zq {
namespace {

enum class SweepKind { AddMissing, ParkPresent };

// The try of number k, if the sweep tries it: false when the run must end.
// Events go through, when due, after the try's check and before the test
// fields are put back.
bool tryNumber(AnalysisWindow &w, SweepKind kind, int k)
{
    const QString own = QString::number(k);
    Field &field = *w.entry.numberGroup[size_t(k - 1)];
    Field &label = *w.entry.parkLabels[size_t(k - 1)];
    if (kind == SweepKind::AddMissing) {
        // A field holding any text, or one whose number is already parked, is passed over without
        // a try.
        if (!field.text().isEmpty() || !label.text().isEmpty())
            return true;
        field.setText(own);
        field.setBack(sweepTriedBack);
        // The && skips the yield when the check fails, and the false result ends the sweep.
        const bool goOn = RunSweepStep(w) && w.yieldWhenDue();
        field.setText(QString());
        field.setBack(bgr::white);
        return goOn;
    }
    if (field.text() == own)
        ParkSlotNumber(w, k);
    // The try happens only when the parking label now shows k; otherwise field k is passed over.
    if (label.text() != own)
        return true;
    const bool goOn = RunSweepStep(w) && w.yieldWhenDue();
    // The number is restored even after a failed check, so the test fields end as they began.
    RestoreSlotNumber(w, k);
    return goOn;
}

bool sweep(AnalysisWindow &w, SweepKind kind)
{
    AnalysisWindow::RunScope run(w);
    run.holdHourglassUntilEnd();
    bool completed = true;
    {
        AnalysisWindow::RunScope locked(w, {.lock = true});
        // n is the shorter of the two lists, so k - 1 stays in range for both.
        const int n = int(std::min(w.entry.numberGroup.size(), w.entry.parkLabels.size()));
        for (int k = 1; k <= n; ++k)
            w.entry.parkLabels[size_t(k - 1)]->setText(QString());
        for (int k = 1; k <= n && completed; ++k)
            completed = !w.mustStop() && tryNumber(w, kind, k);
    }
    // This is asked after the lock scope has closed: on a stop, nothing is recounted or maximised.
    if (w.mustStop())
        return false;
    CountTestNumbers(w);
    if (completed)
        MaximiseWindow(w);
    return completed;
}

} // namespace

bool RunSweepStep(AnalysisWindow &w)
{
    CountTestNumbers(w);
    return CheckOnce(w);
}

bool SweepAddMissingNumbers(AnalysisWindow &w) { return sweep(w, SweepKind::AddMissing); }
bool SweepParkPresentNumbers(AnalysisWindow &w) { return sweep(w, SweepKind::ParkPresent); }

void bindSweepOperations(AnalysisWindow &w)
{
    if (!w.profile().isFilter())
        return;
    w.filter.sweepAddButton.setAction([&w] { SweepAddMissingNumbers(w); });
    w.filter.sweepParkButton.setAction([&w] { SweepParkPresentNumbers(w); });
}

} // namespace zq
