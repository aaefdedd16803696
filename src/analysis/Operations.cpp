#include "analysis/Operations.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/databases/WindowDatabases.h"
#include "analysis/entry/EntryOperations.h"
#include "analysis/random/RepeatRuns.h"
#include "analysis/filter/Sweeps.h"
#include "analysis/records/RecordOperations.h"
#include "analysis/sort/BucketSort.h"
#include "analysis/variation/GoRows.h"

namespace zq {

void bindOperations(AnalysisWindow &w)
{
    bindFrameOperations(w);
    bindDatabaseOperations(w);
    bindEntryOperations(w);
    bindCheckOperations(w);
    bindSortOperations(w);
    bindRandomOperations(w);
    bindRecordOperations(w);
    bindSweepOperations(w);
    bindVariationOperations(w);
}

} // namespace zq
