#pragma once
// A window in an empty temporary folder, with helpers to set its slots and
// the draw being compared.

#include "ScriptedHost.h"
#include "WindowIds.h"
#include "analysis/AnalysisWindow.h"

#include <QStringList>
#include <QTemporaryDir>

namespace zq::test {

struct SlotWindow {
    ScriptedHost host;
    QTemporaryDir dir;
    AnalysisWindow w;

    explicit SlotWindow(WindowId id) : w(profileOf(id), host, dir.path()) {}
    Field &slot(int k) { return *w.numberGroup[size_t(k - 1)]; }
    // Every slot is set: the filter windows start with a whole test set.
    void setSlots(const QStringList &texts)
    {
        for (size_t k = 0; k < w.numberGroup.size(); ++k)
            w.numberGroup[k]->setText(texts.value(qsizetype(k)));
    }
    void setDraw(const QStringList &numbers)
    {
        for (int d = 0; d < 6; ++d)
            w.draw.numbers[size_t(d)].setText(numbers.value(d));
    }
};

} // namespace zq::test
