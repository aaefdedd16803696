#pragma once
// The grid views for assistive technology: each view is a table whose
// children are all its model's cells, row by row; the fixed row and column
// give the headers. A cell object holds only its model coordinates and reads
// text and state from the model when asked.

namespace zq {

class GridModel;
class GridView;

// Lets assistive technology see every GridView as such a table. Safe to call
// more than once.
void installGridAccessibility();

// The index of cell (r, c) among the table's children.
int accessibleCellIndex(const GridModel &m, int r, int c);

// Forgets the cell objects handed out for the view: the model's cells are no
// longer what they were. Nothing when no table was asked for.
void dropAccessibleCells(const GridView *view);

} // namespace zq
