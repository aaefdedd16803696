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
// Removes the draw the user clicked on the side, found by its cells (the
// clicked row when it still holds them, else the topmost row that does), from
// each grid of the side that holds it, and writes the side's files together.
// Nothing changes when no draw was clicked or the clicked grid no longer
// holds it; a grid that lacks it keeps all its draws, and a message says so.
// When the files cannot be written, or changed since they were read, the
// grids show the files as they are and a message says why.
void DeleteSelectedDraw(MaintenanceState &m, Game game);

} // namespace zq
