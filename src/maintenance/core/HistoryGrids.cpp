#include "maintenance/core/HistoryGrids.h"

#include "analysis/Host.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/GridFile.h"

#include <QFileInfo>

namespace zq {
namespace {

constexpr int headerBack = 0xE0E0E0;
constexpr int dateWidth = 900;
constexpr int numberWidth = 340;
constexpr int hitWidth = 580;

void writeHeader(HistoryGrid &h)
{
    GridModel &g = h.model;
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(0, dateWidth);
    for (int k = 1; k <= 6; ++k)
        g.setColWidth(k, numberWidth);
    if (h.hitHeader)
        g.setColWidth(7, hitWidth);
    g.setText(0, 0, QStringLiteral("  Ziehung"));
    for (int k = 1; k <= 6; ++k)
        g.setText(0, k, QStringLiteral("Z-%1").arg(k));
    if (h.hitHeader)
        g.setText(0, 7, QStringLiteral("Treffer"));
    for (int c = 0; c <= (h.hitHeader ? 7 : 6); ++c)
        g.setBack(0, c, headerBack);
}

// Reads one grid's file into the grid cut to its header row. A missing or
// empty file leaves the header row alone; anything else that is not a grid
// file marks the grid unreadable.
void readHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    const QString path = m.dataPath(h.fileName);
    h.model.setRows(1);
    const ReadResult read = FlexGrid_Read(path, h.model);
    h.unreadable = read == ReadStatus::Unreadable || (read == ReadStatus::NoGrid && QFileInfo(path).size() > 0);
    if (h.unreadable) {
        h.model.clear();
        m.host().message(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. %2\n"
                                        "Änderungen an dieser Datenbank werden erst gespeichert, "
                                        "wenn die Datei wieder gelesen werden kann.")
                             .arg(QString::fromUtf8(h.fileName), read.reason));
    }
    writeHeader(h);
}

void markRow(GridModel &g, int r)
{
    for (int c = 0; c <= 6; ++c) {
        g.setBack(r, c, markBack);
        g.setFore(r, c, markFore);
    }
}

} // namespace

void LoadMaintenanceWindow(MaintenanceState &m)
{
    for (HistoryGrid *h : m.loadOrder()) {
        h->model.setRows(1);
        h->model.setCols(8);
    }
    LoadHistoryDatabases(m);
}

void LoadHistoryDatabases(MaintenanceState &m)
{
    if (m.busy()) {
        m.reloadWhenIdle();
        return;
    }
    m.saturday.rememberedDrawRow = 0;
    m.wednesday.rememberedDrawRow = 0;
    for (HistoryGrid *h : m.loadOrder())
        readHistoryGrid(m, *h);
}

bool SaveHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    if (h.unreadable) {
        m.host().message(QStringLiteral("Fehler beim Speichern!\nDie Datei \"%1\" konnte nicht gelesen "
                                        "werden und wird nicht überschrieben.")
                             .arg(QString::fromUtf8(h.fileName)));
        return false;
    }
    if (const auto error = FlexGrid_Save(m.dataPath(h.fileName), h.model)) {
        m.host().message(saveErrorMessage(*error));
        return false;
    }
    return true;
}

bool SaveSaturdayGrids(MaintenanceState &m)
{
    bool all = true;
    for (HistoryGrid *h : m.saturday.grids)
        all = SaveHistoryGrid(m, *h) && all;
    return all;
}

bool saveSideGrids(MaintenanceState &m, Game game)
{
    return game == Game::Saturday ? SaveSaturdayGrids(m) : SaveHistoryGrid(m, m.wednesdayGrid);
}

void SelectDrawRow(MaintenanceState &m, Game game)
{
    DrawSide &side = m.side(game);
    GridModel &clicked = side.grids.front()->model;
    const int r = clicked.row();
    if (r < 1)
        return;
    side.deleteButton.setEnabled(true);
    side.rememberedDrawRow = r;
    markRow(clicked, r);
    for (size_t i = 1; i < side.grids.size(); ++i) {
        GridModel &follower = side.grids[i]->model;
        if (r > follower.rows() - 1)
            continue;
        follower.setRow(r);
        follower.scrollIntoView(r);
        markRow(follower, r);
    }
    if (side.grids.size() > 1)
        clicked.setCol(0);
}

void ActivateMaintenanceWindow(MaintenanceState &m)
{
    m.saturday.deleteButton.setEnabled(true);
}

} // namespace zq
