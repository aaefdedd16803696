#pragma once
// Typing into the slots and stepping a slot by one. Slots are numbered
// k = 1..n.

#include <QString>

namespace zq {

class AnalysisWindow;

// The key code of Backspace.
inline constexpr int backspaceKey = 8;
// A slot takes at most this many typed characters; operations may write more.
inline constexpr int slotTypingLimit = 2;

// Digits, the comma and Backspace pass the slots' key filter; nothing else.
bool IsAcceptedKey(int key);

// Runs for every character typed into slot k (Backspace included) before it
// reaches the slot: returns the key, or 0 when the keystroke is dropped. The
// 6-, 12- and 20-number windows re-mark duplicates first, for the texts as
// they stand before the key, whether it is accepted or not.
int FilterInputKeys(AnalysisWindow &w, int k, int key);

struct TypedEdit {
    QString text;
    int cursor = 0;
};

// The text a slot holds after the user replaced `removed` characters at
// `pos` with `inserted` (typed, pasted or dropped): the inserted characters
// go in one by one as if typed, the ones the key filter refuses are left
// out, and none goes in once the slot holds two characters.
TypedEdit ApplyTypedEdit(const QString &before, int pos, int removed, const QString &inserted);

// "+": slot k := its value plus the step "1", as plain decimal; a result of
// exactly "50" is reported and set back to "49". Recounts the hits and
// re-marks duplicates.
void StepSlotUp(AnalysisWindow &w, int k);
// "-": slot k := its value plus the step "-1"; "0" is reported and set to
// "1", "-1" empties the slot. Recounts the hits and re-marks duplicates.
void StepSlotDown(AnalysisWindow &w, int k);

} // namespace zq
