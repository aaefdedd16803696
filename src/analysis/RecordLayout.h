#pragma once
// Where a board or container record keeps its cells. Every window has one
// layout; board records, container records and filter records are read and
// written through it.
//
//   6-, 12-, 20-number and automatic-run windows (boards 27 columns,
//   containers 26 or 27):
//     0 "Gewinntreffer", 1..4 "6 er" .. "3 er", 5.. the numbers, 25 the mark
//   filter windows (56 columns):
//     0 "Zahlenanzahl", 1 "Gewinntreffer", 2..5 "6 er" .. "3 er",
//     6..54 the test set, 55 the mark

#include <QString>
#include <QStringList>
#include <array>

namespace zq {

class GridModel;

// The cells of one record as texts.
struct Record {
    QStringList stats;    // the statistics cells in column order
    QStringList numbers;  // number 1.. in column order
    QString mark;         // "X" for a marked record
};

struct RecordLayout {
    int statCount = 5;    // statistics cells, from column 0
    int numberCount = 6;  // number cells, from firstNumber
    int firstNumber = 5;
    // Columns kept for numbers from firstNumber on, however many the window has.
    int numberArea = 20;
    int markColumn = 25;
    // The columns a board and a container get at least: every column their
    // operations address. The board's load ends in column 26; the container
    // reaches column 26 only where an add or the refusal tint of a record
    // guard addresses it, so a 6-number container is saved with 26.
    int boardColumnCount = 27;
    int containerColumnCount = 27;
    // The board's columns before its window's load reads it.
    int boardOpeningColumnCount = 7;
    // A click tints firstNumber..lastTinted.
    int lastTinted = 25;
    // Where operations leave the current cell: a count of the board's
    // records; a count, a repaint or a delete of the container's records;
    // the board's load.
    int boardCountColumn = 25;
    int containerCountColumn = 25;
    int boardLoadColumn = 26;
    // Widths of the statistics columns and the mark column in twips (0: as
    // the grid has it).
    std::array<int, 6> statWidths{};
    int markWidth = 500;

    bool hasTestCount() const { return statCount == 6; }
    // "Gewinntreffer"; 1 when "Zahlenanzahl" comes first.
    int totalColumn() const { return statCount - 5; }
    // Column of number k (1..numberCount).
    int numberColumn(int k) const { return firstNumber + k - 1; }
    int lastNumberColumn() const { return numberColumn(numberCount); }
    // The win class whose count column c holds: 6 for "6 er" .. 3 for
    // "3 er"; 0 for every other column.
    int winClassAt(int c) const
    {
        const int s = c - totalColumn();
        return s >= 1 && s <= 4 ? 7 - s : 0;
    }
    // The header text of column 0: what a record guard sees on the header row.
    QString firstHeader() const;
    // The header row: the statistics captions, then "Z-1" .. "Z-n".
    QStringList headerRow() const;
    // Width of column c in twips; 0: as the grid has it.
    int columnWidth(int c) const;

    // The record in row r.
    Record read(const GridModel &g, int r) const;
    // Writes the cells that rec holds (its mark only when it has one), each
    // list from its first column on.
    void write(GridModel &g, int r, const Record &rec) const;
};

} // namespace zq
