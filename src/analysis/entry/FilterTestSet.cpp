/*
 * Fills the filter windows' parking labels or test fields with 1 to n after clearing, and keeps
 * the tested and excluded counts. Each empty test field takes one step of the count.
 */
#include "analysis/entry/FilterTestSet.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/entry/Clearing.h"
#include "store/TextNumber.h"

namespace zq {

void ParkAllNumbers(AnalysisWindow &w)
{
    ClearInputs(w);
    // Label k (zero-based) gets k + 1, so the first label holds "1".
    for (size_t k = 0; k < w.entry.parkLabels.size(); ++k)
        w.entry.parkLabels[k]->setText(QString::number(k + 1));
}

void FillAllNumbers(AnalysisWindow &w)
{
    ClearInputs(w);
    for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
        w.entry.numberGroup[k]->setText(QString::number(k + 1));
}

void CountTestNumbers(AnalysisWindow &w)
{
    w.filter.excludedCount.setText(QString());
    w.filter.testCount.setText(QStringLiteral("49"));
    // Three empty fields give three steps, leaving "Zahlenanzahl" at 46.
    for (const auto &field : w.entry.numberGroup)
        if (field->text().isEmpty())
            StepTestNumberCount(w);
}

void StepTestNumberCount(AnalysisWindow &w)
{
    w.filter.excludedCount.setText(addTexts(w.filter.excludedCount.text(), QStringLiteral("1")));
    // The text is read as a number, reduced by one and written back as plain decimal.
    w.filter.testCount.setText(plainDecimal(numericValue(w.filter.testCount.text()) - 1));
}

} // namespace zq
