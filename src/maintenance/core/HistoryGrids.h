#pragma once
// The maintenance window's three history grids: loading them from their
// files, saving them, and the row a click selects.

#include "kernel/Game.h"
#include "store/GridColours.h"
#include "store/HistoryLayout.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/FileJournal.h"

#include <vector>

namespace zq {

// Window load: each grid one row and eight columns, then LoadHistoryDatabases.
void LoadMaintenanceWindow(MaintenanceState &m);
// Reads the three files (1955, Wednesday, 2000), each into a grid cut to its
// header row, and writes the widths and header cells. Forgets the marks and
// the remembered rows. A file that exists but cannot be read is reported and
// its grid refuses to save until a later read succeeds. While an add or a
// delete runs, the reload waits until it is done.
void LoadHistoryDatabases(MaintenanceState &m);

// How a save of a side's grids went. The caller first brings its grids in
// line with the files, then shows the message.
struct GridSave {
    ChangeStatus status = ChangeStatus::Written;
    // The grids were read again, since their files changed or the change
    // was left to its journal: they show the files as they are, with the
    // corrections not yet written put back where their draws stand.
    bool gridsReadAgain = false;
    QString message;  // for a box; empty when there is nothing to tell
    // Nothing was written, but the files already hold what the press asked
    // for: a change of them left standing did it when it was finished.
    bool heldAlready = false;
};

// What a press changes in a side's grids, for the boxes of its save.
struct DrawChange {
    enum class Kind { Cells, Add, Delete };
    Kind kind = Kind::Cells;
    // Add, Delete: the draw as each grid of the side shows it, in their order.
    std::vector<DrawCells> draws;

    // Add, Delete: the draw's date as its first grid shows it.
    QString date() const { return draws.empty() ? QString() : draws.front()[HistoryLayout::dateColumn]; }
};

// Writes the grids of a side to their files as one change, all or none
// (both Saturday files through their journal, once a change of them left
// standing is settled). Nothing is written when a grid's file could not be
// read, is no longer the file the grid read, or what an earlier change left
// stops it; nor when settling that change replaced the files: the grids are
// read again, and the message says from the files as they are now whether
// they hold the change already or the next press writes it.
GridSave saveDrawSide(MaintenanceState &m, DrawSide &side, const DrawChange &change);
// "LottoSam2000.dat" and "LottoSam1955_2.dat", both or neither; a message
// when they cannot be written. True when both were written.
bool SaveSaturdayGrids(MaintenanceState &m);

// Writes a corrected cell into the grid and keeps the correction until the
// grid's file is written.
void correctCell(HistoryGrid &h, int row, int col, const QString &text);

// Cells 0..6 of a row.
DrawCells drawCells(const GridModel &g, int row);
// The draw row of the grid holding exactly these cells: the hint row when it
// does, else the first from the top; 0 when none does.
int findDrawRow(const GridModel &g, const DrawCells &cells, int hint);
// The side forgets its clicked draw.
void forgetDrawRow(DrawSide &side);

// A click on the side's first grid: remembers and marks the current row and
// its draw; on the Saturday side the 1955 grid follows to the same draw when
// it holds it (the same row when that holds it, else the first from the top).
void SelectDrawRow(MaintenanceState &m, Game game);

// The window became active: the Saturday delete can be used from now on.
void ActivateMaintenanceWindow(MaintenanceState &m);

// Colours of a marked row: the system's window-text colour with
// highlighted-text lettering, usually white on black.
inline constexpr std::int32_t markBack = windowTextColour;
inline constexpr std::int32_t markFore = highlightTextColour;

} // namespace zq
