/*
 * Handles typing into and stepping the entry slots. The key filter and ApplyTypedEdit share
 * IsAcceptedKey, so a key press and a pasted text accept the same characters. The step buttons
 * change a slot by text addition, keep it between 1 and 49, and then recount the hits and the
 * duplicate marks.
 */
#include "analysis/entry/SlotEntry.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/check/DrawHits.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "store/TextNumber.h"

#include <algorithm>

namespace zq {

bool IsAcceptedKey(int key)
{
    return (key >= '0' && key <= '9') || key == ',' || key == backspaceKey;
}

int FilterInputKeys(AnalysisWindow &w, int k, int key)
{
    // A keystroke for a slot number outside 1..n is dropped without marking.
    if (k < 1 || k > int(w.entry.numberGroup.size()))
        return 0;
    const int kept = IsAcceptedKey(key) ? key : 0;
    // Marking runs before the key is applied, so it sees the texts as they were before the key.
    MarkDuplicateInputs(w); // does nothing in the filter windows
    return kept;
}

TypedEdit ApplyTypedEdit(const QString &before, int pos, int removed, const QString &inserted)
{
    TypedEdit edit{before, 0};
    // Out-of-range positions are clamped: pos 9 on "4" becomes 1, and removed can reach no further
    // than the end of the text.
    pos = std::clamp(pos, 0, int(before.size()));
    removed = std::clamp(removed, 0, int(before.size()) - pos);
    edit.text.remove(pos, removed);
    edit.cursor = pos;
    for (const QChar c : inserted) {
        // Backspace is a key and not a character to insert, so it is skipped like any other
        // refused character.
        if (c.unicode() == backspaceKey || !IsAcceptedKey(c.unicode()))
            continue;
        // For example, "4" with "5a6" inserted at 1 gives "45" with the cursor at 2; "a" is
        // refused and "6" stops the loop.
        if (edit.text.size() >= slotTypingLimit)
            break; // the slot refuses this and every further character
        edit.text.insert(edit.cursor, c);
        ++edit.cursor;
    }
    return edit;
}

void StepSlotUp(AnalysisWindow &w, int k)
{
    if (k < 1 || k > int(w.entry.numberGroup.size()))
        return;
    Field &slot = *w.entry.numberGroup[size_t(k - 1)];
    slot.setText(addTexts(slot.text(), QStringLiteral("1")));
    // Only the exact text "50" is caught; other results above 49 stay in the slot.
    if (slot.text() == QLatin1String("50")) {
        w.host().message(QStringLiteral("            Zahl ist höher als 49 "));
        slot.setText(QStringLiteral("49"));
    }
    CountDrawHits(w);
    MarkDuplicateInputs(w);
}

void StepSlotDown(AnalysisWindow &w, int k)
{
    if (k < 1 || k > int(w.entry.numberGroup.size()))
        return;
    Field &slot = *w.entry.numberGroup[size_t(k - 1)];
    // The step is added as the text "-1".
    slot.setText(addTexts(slot.text(), QStringLiteral("-1")));
    if (slot.text() == QLatin1String("0")) {
        w.host().message(QStringLiteral("            Zahl ist kleiner als 1"));
        slot.setText(QStringLiteral("1"));
    }
    // A result of "-1" leaves the slot empty.
    if (slot.text() == QLatin1String("-1"))
        slot.setText(QString());
    CountDrawHits(w);
    MarkDuplicateInputs(w);
}

} // namespace zq
