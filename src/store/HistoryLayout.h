#pragma once
// The columns of a draw history grid, as the history files hold them: the
// date, the six drawn numbers and "Treffer", where a check writes each
// draw's hit count. The analysis windows and the maintenance window head
// their history grids with this one header.

#include <QString>

namespace zq {

class GridModel;

struct HistoryLayout {
    static constexpr int dateColumn = 0;
    static constexpr int numberCount = 6;
    static constexpr int trefferColumn = 7;
    // The columns a history grid has at least.
    static constexpr int columnCount = 8;
    // Widths in twips.
    static constexpr int dateWidth = 900;
    static constexpr int numberWidth = 340;

    // Column of drawn number k (1..6).
    static constexpr int numberColumn(int k) { return dateColumn + k; }
    static constexpr int lastNumberColumn() { return numberColumn(numberCount); }

    static QString dateHeader();        // "  Ziehung"
    static QString numberHeader(int k); // "Z-1" .. "Z-6"
    static QString trefferHeader();     // "Treffer"
};

// What a grid's header shows beyond the six numbers.
struct HistoryHeader {
    QString date = HistoryLayout::dateHeader();
    bool treffer = true;  // "Treffer" over its column
    int trefferWidth = 0; // twips; 0: as the grid has it
};

// One fixed row and the fixed date column, the widths of the date and number
// columns (and of "Treffer" where given), and the header texts.
void writeHistoryHeader(GridModel &g, const HistoryHeader &header = {});

} // namespace zq
