#include "analysis/entry/FilterTestSet.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/entry/Clearing.h"
#include "store/TextNumber.h"

namespace zq {

void ParkAllNumbers(AnalysisWindow &w)
{
    ClearInputs(w);
    for (size_t k = 0; k < w.parkLabels.size(); ++k)
        w.parkLabels[k]->setText(QString::number(k + 1));
}

void FillAllNumbers(AnalysisWindow &w)
{
    ClearInputs(w);
    for (size_t k = 0; k < w.numberGroup.size(); ++k)
        w.numberGroup[k]->setText(QString::number(k + 1));
}

void CountTestNumbers(AnalysisWindow &w)
{
    w.excludedCount.setText(QString());
    w.testCount.setText(QStringLiteral("49"));
    for (const auto &field : w.numberGroup)
        if (field->text().isEmpty())
            StepTestNumberCount(w);
}

void StepTestNumberCount(AnalysisWindow &w)
{
    w.excludedCount.setText(addTexts(w.excludedCount.text(), QStringLiteral("1")));
    w.testCount.setText(plainDecimal(numericValue(w.testCount.text()) - 1));
}

} // namespace zq
