#include "maintenance/core/HistoryGrids.h"

#include "kernel/Host.h"
#include "maintenance/core/MaintenanceState.h"
#include "maintenance/core/files/HistoryFiles.h"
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
    // Taken before the read: a change during it makes the stamp stale too.
    h.stamp = FileStamp::of(m.dataPath(h.fileName));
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

void readAllGrids(MaintenanceState &m)
{
    forgetDrawRow(m.saturday);
    forgetDrawRow(m.wednesday);
    for (HistoryGrid *h : m.loadOrder())
        readHistoryGrid(m, *h);
}

// No file of the change was written: one of them could not be, for error.
GridSave notWritten(const SaveError &error, const QString &fileName, const std::vector<HistoryGrid *> &grids)
{
    return {GridSave::Result::NotSaved,
            saveErrorMessage(error)
                + QStringLiteral("\nDie Datei \"%1\" konnte nicht geschrieben werden.\n%2")
                      .arg(fileName, unchangedText(grids))};
}

// Writes the grids' files, through the journal when there is one.
GridSave writeGrids(MaintenanceState &m, const std::vector<HistoryGrid *> &grids, const char *journal)
{
    using Result = GridSave::Result;
    std::vector<FileChange> changes;
    for (HistoryGrid *h : grids) {
        QByteArray bytes;
        if (const auto refusal = gridFileBytesForSave(h->model, bytes))
            return notWritten(*refusal, QString::fromUtf8(h->fileName), grids);
        changes.push_back({QString::fromUtf8(h->fileName), std::move(bytes)});
    }
    if (!journal) {
        for (size_t i = 0; i < grids.size(); ++i)
            if (const auto error = saveFileBytes(m.dataPath(grids[i]->fileName), changes[i].bytes))
                return notWritten(*error, QString::fromUtf8(grids[i]->fileName), grids);
        return {};
    }
    const JournalWrite w = writeFilesTogether(m.folder(), QString::fromUtf8(journal), changes, m.pairChangeHook);
    switch (w.status) {
    case JournalWrite::Status::Written:
        return {};
    case JournalWrite::Status::NothingChanged:
        return notWritten(w.error, w.fileName, grids);
    case JournalWrite::Status::Pending:
        readAllGrids(m);
        return {Result::Partly, pairPendingText(w)};
    case JournalWrite::Status::Stopped:
        break;
    }
    return {Result::Interrupted, {}};
}

GridSave saveGrids(MaintenanceState &m, const std::vector<HistoryGrid *> &grids, const char *journal)
{
    using Result = GridSave::Result;
    for (const HistoryGrid *h : grids) {
        if (h->unreadable)
            return {Result::NotSaved, QStringLiteral("Fehler beim Speichern!\nDie Datei %1 konnte nicht gelesen "
                                                     "werden und wird nicht überschrieben.\n%2")
                                          .arg(quoted(h), unchangedText(grids))};
    }
    for (const HistoryGrid *h : grids) {
        if (FileStamp::of(m.dataPath(h->fileName)) != h->stamp) {
            readAllGrids(m);
            return {Result::Changed,
                    QStringLiteral("Die Datei %1 wurde geändert, seit \"Datenbankpflege\" sie gelesen hat. Es "
                                   "wurde nichts gespeichert, damit diese Änderung nicht verloren geht: %2 Die "
                                   "Datenbanken wurden neu geladen.")
                        .arg(quoted(h), unchangedText(grids))};
        }
    }
    GridSave out = writeGrids(m, grids, journal);
    if (out.result == Result::Saved)
        for (HistoryGrid *h : grids)
            h->stamp = FileStamp::of(m.dataPath(h->fileName));
    return out;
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
    // A change of the Saturday files that a hard end cut short is finished
    // before they are read.
    if (const QString finished = finishSaturdayChange(m.folder()); !finished.isEmpty())
        m.host().message(finished);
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
    readAllGrids(m);
}

GridSave saveDrawSide(MaintenanceState &m, DrawSide &side)
{
    return saveGrids(m, side.grids, side.journal);
}

namespace {

// The save's message, if any; true when everything was written.
bool tellSave(MaintenanceState &m, const GridSave &save)
{
    if (!save.message.isEmpty())
        m.host().message(save.message);
    return save.result == GridSave::Result::Saved;
}

} // namespace

bool SaveHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    return tellSave(m, saveGrids(m, {&h}, nullptr));
}

bool SaveSaturdayGrids(MaintenanceState &m)
{
    return tellSave(m, saveDrawSide(m, m.saturday));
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
