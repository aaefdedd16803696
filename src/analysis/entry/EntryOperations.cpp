/*
 * Wires the entry buttons of a window to the slot operations. Each slot button passes the
 * one-based slot number to its operation. Filter windows get the two fill buttons, and the other
 * windows get the slide button.
 */
#include "analysis/entry/EntryOperations.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/entry/Clearing.h"
#include "analysis/entry/FilterTestSet.h"
#include "analysis/entry/Parking.h"
#include "analysis/entry/Sliding.h"
#include "analysis/entry/SlotEntry.h"

namespace zq {

void bindEntryOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return; // display slots only: no buttons of number entry
    for (size_t i = 0; i < w.entry.numberGroup.size(); ++i) {
        // k is captured by value, so each button keeps its own slot number after the loop ends.
        const int k = int(i) + 1;
        // A button list may be shorter than the slot group, and slots beyond it simply get no
        // button of that kind.
        if (i < w.entry.parkButtons.size())
            w.entry.parkButtons[i]->setAction([&w, k] { ParkSlotNumber(w, k); });
        if (i < w.entry.restoreButtons.size())
            w.entry.restoreButtons[i]->setAction([&w, k] { RestoreSlotNumber(w, k); });
        if (i < w.entry.plusButtons.size())
            w.entry.plusButtons[i]->setAction([&w, k] { StepSlotUp(w, k); });
        if (i < w.entry.minusButtons.size())
            w.entry.minusButtons[i]->setAction([&w, k] { StepSlotDown(w, k); });
    }
    w.entry.clearButton.setAction([&w] { ConfirmClearInputs(w); });
    if (p.isFilter()) {
        w.filter.parkAllButton.setAction([&w] { ParkAllNumbers(w); });
        w.filter.fillAllButton.setAction([&w] { FillAllNumbers(w); });
    } else {
        w.entry.slideButton.setAction([&w] { SlideGroupByOne(w); });
    }
}

} // namespace zq
