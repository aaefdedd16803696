/*
 * Copies texts between the slots and the record labels, and flags the slots whose text appears
 * among the labels. Each function works over the shorter of the lists it touches, so any surplus
 * entries are left alone.
 */
#include "analysis/savedgroup/SavedGroup.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

#include <QSet>
#include <algorithm>

namespace zq {
namespace {
// The filter windows compare their first twenty test fields only.
constexpr size_t comparedFilterFields = 20;
} // namespace

void CopyInputsToLabels(AnalysisWindow &w)
{
    const size_t n = std::min(w.entry.numberGroup.size(), w.entry.recordLabels.size());
    for (size_t k = 0; k < n; ++k)
        w.entry.recordLabels[k]->setText(w.entry.numberGroup[k]->text());
}

void CopyLabelsToInputs(AnalysisWindow &w)
{
    const size_t n = std::min(w.entry.numberGroup.size(), w.entry.recordLabels.size());
    for (size_t k = 0; k < n; ++k)
        w.entry.numberGroup[k]->setText(w.entry.recordLabels[k]->text());
}

void CountLabelMatches(AnalysisWindow &w)
{
    size_t n = std::min({w.entry.numberGroup.size(), w.entry.recordLabels.size(), w.check.draw.hitFlags.size()});
    if (w.profile().isFilter())
        n = std::min(n, comparedFilterFields);
    // A set of label texts matches regardless of position: slot 1 "7" matches label 3 "7". An
    // empty slot is flagged when any compared label is empty too.
    QSet<QString> labels;
    for (size_t k = 0; k < n; ++k)
        labels.insert(w.entry.recordLabels[k]->text());
    std::int64_t count = 0;
    for (size_t j = 0; j < n; ++j) {
        const bool flagged = labels.contains(w.entry.numberGroup[j]->text());
        // A flag is "1" or empty, and count follows the flags.
        w.check.draw.hitFlags[j]->setText(flagged ? QStringLiteral("1") : QString());
        count += flagged ? 1 : 0;
    }
    w.check.draw.hitCount.setText(plainDecimal(count));
}

} // namespace zq
