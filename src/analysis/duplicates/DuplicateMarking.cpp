/*
 * Colours each slot by counting how often every slot text occurs; empty texts are counted but
 * never marked, so "7", "7", "" gives two red slots and one white one.
 */
#include "analysis/duplicates/DuplicateMarking.h"

#include "analysis/AnalysisWindow.h"

#include <QHash>

namespace zq {

void MarkDuplicateInputs(AnalysisWindow &w)
{
    // Filter windows leave their slot colours untouched.
    if (w.profile().isFilter())
        return;
    QHash<QString, int> uses;
    for (const auto &slot : w.entry.numberGroup)
        ++uses[slot->text()];
    for (const auto &slot : w.entry.numberGroup) {
        const bool repeated = !slot->text().isEmpty() && uses.value(slot->text()) > 1;
        slot->setBack(repeated ? slotRed : slotWhite);
    }
}

} // namespace zq
