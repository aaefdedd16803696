#pragma once
// Editing a cell of the Saturday 2000 grid and deleting the selected draw.

#include "kernel/Game.h"

namespace zq {

class MaintenanceState;

// A double click on cell (row, col) of the Saturday 2000 grid: the input box
// "Neue Zahl" with the cell's text; OK writes the answer into the cell. The
// edit reaches the file with the next save of the grid.
void EditDrawCell(MaintenanceState &m, int row, int col);

// The side's delete button: asks, then DeleteSelectedDraw on OK.
void ConfirmDeleteDraw(MaintenanceState &m, Game game);
// Removes the side's remembered draw row from every grid of the side and
// saves them. Nothing changes when no row is remembered, or when the row is
// not a draw row of every grid of the side.
void DeleteSelectedDraw(MaintenanceState &m, Game game);

} // namespace zq
