/*
 * Reads, saves and selects draws in the maintenance history grids. A read cuts each grid to its
 * header, stamps its file, reads it and writes the header again. A save first settles any change
 * of the Saturday files left standing. It then builds bytes for every grid of the side and writes
 * them together, reporting the outcome as a GridSave that callers act on. Cell edits are kept per
 * grid as corrections, so a reload forced by a save can put them back where their draw still
 * stands. Selecting a row remembers its cells and marks the same draw in the side's other grids.
 */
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
    // The grey header runs through the Treffer column only in a grid that shows it, else through
    // the last number column.
    const int last = h.hitHeader ? HistoryLayout::trefferColumn : HistoryLayout::lastNumberColumn();
    for (int c = 0; c <= last; ++c)
        g.setBack(0, c, headerBack);
}

// Reads one grid's file into the grid cut to its header row. A missing or
// empty file leaves the header row alone; anything else that is not a grid
// file marks the grid unreadable.
void readHistoryGrid(MaintenanceState &m, HistoryGrid &h)
{
    // Cutting to the header first means a missing or empty file leaves just the header row, with
    // no rows left from an earlier read.
    h.model.setRows(1);
    // Taken before the read: a change during it makes the stamp stale too.
    h.stamp = FileStamp::of(m.dataPath(h.fileName));
    const ReadResult read = FlexGrid_Read(m.dataPath(h.fileName), h.model);
    // An unreadable grid is cleared and flagged; saveGrids refuses to write a flagged grid, so its
    // file is not overwritten by an empty table.
    h.unreadable = read == ReadStatus::Unreadable;
    // Corrections named rows of the previous read; callers that want them back copy them before
    // the read.
    h.corrections.clear();
    if (h.unreadable) {
        h.model.clear();
        m.host().message(QStringLiteral("Die Datei %1 kann nicht gelesen werden. %2\n"
                                        "Änderungen an dieser Datenbank werden erst gespeichert, "
                                        "wenn die Datei wieder gelesen werden kann.")
                             .arg(quoted(QString::fromUtf8(h.fileName)), read.reason));
    }
    // The header is written after the read or the clear, so even an unreadable grid shows its
    // column titles.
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
    // Row indexes from the previous read are meaningless after the grids are reloaded, so both
    // sides drop their selection.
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
    // Columns past the last number are named by their 1-based position: column 8 becomes "Spalte
    // 9".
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
    // The corrections are copied before readAllGrids, because each grid's read clears them.
    for (HistoryGrid *h : m.loadOrder())
        if (!h->corrections.empty())
            kept.emplace_back(h, h->corrections);
    readAllGrids(m);
    QStringList again, lost;
    for (auto &[h, corrections] : kept) {
        for (DrawCorrection &c : corrections) {
            GridModel &g = h->model;
            // Hint 0 searches from the top for the draw as it was read; a match means the file
            // still holds it uncorrected, so the correction goes back on and stays pending.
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
    // Empty parts add no blank line: ("A", "") gives "A", ("A", "B") gives "A\nB".
    return second.isEmpty() ? first : first + u'\n' + second;
}

// No file of the change was written: one of them could not be, for error.
GridSave notWritten(const MaintenanceState &m, const SaveError &error, const QString &fileName,
                    const QStringList &names, const QString &before = {})
{
    // gridsReadAgain is false: nothing was read again, so callers may restore the grids
    // themselves.
    return {ChangeStatus::NothingChanged, false,
            joined(before, QStringLiteral("Fehler beim Speichern!\n")
                               + writeFailureText(m.folder(), error, fileName, names, unchangedText(names)))};
}

// "Die Ziehung vom ..." and the files: what a press wrote, after a change
// of the Saturday files left standing was dropped first.
QString changeWritten(const DrawChange &change, const QStringList &names)
{
    const QString files = quotedNames(names);
    switch (change.kind) {
    case DrawChange::Kind::Add:
        return QStringLiteral("Danach wurde die Ziehung vom %1 in %2 geschrieben.").arg(change.date(), files);
    case DrawChange::Kind::Delete:
        return QStringLiteral("Danach wurde die Ziehung vom %1 aus %2 gelöscht.").arg(change.date(), files);
    case DrawChange::Kind::Cells:
        break;
    }
    // Kind::Cells, and any other, falls through to this text about the tables.
    return QStringLiteral("Danach wurden die Tabellen in %1 geschrieben.").arg(files);
}

// "2, 9, 13, 21, 30, 44"
QString numbersText(const DrawCells &draw)
{
    QStringList numbers;
    for (int k = 1; k <= HistoryLayout::numberCount; ++k)
        numbers << draw[size_t(HistoryLayout::numberColumn(k))];
    return numbers.join(QStringLiteral(", "));
}

// What comes next for a press that wrote nothing because an earlier change
// it finished replaced the files: told from the grids, read again.
struct NextPress {
    QString text;
    bool heldAlready = false;  // the files hold the change already
};

// An add: written when every file holds the draw; never again where a file
// holds it or another draw of its date.
NextPress addAfterFinish(const std::vector<HistoryGrid *> &grids, const DrawChange &change)
{
    QStringList holding, lacking;
    // Other draws of its date: their numbers and the files that hold them.
    std::vector<std::pair<QString, QStringList>> others;
    for (size_t i = 0; i < grids.size(); ++i) {
        const GridModel &g = grids[i]->model;
        const QString name = QString::fromUtf8(grids[i]->fileName);
        // A file holding the exact draw counts as holding it and is not searched for other draws
        // of its date.
        if (findDrawRow(g, change.draws[i], 0) > 0) {
            holding << name;
            continue;
        }
        bool dated = false;
        for (int r = 1; r < g.rows(); ++r) {
            if (g.textRef(r, HistoryLayout::dateColumn) != change.date())
                continue;
            dated = true;
            const QString numbers = numbersText(drawCells(g, r));
            const auto other = std::find_if(others.begin(), others.end(),
                                            [&numbers](const auto &o) { return o.first == numbers; });
            // The same numbers found in several files become one entry naming all of them.
            if (other == others.end())
                others.push_back({numbers, {name}});
            else if (!other->second.contains(name))
                other->second << name;
        }
        if (!dated)
            lacking << name;
    }
    // heldAlready is set only when every file holds the exact draw, so the entry row is emptied
    // only then.
    if (others.empty() && lacking.isEmpty())
        return {QStringLiteral("Die Ziehung vom %1 steht jetzt in %2: Die abgeschlossene Änderung hat sie geschrieben. "
                               "Ihre Eingabezeile wurde geleert.")
                    .arg(change.date(), quotedNames(holding)),
                true};
    // No file has any draw of that date: the next press can add it without making a duplicate.
    if (holding.isEmpty() && others.empty())
        return {QStringLiteral("Die Ziehung vom %1 wartet in ihrer Eingabezeile; der nächste Klick auf \"hinzufügen\" "
                               "schreibt sie.")
                    .arg(change.date())};
    // A file holds it or another draw of its date: a next press would put
    // a second one there.
    QStringList text;
    if (!holding.isEmpty())
        text << QStringLiteral("Die Ziehung vom %1 mit den Zahlen %2 steht schon in %3.")
                    .arg(change.date(), numbersText(change.draws.front()), quotedNames(holding));
    for (const auto &[numbers, files] : others)
        text << QStringLiteral("In %1 steht die Ziehung vom %2 mit den Zahlen %3.")
                    .arg(quotedNames(files), change.date(), numbers);
    if (!lacking.isEmpty())
        text << QStringLiteral("In %1 steht keine Ziehung vom %2.").arg(quotedNames(lacking), change.date());
    text << QStringLiteral("Die eingegebene Ziehung wartet in ihrer Eingabezeile.");
    return {text.join(u' ')};
}

// A delete: done when no file holds the draw any more.
NextPress deleteAfterFinish(const std::vector<HistoryGrid *> &grids, const DrawChange &change)
{
    QStringList holding, names;
    for (size_t i = 0; i < grids.size(); ++i) {
        names << QString::fromUtf8(grids[i]->fileName);
        // The index check keeps a change with fewer draws than grids from being read past its end.
        if (i < change.draws.size() && findDrawRow(grids[i]->model, change.draws[i], 0) > 0)
            holding << names.back();
    }
    if (holding.isEmpty())
        return {QStringLiteral("Die Ziehung vom %1 steht in keiner der Dateien %2 mehr: Die abgeschlossene Änderung hat "
                               "sie gelöscht.")
                    .arg(change.date(), quotedNames(names)),
                true};
    return {QStringLiteral("Die Ziehung vom %1 steht noch in %2. Wählen Sie sie noch einmal aus, um sie zu löschen.")
                .arg(change.date(), quotedNames(holding))};
}

NextPress afterFinish(const std::vector<HistoryGrid *> &grids, const DrawChange &change)
{
    switch (change.kind) {
    case DrawChange::Kind::Add:
        return addAfterFinish(grids, change);
    case DrawChange::Kind::Delete:
        return deleteAfterFinish(grids, change);
    case DrawChange::Kind::Cells:
        break;
    }
    return {QStringLiteral("Speichern Sie noch einmal, um die Tabellen zu schreiben.")};
}

GridSave saveGrids(MaintenanceState &m, const std::vector<HistoryGrid *> &grids, const DrawChange &change)
{
    const QStringList names = fileNames(grids);
    // What an earlier change of the Saturday files left is settled first:
    // finished, it may have made a file readable again.
    QString settled;
    // The settling runs only when a grid of this save is a Saturday file; a Wednesday save skips
    // it.
    if (std::any_of(names.begin(), names.end(), isSaturdayFile)) {
        const PairState pair = settleSaturdayChange(m.folder(), SettleAt::Press);
        // The grids show the files as they are now before the box speaks of them.
        const QString corrections = pair.replacedFiles() ? readAllGridsKeepingCorrections(m) : QString();
        if (pair.blocks())
            return {ChangeStatus::NothingChanged, pair.replacedFiles(),
                    QStringLiteral("Fehler beim Speichern!\n") + pair.said() + corrections};
        if (pair.replacedFiles()) {
            // Finished: this press writes nothing; the files as they are now
            // say whether they hold its change already.
            const NextPress next = afterFinish(grids, change);
            // Finishing the earlier change replaced the files, so writing these grids now would
            // drop it; this press writes nothing.
            return {ChangeStatus::NothingChanged, true,
                    pair.said() + QStringLiteral(" Mit diesem Klick wurde nichts gespeichert. ") + next.text + corrections,
                    next.heldAlready};
        }
        settled = pair.said();
    }
    std::vector<HistoryFileChange> changes;
    for (const HistoryGrid *h : grids) {
        const QString name = QString::fromUtf8(h->fileName);
        if (h->unreadable)
            return {ChangeStatus::NothingChanged, false,
                    joined(settled, QStringLiteral("Fehler beim Speichern!\nDie Datei %1 konnte nicht gelesen werden und "
                                                   "wird nicht überschrieben.\n%2")
                                        .arg(quoted(name), unchangedText(names)))};
        QByteArray bytes;
        if (const auto refusal = gridFileBytesForSave(h->model, bytes))
            return notWritten(m, *refusal, name, names, settled);
        // Each file goes with the stamp from its last read or write, which the writer can compare
        // against.
        changes.push_back({name, std::move(bytes), h->stamp});
    }
    const HistoryWrite w = writeHistoryFiles(m.folder(), changes);
    using Refusal = HistoryWrite::Refusal;
    switch (w.status) {
    case ChangeStatus::Written:
        for (HistoryGrid *h : grids) {
            // New stamps and cleared corrections after a write make the files just written the
            // base for the next save.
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
        // A standing journal blocks the write; the grids are not read again and keep the change.
        return {ChangeStatus::NothingChanged, false,
                joined(settled, QStringLiteral("Fehler beim Speichern!\n%1\n%2")
                                    .arg(journalStandsText(), unchangedText(names)))};
    case Refusal::FileChanged: {
        // The grids are read again so the outside change shows, with the user's corrections put
        // back where possible.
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
    // Failed and None both end here with the writer's error and the file it names.
    return notWritten(m, w.error, w.fileName, names, settled);
}

void markRow(GridModel &g, int r)
{
    // The mark covers the date and number columns only, not the Treffer column.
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
    if (const QString settled = settleSaturdayChange(m.folder(), SettleAt::Opening).text; !settled.isEmpty())
        m.host().message(settled);
    for (HistoryGrid *h : m.loadOrder()) {
        // Each grid is cut to its header with the full column count before the first read.
        h->model.setRows(1);
        h->model.setCols(HistoryLayout::columnCount);
    }
    LoadHistoryDatabases(m);
}

void LoadHistoryDatabases(MaintenanceState &m)
{
    if (m.busy()) {
        // While an operation runs, the reload is deferred rather than replacing grids in use.
        m.reloadWhenIdle();
        return;
    }
    readAllGrids(m);
}

GridSave saveDrawSide(MaintenanceState &m, DrawSide &side, const DrawChange &change)
{
    return saveGrids(m, side.grids, change);
}

bool SaveSaturdayGrids(MaintenanceState &m)
{
    // An empty change is passed, so a message after settling uses the text about the tables.
    const GridSave save = saveDrawSide(m, m.saturday, {});
    if (!save.message.isEmpty())
        m.host().message(save.message);
    // Only Written counts as success; Pending and NothingChanged return false.
    return save.status == ChangeStatus::Written;
}

DrawCells drawCells(const GridModel &g, int row)
{
    DrawCells cells;
    // The draw is the first cells.size() columns from column 0, the date, onward; later columns
    // are not compared.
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
    // The hint wins when it holds the cells: hint 5 matching returns 5 even if row 2 matches too;
    // otherwise the topmost match, and 0 when none, as the header row is never searched.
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
    // Every grid starts with the clicked grid's cells, and each follower is searched with the
    // clicked row as hint.
    side.rememberedDraw.assign(side.grids.size(), cells);
    markRow(clicked, r);
    for (size_t i = 1; i < side.grids.size(); ++i) {
        GridModel &follower = side.grids[i]->model;
        const int f = findDrawRow(follower, cells, r);
        // A follower without the draw keeps its current row and gets no mark.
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
    // The header is not tracked as a correction, since the file's header is not taken from this
    // text.
    if (row == 0) {
        // The header is written anew at every read.
        g.setText(row, col, text);
        return;
    }
    // A correction is found by the row as shown now, so repeated edits of one draw land in one
    // entry.
    const DrawCells shown = drawCells(g, row);
    auto c = std::find_if(h.corrections.begin(), h.corrections.end(),
                          [&](const DrawCorrection &k) { return k.shown() == shown; });
    if (c == h.corrections.end()) {
        h.corrections.push_back({shown, {}});
        c = std::prev(h.corrections.end());
    }
    const auto cell = c->cells.find(col);
    // The first edit of a cell records its current text as read; later edits keep that first text.
    // Read "4", set "18", then "4" again: the cell's entry goes, and an empty correction is
    // removed.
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
    // Only the Saturday side's delete button is enabled here; the Wednesday side's is left as it
    // is.
    m.saturday.deleteButton.setEnabled(true);
}

} // namespace zq
