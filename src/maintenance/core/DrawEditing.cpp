#include "maintenance/core/DrawEditing.h"

#include "analysis/Host.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceState.h"

namespace zq {

void EditDrawCell(MaintenanceState &m, int row, int col)
{
    MaintenanceState::RunScope run(m);
    GridModel &g = m.saturday2000Grid.model;
    if (row < 0 || row >= g.rows() || col < 0 || col >= g.cols())
        return;
    const std::optional<QString> answer =
        m.host().inputBox(QStringLiteral("Neue Zahl"), QStringLiteral("Neue Zahl hinzufügen"), g.text(row, col));
    if (answer)
        g.setText(row, col, *answer);
}

void ConfirmDeleteDraw(MaintenanceState &m, Game game)
{
    MaintenanceState::RunScope run(m);
    if (m.host().question(QStringLiteral("Soll der Datensatz wirklich gelöscht werden ?"),
                          QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK")))
        DeleteSelectedDraw(m, game);
}

void DeleteSelectedDraw(MaintenanceState &m, Game game)
{
    DrawSide &side = m.side(game);
    const int r = side.rememberedDrawRow;
    if (r < 1)
        return;
    for (const HistoryGrid *h : side.grids) {
        if (r > h->model.rows() - 1) {
            m.host().message(QStringLiteral("Die Ziehung steht nicht in \"%1\". Es wird nichts gelöscht.")
                                 .arg(QString::fromUtf8(h->fileName)));
            return;
        }
    }
    MaintenanceState::RunScope run(m, true);
    for (HistoryGrid *h : side.grids) {
        GridModel &g = h->model;
        const int last = g.rows() - 1;
        g.moveRow(r, last);
        g.setRows(last);
    }
    side.rememberedDrawRow = 0;
    saveSideGrids(m, game);
}

} // namespace zq
