/*
 * Writes the shared history header into a grid: the fixed row and column, then the column widths,
 * then the header row's texts. HistoryLayout supplies the column numbers, so drawn number k lands
 * in column k.
 */
#include "store/HistoryLayout.h"

#include "store/GridModel.h"

namespace zq {

QString HistoryLayout::dateHeader() { return QStringLiteral("  Ziehung"); }

QString HistoryLayout::numberHeader(int k) { return QStringLiteral("Z-%1").arg(k); }

QString HistoryLayout::trefferHeader() { return QStringLiteral("Treffer"); }

void writeHistoryHeader(GridModel &g, const HistoryHeader &header)
{
    using L = HistoryLayout;
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(L::dateColumn, L::dateWidth);
    for (int k = 1; k <= L::numberCount; ++k)
        g.setColWidth(L::numberColumn(k), L::numberWidth);
    // Treffer keeps the grid's own width unless it is shown and given a positive width.
    if (header.treffer && header.trefferWidth > 0)
        g.setColWidth(L::trefferColumn, header.trefferWidth);
    g.setText(0, L::dateColumn, header.date);
    for (int k = 1; k <= L::numberCount; ++k)
        g.setText(0, L::numberColumn(k), L::numberHeader(k));
    if (header.treffer)
        g.setText(0, L::trefferColumn, L::trefferHeader());
}

} // namespace zq
