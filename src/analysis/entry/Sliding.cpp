/*
 * Shifts the slot group one place to the left and refills the last slot with the next number.
 */
#include "analysis/entry/Sliding.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/entry/SlotEntry.h"
#include "store/TextNumber.h"

namespace zq {

void SlideGroupByOne(AnalysisWindow &w)
{
    const size_t n = w.entry.numberGroup.size();
    if (n < 2)
        return;
    for (size_t k = 0; k + 1 < n; ++k)
        w.entry.numberGroup[k]->setText(w.entry.numberGroup[k + 1]->text());
    // After the shift, slot n-2 holds the old last text: "3", "7", "49" becomes "7", "49", "1",
    // and a last "99" gives "100", which is cut to "10".
    const QString &before = w.entry.numberGroup[n - 2]->text();
    const QString next = before == QLatin1String("49")
                             ? QStringLiteral("1")
                             : plainDecimal(numericValue(before) + 1).left(slotTypingLimit);
    w.entry.numberGroup[n - 1]->setText(next);
}

} // namespace zq
