#include "analysis/entry/RunCounter.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

namespace zq {

void CountRuns(AnalysisWindow &w)
{
    w.runCounter.setText(addTexts(w.runCounter.text(), w.stepOne.text()));
}

} // namespace zq
