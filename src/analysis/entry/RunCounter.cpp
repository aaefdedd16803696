/*
 * Counts one run by adding "1" to the run counter's text.
 */
#include "analysis/entry/RunCounter.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

namespace zq {

void CountRuns(AnalysisWindow &w)
{
    w.runCounter.setText(addTexts(w.runCounter.text(), QStringLiteral("1")));
}

} // namespace zq
