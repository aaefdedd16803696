/*
 * Adds a draw from an entry row on top of a game's history grids and manages the entry rows. For
 * an online row the date is first composed from the handed-over day, month and year parts.
 * ValidateAndAddDraw inserts the draw as row 1 of each grid of the side and saves them all through
 * saveDrawSide. Depending on the result it empties the entry rows, or removes the inserted rows
 * again and restores the remembered selection. TransferDrawToMaintenance only fills the online
 * row; the draw reaches the grids on the next "hinzufügen".
 */
#include "maintenance/core/DrawEntry.h"

#include "kernel/Host.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/online/DrawText.h"
#include "store/GridFile.h"
#include "store/HistoryLayout.h"

namespace zq {
namespace {

const QString dateSeparator = QStringLiteral(".");
// The year part is prefixed with this, so day "11", month "07", year "26" compose to "11.07.2026".
const QString century = QStringLiteral("20");
// Longest date part taken over: more cannot fit the date field anyway.
constexpr int partLength = MaintenanceEntryRow::dateLength;

void addDraw(MaintenanceState &m, Game game, EntryKind kind)
{
    DrawSide &side = m.side(game);
    MaintenanceEntryRow &row = side.entryRow(kind);
    if (kind == EntryKind::Online)
        ComposeOnlineDrawDate(row);
    for (HistoryGrid *h : side.grids) {
        GridModel &g = h->model;
        // Row 1 sits directly under the header, so each grid's newest draw is on top and every
        // older row moves down one.
        MSFlexGrid_InsertRow(g, 1, 1);
        g.setText(1, HistoryLayout::dateColumn, row.date.text());
        for (int k = 1; k <= HistoryLayout::numberCount; ++k)
            g.setText(1, HistoryLayout::numberColumn(k), row.numbers[size_t(k - 1)].text());
    }
    // The insert moved every row down, so a remembered row index would point at the wrong draw.
    forgetDrawRow(side);
}

} // namespace

QString EntryFieldText(const QString &text, int maxLength)
{
    // QString::left returns the whole string for a negative count; clamping to 0 makes a negative
    // maxLength give an empty text instead.
    return withoutControlChars(text).left(std::max(maxLength, 0));
}

void ValidateAndAddDraw(MaintenanceState &m, Game game, EntryKind kind)
{
    MaintenanceState::RunScope run(m);
    MaintenanceEntryRow &row = m.side(game).entryRow(kind);
    Host &host = m.host();
    // The date is checked only in a row that has a message for it; an empty missingDateMessage
    // turns the check off.
    if (!row.missingDateMessage.isEmpty() && row.date.text().isEmpty())
        host.message(row.missingDateMessage);
    for (int k = 0; k < 6; ++k)
        if (row.numbers[size_t(k)].text().isEmpty())
            host.message(row.missingNumberPattern.arg(k + 1));
    // Cancel returns before anything changes, leaving the entry row and the grids as they were.
    if (!host.question(QStringLiteral("Der Datensatz ist unvollständig!"),
                       QStringLiteral("Soll der Datensatz übernommen werden ? Wenn ja ,bestätigen Sie bitte mit OK")))
        return;
    // The game's files get the draw all together or not at all.
    DrawSide &side = m.side(game);
    const int rememberedRow = side.rememberedDrawRow;
    // The selection is copied here because addDraw clears it; it is restored only if the insert is
    // undone.
    const std::vector<DrawCells> rememberedDraw = side.rememberedDraw;
    if (game == Game::Saturday)
        AddSaturdayDraw(m, kind);
    else
        AddWednesdayDraw(m, kind);
    DrawChange change{DrawChange::Kind::Add, {}};
    for (const HistoryGrid *h : side.grids)
        change.draws.push_back(drawCells(h->model, 1));
    const GridSave save = saveDrawSide(m, side, change);
    // The rows are emptied when the draw was written or left pending, and also when an earlier
    // change already wrote it (heldAlready).
    if (save.status != ChangeStatus::NothingChanged || save.heldAlready) {
        // Written, left to the journal, which finishes it, or written by an
        // earlier change that this press finished.
        ClearEntryRows(m, game);
    } else if (!save.gridsReadAgain) {
        // The draw goes from the grids again and waits in its row for another try.
        for (HistoryGrid *h : side.grids)
            h->model.removeRow(1);
        side.rememberedDrawRow = rememberedRow;
        side.rememberedDraw = rememberedDraw;
    }
    if (!save.message.isEmpty())
        host.message(save.message);
}

void AddSaturdayDraw(MaintenanceState &m, EntryKind kind)
{
    addDraw(m, Game::Saturday, kind);
}

void AddWednesdayDraw(MaintenanceState &m, EntryKind kind)
{
    addDraw(m, Game::Wednesday, kind);
}

void ComposeOnlineDrawDate(MaintenanceEntryRow &row)
{
    const OnlineDateParts &p = row.onlineDate;
    const QString date = p.day + dateSeparator + p.month + dateSeparator + century + p.year;
    // With all three parts empty the composition is "..20"; that case leaves the date field empty
    // rather than showing separators.
    row.date.setText(date == dateSeparator + dateSeparator + century
                         ? QString()
                         : EntryFieldText(date, MaintenanceEntryRow::dateLength));
}

void ClearEntryRows(MaintenanceState &m, Game game)
{
    DrawSide &side = m.side(game);
    for (MaintenanceEntryRow *row : {&side.online, &side.manual}) {
        row->date.setText(QString());
        for (Field &f : row->numbers)
            f.setText(QString());
    }
}

void TransferDrawToMaintenance(MaintenanceState &m, Game game, const HandedOverDraw &draw)
{
    MaintenanceEntryRow &row = m.side(game).online;
    for (size_t k = 0; k < 6; ++k)
        row.numbers[k].setText(EntryFieldText(draw.numbers[k], MaintenanceEntryRow::numberLength));
    // The date parts are hidden; the date field composed from them keeps its length.
    row.onlineDate.day = EntryFieldText(draw.date.day, partLength);
    row.onlineDate.month = EntryFieldText(draw.date.month, partLength);
    row.onlineDate.year = EntryFieldText(draw.date.year, partLength);
    m.host().message(game == Game::Saturday
                         ? QStringLiteral(" Die Samstagslottozahlen 6 aus 49  wurden übernommen")
                         : QStringLiteral(" Die Mittwochslottozahlen 6 aus 49  wurden übernommen"));
}

} // namespace zq
