/*
 * Moves a slot's text onto its parking label and back again, then refreshes the duplicate marks.
 */
#include "analysis/entry/Parking.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/duplicates/DuplicateMarking.h"

namespace zq {
namespace {

bool hasSlot(const AnalysisWindow &w, int k)
{
    // k must be a valid one-based index into both the slots and the labels, so a label list
    // shorter than the slots limits which slots can park.
    return k >= 1 && k <= int(w.entry.numberGroup.size()) && k <= int(w.entry.parkLabels.size());
}

} // namespace

void ParkSlotNumber(AnalysisWindow &w, int k)
{
    if (!hasSlot(w, k))
        return;
    Field &slot = *w.entry.numberGroup[size_t(k - 1)];
    Field &label = *w.entry.parkLabels[size_t(k - 1)];
    // The check runs before anything changes, so a refused park leaves both the slot and the label
    // as they were.
    if (w.profile().traits.parkRefusesEmptySlot && slot.text().isEmpty()) {
        w.host().message(QStringLiteral("Es befindet sich keine Zahl in Prüfkästchen %1").arg(k));
        return;
    }
    label.setText(slot.text());
    // With hidden labels, parking makes the label visible.
    if (w.profile().traits.parkLabelsHidden)
        label.setVisible(true);
    slot.setText(QString());
    MarkDuplicateInputs(w);
}

void RestoreSlotNumber(AnalysisWindow &w, int k)
{
    if (!hasSlot(w, k))
        return;
    Field &slot = *w.entry.numberGroup[size_t(k - 1)];
    Field &label = *w.entry.parkLabels[size_t(k - 1)];
    slot.setText(label.text());
    // Hidden labels keep their text when hidden; the others are emptied instead.
    if (w.profile().traits.parkLabelsHidden)
        label.setVisible(false);
    else
        label.setText(QString());
    MarkDuplicateInputs(w);
}

} // namespace zq
