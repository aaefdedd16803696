#include "analysis/entry/Parking.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Host.h"
#include "analysis/duplicates/DuplicateMarking.h"

namespace zq {
namespace {

bool refusesEmptySlot(const WindowProfile &p)
{
    switch (p.group) {
    case WindowGroup::Six:
    case WindowGroup::Filter:
        return true;
    case WindowGroup::Twenty:
        return !p.is("frmAnF");
    default:
        return false;
    }
}

// The 6- and 12-number windows show a parking label only while it parks.
bool hidesLabels(const WindowProfile &p)
{
    return p.group == WindowGroup::Six || p.group == WindowGroup::Twelve;
}

bool hasSlot(const AnalysisWindow &w, int k)
{
    return k >= 1 && k <= int(w.numberGroup.size()) && k <= int(w.parkLabels.size());
}

} // namespace

void ParkSlotNumber(AnalysisWindow &w, int k)
{
    if (!hasSlot(w, k))
        return;
    Field &slot = *w.numberGroup[size_t(k - 1)];
    Field &label = *w.parkLabels[size_t(k - 1)];
    if (refusesEmptySlot(w.profile()) && slot.text().isEmpty()) {
        w.host().message(QStringLiteral("Es befindet sich keine Zahl in Prüfkästchen %1").arg(k));
        return;
    }
    label.setText(slot.text());
    if (hidesLabels(w.profile()))
        label.setVisible(true);
    slot.setText(QString());
    MarkDuplicateInputs(w);
}

void RestoreSlotNumber(AnalysisWindow &w, int k)
{
    if (!hasSlot(w, k))
        return;
    Field &slot = *w.numberGroup[size_t(k - 1)];
    Field &label = *w.parkLabels[size_t(k - 1)];
    slot.setText(label.text());
    if (hidesLabels(w.profile()))
        label.setVisible(false);
    else
        label.setText(QString());
    MarkDuplicateInputs(w);
}

} // namespace zq
