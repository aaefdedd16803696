#include "maintenance/core/HistoryGrids.h"

#include "kernel/Host.h"
#include "maintenance/core/MaintenanceState.h"
#include "maintenance/core/files/HistoryFiles.h"
#include "store/GridFile.h"
#include "store/HistoryLayout.h"

#include <QStringList>

#include <algorithm>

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
    h.corrections.clear();
    if (h.unreadable) {
        h.model.clear();
        m.host().message(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. %2\n"
                                        "Änderungen an dieser Datenbank werden erst gespeichert, "
                                        "wenn die Datei wieder gelesen werden kann.")
                             .arg(QString::fromUtf8(h.fileName), read.reason));
    }
    writeHeader(h);
}

QStringList fileNames(const std::vector<HistoryGrid *> &grids)
{
    QStringList names;
    for (const HistoryGrid *h : grids)
        names << QString::fromUtf8(h->fileName);
    return names;
}

void readAllGrids(MaintenanceState &m)
{
    forgetDrawRow(m.saturday);
    forgetDrawRow(m.wednesday);
    for (HistoryGrid *h : m.loadOrder())
        readHistoryGrid(m, *h);
}

QString columnName(int column)
{
    if (column == HistoryLayout::dateColumn)
        return QStringLiteral("Datum");
    if (column <= HistoryLayout::lastNumberColumn())
        return HistoryLayout::numberHeader(column - HistoryLayout::dateColumn);
    return QStringLiteral("Spalte %1").arg(column + 1);
}

// "Ziehung vom 11.07.2026, Z-2: "18" statt "4""
QStringList correctionTexts(const DrawCorrection &c)
{
    QStringList out;
    for (const auto &[column, cell] : c.cells)
        out << QStringLiteral("Ziehung vom %1, %2: \"%3\" statt \"%4\"")
                   .arg(c.read[HistoryLayout::dateColumn], columnName(column), cell.corrected, cell.read);
    return out;
}

// Reads the grids again after a save that wrote not all of them, and puts
// every correction not yet written back where its draw stands. Answers what
// became of the corrections, for the box.
QString readAllGridsKeepingCorrections(MaintenanceState &m)
{
    std::vector<std::pair<HistoryGrid *, std::vector<DrawCorrection>>> kept;
    for (HistoryGrid *h : m.loadOrder())
        if (!h->corrections.empty())
            kept.emplace_back(h, h->corrections);
    readAllGrids(m);
    QStringList again, lost;
    for (auto &[h, corrections] : kept) {
        for (DrawCorrection &c : corrections) {
            GridModel &g = h->model;
            if (const int r = findDrawRow(g, c.read, 0); r > 0) {
                for (const auto &[column, cell] : c.cells)
                    if (column < g.cols())
                        g.setText(r, column, cell.corrected);
                again << correctionTexts(c);
                h->corrections.push_back(std::move(c));
            } else if (findDrawRow(g, c.shown(), 0) < 1) {
                // Neither as read nor as corrected: the draw is gone.
                lost << correctionTexts(c);
            }
        }
    }
    QString out;
    if (!again.isEmpty())
        out += QStringLiteral("\nDiese Korrekturen bleiben in der Tabelle und werden mit dem nächsten Speichern "
                              "geschrieben: %1.")
                   .arg(again.join(QStringLiteral("; ")));
    if (!lost.isEmpty())
        out += QStringLiteral("\nDiese Korrekturen wurden nicht gespeichert und sind verworfen, weil ihre Ziehung "
                              "nicht mehr in der Datei steht: %1.")
                   .arg(lost.join(QStringLiteral("; ")));
    return out;
}

QString joined(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + u'\n' + second;
}

// No file of the change was written: one of them could not be, for error.
GridSave notWritten(const SaveError &error, const QString &fileName, const QStringList &names,
                    const QString &before = {})
{
    return {ChangeStatus::NothingChanged, false,
            joined(before, QStringLiteral("Fehler beim Speichern!\n%1\n%2")
                               .arg(saveFailureText(error, fileName), unchangedText(names)))};
}

// "Die Ziehung vom ..." and the files: what a press wrote, after a change
// of the Saturday files left standing was dropped first.
QString changeWritten(const DrawChange &change, const QStringList &names)
{
    const QString files = quotedNames(names);
    switch (change.kind) {
    case DrawChange::Kind::Add:
        return QStringLiteral("Danach wurde die Ziehung vom %1 in %2 geschrieben.").arg(change.date, files);
    case DrawChange::Kind::Delete:
        return QStringLiteral("Danach wurde die Ziehung vom %1 aus %2 gelöscht.").arg(change.date, files);
    case DrawChange::Kind::Cells:
        break;
    }
    return QStringLiteral("Danach wurden die Tabellen in %1 geschrieben.").arg(files);
}

// How the user makes the press again once the grids were read anew.
QString changeAgain(const DrawChange &change)
{
    switch (change.kind) {
    case DrawChange::Kind::Add:
        return QStringLiteral("Die Ziehung vom %1 wartet in ihrer Eingabezeile; der nächste Klick auf \"hinzufügen\" "
                              "schreibt sie.")
            .arg(change.date);
    case DrawChange::Kind::Delete:
        return QStringLiteral("Wählen Sie die Ziehung vom %1 noch einmal aus, um sie zu löschen.").arg(change.date);
    case DrawChange::Kind::Cells:
        break;
    }
    return QStringLiteral("Speichern Sie noch einmal, um die Tabellen zu schreiben.");
}

