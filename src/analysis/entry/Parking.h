#pragma once
// Parking a slot's number on its parking label and restoring it. Slots are
// numbered k = 1..n; the automatic-run windows have no parking.

namespace zq {

class AnalysisWindow;

// Label k := slot k's text, slot k := empty. Windows whose profile says
// parkRefusesEmptySlot refuse an empty slot with a message; those with
// parkLabelsHidden show the label. All but the filter windows re-mark
// duplicates.
void ParkSlotNumber(AnalysisWindow &w, int k);
// Slot k := label k's text (an empty label empties the slot). The 20-number
// and filter windows empty the label, the 6- and 12-number windows hide it
// and keep its text. All but the filter windows re-mark duplicates.
void RestoreSlotNumber(AnalysisWindow &w, int k);

} // namespace zq
