/*
 * Connects each side's two add buttons and its delete button to the add and delete operations,
 * capturing the state by reference and the game and entry kind by value.
 */
#include "maintenance/core/MaintenanceOperations.h"

#include "maintenance/core/DrawEditing.h"
#include "maintenance/core/DrawEntry.h"

namespace zq {

void BindMaintenanceOperations(MaintenanceState &m)
{
    for (Game game : {Game::Saturday, Game::Wednesday}) {
        DrawSide &side = m.side(game);
        for (EntryKind kind : {EntryKind::Online, EntryKind::Manual})
            side.entryRow(kind).addButton.setAction([&m, game, kind] { ValidateAndAddDraw(m, game, kind); });
        side.deleteButton.setAction([&m, game] { ConfirmDeleteDraw(m, game); });
    }
}

} // namespace zq
