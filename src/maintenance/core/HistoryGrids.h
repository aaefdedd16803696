#pragma once
// The maintenance window's three history grids: loading them from their
// files, saving them, and the row a click selects.

#include "analysis/WindowProfile.h"

namespace zq {

class MaintenanceState;
struct HistoryGrid;

// Window load: each grid one row and eight columns, then LoadHistoryDatabases.
void LoadMaintenanceWindow(MaintenanceState &m);
// Reads the three files (1955, Wednesday, 2000), each into a grid cut to its
// header row, and writes the widths and header cells. Forgets the marks and
// the remembered rows. A file that exists but cannot be read is reported and
// its grid refuses to save until a later read succeeds. While an add or a
// delete runs, the reload waits until it is done.
void LoadHistoryDatabases(MaintenanceState &m);

// Writes one grid to its file; a message when it cannot. True when written.
bool SaveHistoryGrid(MaintenanceState &m, HistoryGrid &grid);
// "LottoSam2000.dat", then "LottoSam1955_2.dat", the second also when the
// first failed. True when both were written.
bool SaveSaturdayGrids(MaintenanceState &m);
// The game's files: SaveSaturdayGrids, or the Wednesday grid's file.
bool saveSideGrids(MaintenanceState &m, Game game);

// A click on the side's first grid: remembers and marks the current row; on
// the Saturday side the 1955 grid follows to the same row when it has one.
void SelectDrawRow(MaintenanceState &m, Game game);

// The window became active: the Saturday delete can be used from now on.
void ActivateMaintenanceWindow(MaintenanceState &m);

// Colours of a marked row (BGR).
inline constexpr int markBack = 0x000000;
inline constexpr int markFore = 0xFFFFFF;

} // namespace zq
