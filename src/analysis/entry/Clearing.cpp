/*
 * Empties a window's entry state and then refreshes the duplicate marks and the hit count, either
 * directly or after a confirmation question.
 */
#include "analysis/entry/Clearing.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/check/DrawHits.h"
#include "analysis/duplicates/DuplicateMarking.h"

namespace zq {
namespace {

void emptyAll(FieldRow &row)
{
    for (auto &f : row)
        f->setText(QString());
}

} // namespace

void ClearInputs(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // Automatic-run windows have only slots to clear, so they take this short path.
    if (p.isAuto()) {
        emptyAll(w.entry.numberGroup);
        MarkDuplicateInputs(w);
        CountDrawHits(w);
        return;
    }
    // Non-filter windows clear only buckets 0 to 19; filter windows clear every bucket.
    const size_t buckets = p.isFilter() ? w.entry.buckets.size() : 20;
    for (size_t v = 0; v < buckets; ++v)
        w.entry.buckets[v].clear();
    emptyAll(w.entry.numberGroup);
    for (Field *f : {&w.check.counters.total, &w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                     &w.check.counters.three})
        f->setText(QString());
    // The draw counter is cleared only where the profile trait asks for it.
    if (p.traits.clearEmptiesDrawCounter)
        w.check.drawCounter.setText(QString());
    emptyAll(w.entry.parkLabels);
    emptyAll(w.entry.recordLabels);
    // Marking runs after the slots are emptied, so every slot turns white.
    MarkDuplicateInputs(w);
    CountDrawHits(w);
}

void ConfirmClearInputs(AnalysisWindow &w)
{
    if (w.host().question(QStringLiteral("Wollen Sie wirklich alle Einträge entfernen ?"),
                          QStringLiteral("Wenn ja , bestätigen Sie bitte mit OK")))
        ClearInputs(w);
}

} // namespace zq
