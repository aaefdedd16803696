#include "analysis/Operations.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"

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
