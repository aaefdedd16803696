#pragma once
// A window in an empty temporary folder, with helpers to set its slots and
// the draw being compared.

#include "DatabaseFixture.h"

#include <QStringList>

namespace zq::test {

struct SlotWindow : WindowFixture {
    using WindowFixture::WindowFixture;
    Field &slot(int k) { return *w->entry.numberGroup[size_t(k - 1)]; }
    void setDraw(const QStringList &numbers)
    {
        for (int d = 0; d < 6; ++d)
            w->check.draw.numbers[size_t(d)].setText(numbers.value(d));
    }
};

} // namespace zq::test
