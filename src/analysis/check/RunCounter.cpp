/*
 * Increments the run counter by adding the text "1" to its current text through addTexts.
 */
#include "analysis/check/RunCounter.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

namespace zq {

void CountRuns(AnalysisWindow &w)
{
    w.check.runCounter.setText(addTexts(w.check.runCounter.text(), QStringLiteral("1")));
}

} // namespace zq
