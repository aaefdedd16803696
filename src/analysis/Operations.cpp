/*
 * Calls every subsystem's binder in turn to wire each control of a window to its operation. It
 * also picks which check "prüfen" runs from the window's group: filter first, then automatic,
 * otherwise the 6-, 12- and 20-number check.
 */
#include "analysis/Operations.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/databases/WindowDatabases.h"
#include "analysis/entry/EntryOperations.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/filter/Sweeps.h"
#include "analysis/random/RepeatRuns.h"
#include "analysis/records/RecordOperations.h"
#include "analysis/sort/BucketSort.h"
#include "analysis/variation/GoRows.h"

namespace zq {

bool pressCheck(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isFilter())
        return CheckFilterOnceLocked(w);
    if (p.isAuto())
        return CheckOnce(w);
    return CheckOnceLocked(w);
}

void bindOperations(AnalysisWindow &w)
{
    bindFrameOperations(w);
    bindDatabaseOperations(w);
    bindEntryOperations(w);
    // Automatic-run windows have no "prüfen" button, so their check button gets no action.
    if (!w.profile().isAuto())
        w.check.checkButton.setAction([&w] { pressCheck(w); });
    bindSortOperations(w);
    bindRandomOperations(w);
    bindRecordOperations(w);
    bindSweepOperations(w);
    bindVariationOperations(w);
}

} // namespace zq
