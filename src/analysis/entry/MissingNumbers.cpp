/*
 * Reports every empty slot and tells the caller whether a row must stop.
 */
#include "analysis/entry/MissingNumbers.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"

namespace zq {

bool CheckMissingNumbers(AnalysisWindow &w)
{
    bool missing = false;
    for (size_t k = 0; k < w.entry.numberGroup.size(); ++k) {
        if (!w.entry.numberGroup[k]->text().isEmpty())
            continue;
        w.host().message(QStringLiteral("Es fehlt die %1. Zahl ").arg(k + 1));
        missing = true;
    }
    // The flag is only ever set here and is never cleared.
    if (missing)
        w.goRows.missingNumber = true;
    return missing;
}

} // namespace zq
