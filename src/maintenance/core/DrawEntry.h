#pragma once
// The entry rows "Online" and "Manuell" of each game and adding their draw on
// top of the game's history grids.

#include "kernel/Game.h"
#include "maintenance/core/MaintenanceState.h"

#include <QString>
#include <array>

namespace zq {

// A draw as an update window hands it over.
struct HandedOverDraw {
    std::array<QString, 6> numbers;   // decimal, no leading zero
    OnlineDateParts date;             // as fetched
};

// The text an entry field takes: characters below a blank dropped, at most
// maxLength characters.
QString EntryFieldText(const QString &text, int maxLength);

// "hinzufügen" of one row: reports each empty field, asks, and on OK adds the
// draw, saves the game's files and empties the game's entry rows.
void ValidateAndAddDraw(MaintenanceState &m, Game game, EntryKind kind);
// The row's draw as row 1 of the 2000 and then of the 1955 grid. Saves nothing.
void AddSaturdayDraw(MaintenanceState &m, EntryKind kind);
// The row's draw as row 1 of the Wednesday grid. Saves nothing.
void AddWednesdayDraw(MaintenanceState &m, EntryKind kind);
// An online row's date field from its handed-over date parts.
void ComposeOnlineDrawDate(MaintenanceEntryRow &row);
// Empties the date and number fields of both rows of the game.
void ClearEntryRows(MaintenanceState &m, Game game);
// " Daten übernehmen" of an update window: the draw into the game's online
// row, then the message that it was taken over.
void TransferDrawToMaintenance(MaintenanceState &m, Game game, const HandedOverDraw &draw);

} // namespace zq
