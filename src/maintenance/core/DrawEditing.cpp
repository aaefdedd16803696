/*
 * Changes the draws the user works on directly: a cell of the Saturday 2000 grid, and the clicked
 * draw of a side. Both rely on the side's remembered draw, meaning the clicked row and one copy of
 * its cells per grid, which SelectDrawRow sets and forgetDrawRow clears. A delete removes the rows
 * from the grids first, then saves them through saveDrawSide. It keeps the removal when written,
 * and restores every row when nothing was written and the grids were not read again.
 */
#include "maintenance/core/DrawEditing.h"

#include "kernel/Host.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/GridFile.h"

#include <QStringList>


namespace zq {

void EditDrawCell(MaintenanceState &m, int row, int col)
{
    MaintenanceState::RunScope run(m);
    GridModel &g = m.saturday2000Grid.model;
    // Row 0 passes the check; correctCell writes the header text without recording a correction.
    if (row < 0 || row >= g.rows() || col < 0 || col >= g.cols())
        return;
    const std::optional<QString> answer =
        m.host().inputBox(QStringLiteral("Neue Zahl"), QStringLiteral("Neue Zahl hinzufügen"), g.text(row, col));
    if (!answer)
        return;
    // An edit of the clicked draw keeps it found in this grid; the 1955 grid
    // keeps its copy as it was.
    DrawSide &side = m.saturday;
    // The match is tested before the correction, against the row as it still is; afterwards only
    // the front copy, the 2000 grid's, follows the edit, while the 1955 grid's copy keeps the old
    // cells.
    const bool clickedDraw = row == side.rememberedDrawRow && !side.rememberedDraw.empty()
                             && drawCells(g, row) == side.rememberedDraw.front();
    correctCell(m.saturday2000Grid, row, col, *answer);
    if (clickedDraw)
        side.rememberedDraw.front() = drawCells(g, row);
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
    // A row below 1 means nothing is remembered, as forgetDrawRow sets 0; the size check makes
    // sure each grid has its own remembered copy to index.
    if (side.rememberedDrawRow < 1 || side.rememberedDraw.size() != side.grids.size())
        return;
    // The clicked draw, found by its cells in each grid of the side.
    std::vector<int> rows;
    for (size_t i = 0; i < side.grids.size(); ++i)
        rows.push_back(findDrawRow(side.grids[i]->model, side.rememberedDraw[i], side.rememberedDrawRow));
    // Only the clicked, front grid's loss stops the delete; other grids lacking the draw are
    // skipped and named after the write.
    if (rows.front() < 1) {
        m.host().message(QStringLiteral("Die ausgewählte Ziehung steht nicht mehr in %1. Es wird nichts gelöscht.")
                             .arg(quoted(QString::fromUtf8(side.grids.front()->fileName))));
        return;
    }
    MaintenanceState::RunScope run(m, true);
    struct Removed {
        HistoryGrid *grid;
        int row;
        std::vector<QString> texts;
        std::vector<CellFormat> formats;
    };
    std::vector<Removed> removed;
    QStringList missing;
    for (size_t i = 0; i < side.grids.size(); ++i) {
        HistoryGrid *h = side.grids[i];
        GridModel &g = h->model;
        const int r = rows[i];
        if (r < 1) {
            missing << QString::fromUtf8(h->fileName);
            continue;
        }
        // Each column's text and format are kept so the row can be put back unchanged if the save
        // writes nothing.
        Removed gone{h, r, {}, {}};
        for (int c = 0; c < g.cols(); ++c) {
            gone.texts.push_back(g.text(r, c));
            gone.formats.push_back(g.format(r, c));
        }
        g.removeRow(r);
        removed.push_back(std::move(gone));
    }
    const GridSave save = saveDrawSide(m, side, {DrawChange::Kind::Delete, side.rememberedDraw});
    if (save.status == ChangeStatus::Written) {
        if (!missing.isEmpty()) {
            QStringList deletedFrom;
            for (const Removed &gone : removed)
                deletedFrom << QString::fromUtf8(gone.grid->fileName);
            m.host().message(QStringLiteral("Die Ziehung vom %1 stand nicht in %2; sie wurde nur aus %3 gelöscht.")
                                 .arg(side.rememberedDraw.front()[0], quotedNames(missing), quotedNames(deletedFrom)));
        }
        // After a written delete the remembered rows no longer exist, so the selection is dropped.
        forgetDrawRow(side);
    } else if (save.status == ChangeStatus::NothingChanged && !save.gridsReadAgain) {
        // Every grid gets its draw back, as its file still holds it.
        for (auto gone = removed.rbegin(); gone != removed.rend(); ++gone) {
            GridModel &g = gone->grid->model;
            // The row goes back at its old index in its own grid, with every saved column.
            g.insertRows(gone->row, 1);
            for (int c = 0; c < int(gone->texts.size()); ++c) {
                g.setText(gone->row, c, gone->texts[size_t(c)]);
                g.setFormat(gone->row, c, gone->formats[size_t(c)]);
            }
        }
    }
    if (!save.message.isEmpty())
        m.host().message(save.message);
}

} // namespace zq