GridSave saveGrids(MaintenanceState &m, const std::vector<HistoryGrid *> &grids, const DrawChange &change)
{
    const QStringList names = fileNames(grids);
    std::vector<HistoryFileChange> changes;
    for (const HistoryGrid *h : grids) {
        const QString name = QString::fromUtf8(h->fileName);
        if (h->unreadable)
            return {ChangeStatus::NothingChanged, false,
                    QStringLiteral("Fehler beim Speichern!\nDie Datei %1 konnte nicht gelesen werden und wird nicht "
                                   "überschrieben.\n%2")
                        .arg(quoted(name), unchangedText(names))};
        QByteArray bytes;
        if (const auto refusal = gridFileBytesForSave(h->model, bytes))
            return notWritten(*refusal, name, names);
        changes.push_back({name, std::move(bytes), h->stamp});
    }
    // A change of the Saturday files left standing is settled first.
    QString settled;
    if (std::any_of(names.begin(), names.end(), isSaturdayFile)) {
        const PairState pair = settleSaturdayChange(m.folder());
        if (pair.stands() && pair.replacedFiles()) {
            // Renamed in part now: the box tells what the folder holds, and
            // the grids show it.
            const QString corrections = readAllGridsKeepingCorrections(m);
            return {ChangeStatus::NothingChanged, true,
                    QStringLiteral("Fehler beim Speichern!\n%1\nDie Datenbanken wurden neu geladen und zeigen die "
                                   "Dateien, wie sie jetzt sind.")
                            .arg(pair.text)
                        + corrections};
        }
        if (pair.stands())
            return {ChangeStatus::NothingChanged, false,
                    QStringLiteral("Fehler beim Speichern!\n%1\n%2").arg(pair.text, unchangedText(names))};
        if (pair.replacedFiles()) {
            // The files are no longer what the grids show: this press writes
            // nothing, and the grids show the files from now on.
            const QString corrections = readAllGridsKeepingCorrections(m);
            return {ChangeStatus::NothingChanged, true,
                    QStringLiteral("%1\nMit diesem Klick wurde nichts gespeichert; die Datenbanken wurden neu geladen "
                                   "und zeigen die Dateien, wie sie jetzt sind. %2")
                            .arg(pair.text, changeAgain(change))
                        + corrections};
        }
        settled = pair.text;
    }
    const HistoryWrite w = writeHistoryFiles(m.folder(), changes);
    using Refusal = HistoryWrite::Refusal;
    switch (w.status) {
    case ChangeStatus::Written:
        for (HistoryGrid *h : grids) {
            h->stamp = FileStamp::of(m.dataPath(h->fileName));
            h->corrections.clear();
        }
        return {ChangeStatus::Written, false,
                settled.isEmpty() ? QString() : joined(settled, changeWritten(change, names))};
    case ChangeStatus::Pending:
        return {ChangeStatus::Pending, true,
                joined(settled, QStringLiteral("Fehler beim Speichern!\n") + pairPendingText(m.folder(), w))
                    + readAllGridsKeepingCorrections(m)};
    case ChangeStatus::NothingChanged:
        break;
    }
    switch (w.refusal) {
    case Refusal::JournalStands:
        return {ChangeStatus::NothingChanged, false,
                joined(settled, QStringLiteral("Fehler beim Speichern!\n%1\n%2")
                                    .arg(journalStandsText(), unchangedText(names)))};
    case Refusal::FileChanged: {
        const QString corrections = readAllGridsKeepingCorrections(m);
        return {ChangeStatus::NothingChanged, true,
                joined(settled,
                       QStringLiteral("Die Datei %1 wurde geändert, seit \"Datenbankpflege\" sie gelesen hat. Es "
                                      "wurde nichts gespeichert, damit diese Änderung nicht verloren geht: %2 Die "
                                      "Datenbanken wurden neu geladen.")
                           .arg(quoted(w.fileName), unchangedText(names)))
                    + corrections};
    }
    case Refusal::Failed:
    case Refusal::None:
        break;
    }
    return notWritten(w.error, w.fileName, names, settled);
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
    if (const QString settled = settleSaturdayChange(m.folder()).text; !settled.isEmpty())
        m.host().message(settled);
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

GridSave saveDrawSide(MaintenanceState &m, DrawSide &side, const DrawChange &change)
{
    return saveGrids(m, side.grids, change);
}

namespace {

// The save's message, if any; true when everything was written.
bool tellSave(MaintenanceState &m, const GridSave &save)
{
    if (!save.message.isEmpty())
        m.host().message(save.message);
    return save.status == ChangeStatus::Written;
}

} // namespace

bool SaveHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    return tellSave(m, saveGrids(m, {&h}, {}));
}

bool SaveSaturdayGrids(MaintenanceState &m)
{
    return tellSave(m, saveDrawSide(m, m.saturday, {}));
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

void correctCell(HistoryGrid &h, int row, int col, const QString &text)
{
    GridModel &g = h.model;
    if (row < 0 || row >= g.rows() || col < 0 || col >= g.cols())
        return;
    if (row == 0) {
        // The header is written anew at every read.
        g.setText(row, col, text);
        return;
    }
    const DrawCells shown = drawCells(g, row);
    auto c = std::find_if(h.corrections.begin(), h.corrections.end(),
                          [&](const DrawCorrection &k) { return k.shown() == shown; });
    if (c == h.corrections.end()) {
        h.corrections.push_back({shown, {}});
        c = std::prev(h.corrections.end());
    }
    const auto cell = c->cells.find(col);
    const QString read = cell == c->cells.end() ? g.text(row, col) : cell->second.read;
    if (text == read)
        c->cells.erase(col);
    else
        c->cells[col] = {read, text};
    if (c->cells.empty())
        h.corrections.erase(c);
    g.setText(row, col, text);
}

void ActivateMaintenanceWindow(MaintenanceState &m)
{
    m.saturday.deleteButton.setEnabled(true);
}

} // namespace zq
