#pragma once
// Finding the widgets of a window the way a user tells them apart: grids by
// their accessible name, buttons by caption or tooltip.

#include "ui/GridView.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace zq::test {

inline GridView *gridNamed(QWidget *view, const QString &name)
{
    for (GridView *g : view->findChildren<GridView *>())
        if (g->accessibleName() == name)
            return g;
    return nullptr;
}

// The first button of type B whose caption or tooltip is the given text.
template <typename B = QAbstractButton>
B *buttonWith(QWidget *view, const QString &textOrTooltip)
{
    for (B *b : view->findChildren<B *>())
        if (b->text() == textOrTooltip || b->toolTip() == textOrTooltip)
            return b;
    return nullptr;
}

} // namespace zq::test
