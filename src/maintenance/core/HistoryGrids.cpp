#include "maintenance/core/HistoryGrids.h"

#include "kernel/Host.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/GridFile.h"
#include "store/HistoryLayout.h"

#include <QStringList>

namespace zq {
namespace {

constexpr int headerBack = 0xE0E0E0;
constexpr int trefferWidth = 580;

void writeHeader(HistoryGrid &h)
{
    GridModel &g = h.model;
    writeHistoryHeader(g, {.treffer = h.hitHeader, .trefferWidth = trefferWidth});
    const int last = h.hitHeader ? HistoryLayout::trefferColumn : HistoryLayout::lastNumberColumn();
    for (int c = 0; c <= last; ++c)
        g.setBack(0, c, headerBack);
}

// Reads one grid's file into the grid cut to its header row. A missing or
// empty file leaves the header row alone; anything else that is not a grid
// file marks the grid unreadable.
void readHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    h.model.setRows(1);
    const ReadResult read = FlexGrid_Read(m.dataPath(h.fileName), h.model);
    h.unreadable = read == ReadStatus::Unreadable;
    if (h.unreadable) {
        h.model.clear();
        m.host().message(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. %2\n"
                                        "Änderungen an dieser Datenbank werden erst gespeichert, "
                                        "wenn die Datei wieder gelesen werden kann.")
                             .arg(QString::fromUtf8(h.fileName), read.reason));
    }
    writeHeader(h);
}

QString quoted(const HistoryGrid *h)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUtf8(h->fileName));
}

// "Die Dateien "A" und "B" bleiben, wie sie waren." for the files of a change.
QString unchangedText(const std::vector<HistoryGrid *> &grids)
{
    QStringList names;
    for (const HistoryGrid *h : grids)
        names << quoted(h);
    if (names.size() == 1)
        return QStringLiteral("Die Datei %1 bleibt, wie sie war.").arg(names.front());
    const QString last = names.takeLast();
    return QStringLiteral("Die Dateien %1 und %2 bleiben, wie sie waren.").arg(names.join(QStringLiteral(", ")), last);
}

void markRow(GridModel &g, int r)
{
    for (int c = 0; c <= HistoryLayout::lastNumberColumn(); ++c) {
        g.setBack(r, c, markBack);
        g.setFore(r, c, markFore);
    }
}

} // namespace

void LoadMaintenanceWindow(MaintenanceState &m)
{
    for (HistoryGrid *h : m.loadOrder()) {
        h->model.setRows(1);
        h->model.setCols(HistoryLayout::columnCount);
    }
    LoadHistoryDatabases(m);
}

void LoadHistoryDatabases(MaintenanceState &m)
{
    if (m.busy()) {
        m.reloadWhenIdle();
        return;
    }
    forgetDrawRow(m.saturday);
    forgetDrawRow(m.wednesday);
    for (HistoryGrid *h : m.loadOrder())
        readHistoryGrid(m, *h);
}

std::vector<HistoryGrid *> saveGridsTogether(MaintenanceState &m, const std::vector<HistoryGrid *> &mustRead,
                                             const std::vector<HistoryGrid *> &grids)
{
    for (const auto *list : {&mustRead, &grids}) {
        for (const HistoryGrid *h : *list) {
            if (h->unreadable) {
                m.host().message(QStringLiteral("Fehler beim Speichern!\nDie Datei %1 konnte nicht gelesen werden "
                                                "und wird nicht überschrieben.\n%2")
                                     .arg(quoted(h), unchangedText(grids)));
                return {};
            }
        }
    }
    // What each file holds now, to put it back when a later one fails.
    std::vector<FileBefore> before(grids.size());
    for (size_t i = 0; i < grids.size(); ++i) {
        const ReadResult read = readGridFileBytes(m.dataPath(grids[i]->fileName), before[i].bytes);
        if (read.status == ReadStatus::Unreadable) {
            m.host().message(QStringLiteral("Fehler beim Speichern!\nDie Datei %1 kann nicht gelesen werden. %2\n%3")
                                 .arg(quoted(grids[i]), read.reason, unchangedText(grids)));
            return {};
        }
        before[i].existed = read.read();
    }
    for (size_t i = 0; i < grids.size(); ++i) {
        const std::optional<SaveError> error = FlexGrid_Save(m.dataPath(grids[i]->fileName), grids[i]->model);
        if (!error)
            continue;
        // Put back what this change wrote so far, newest first.
        QString text = saveErrorMessage(*error);
        std::vector<HistoryGrid *> kept;
        bool allBack = true;
        for (size_t k = i; k-- > 0;) {
            if (const std::optional<SaveError> e = putFileBack(m.dataPath(grids[k]->fileName), before[k])) {
                text += QStringLiteral("\n%1 konnte nicht wiederhergestellt werden: %2 %3")
                            .arg(quoted(grids[k]))
                            .arg(e->number)
                            .arg(e->text);
                kept.push_back(grids[k]);
                allBack = false;
            } else {
                text += QStringLiteral("\n%1 wurde wiederhergestellt.").arg(quoted(grids[k]));
            }
        }
        if (allBack)
            text += (i > 0 ? QStringLiteral(" ") : QStringLiteral("\n")) + unchangedText(grids);
        m.host().message(text);
        return kept;
    }
    return grids;
}

bool SaveHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    return !saveGridsTogether(m, {}, {&h}).empty();
}

bool SaveSaturdayGrids(MaintenanceState &m)
{
    return saveGridsTogether(m, {}, m.saturday.grids).size() == m.saturday.grids.size();
}

DrawCells drawCells(const GridModel &g, int row)
{
    DrawCells cells;
    for (int c = 0; c < int(cells.size()); ++c)
        cells[size_t(c)] = g.textRef(row, c);
    return cells;
}

int findDrawRow(const GridModel &g, const DrawCells &cells, int hint)
{
    const auto holds = [&](int r) {
        for (int c = 0; c < int(cells.size()); ++c)
            if (g.textRef(r, c) != cells[size_t(c)])
                return false;
        return true;
    };
    if (hint >= 1 && hint < g.rows() && holds(hint))
        return hint;
    for (int r = 1; r < g.rows(); ++r)
        if (holds(r))
            return r;
    return 0;
}

void forgetDrawRow(DrawSide &side)
{
    side.rememberedDrawRow = 0;
    side.rememberedDraw.clear();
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
    const DrawCells cells = drawCells(clicked, r);
    side.rememberedDraw.assign(side.grids.size(), cells);
    markRow(clicked, r);
    for (size_t i = 1; i < side.grids.size(); ++i) {
        GridModel &follower = side.grids[i]->model;
        const int f = findDrawRow(follower, cells, r);
        if (f < 1)
            continue;
        follower.setRow(f);
        follower.scrollIntoView(f);
        markRow(follower, f);
    }
    if (side.grids.size() > 1)
        clicked.setCol(0);
}

void ActivateMaintenanceWindow(MaintenanceState &m)
{
    m.saturday.deleteButton.setEnabled(true);
}

} // namespace zq
