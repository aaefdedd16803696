/*
 * Builds the maintenance state: the three grids with their files and captions, the two sides that
 * share them, and the entry rows with their missing-field messages. RunScope counts running
 * operations in busy_. When that count returns to zero and a reload was asked for, queueReload
 * posts one LoadHistoryDatabases call to the event loop, and that call runs only if the reload is
 * still pending and no operation is running.
 */
#include "maintenance/core/MaintenanceState.h"

#include "kernel/Host.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/files/HistoryFiles.h"

#include <QDir>

namespace zq {
namespace {

constexpr std::int32_t onlineDateBack = 0xFFC0C0;

} // namespace

DrawCells DrawCorrection::shown() const
{
    // Starts from the cells as read and overlays each corrected cell. A column outside 0..6 is
    // skipped, so a stray map key cannot write past the seven-cell array.
    DrawCells out = read;
    for (const auto &[column, cell] : cells)
        if (column >= 0 && column < int(out.size()))
            out[size_t(column)] = cell.corrected;
    return out;
}

HistoryGrid::HistoryGrid(const char *file, const char *title, bool hits)
    : fileName(file), caption(title), hitHeader(hits), model(1, 8)
{
}

MaintenanceEntryRow::MaintenanceEntryRow(EntryKind k, const char *missingDate, const char *missingNumber)
    : addButton(QStringLiteral("hinzufügen")),
      missingDateMessage(QString::fromUtf8(missingDate)),
      missingNumberPattern(QString::fromUtf8(missingNumber))
{
    if (k == EntryKind::Online)
        date.setBack(onlineDateBack);
}

DrawSide::DrawSide(std::vector<HistoryGrid *> historyGrids, const char *deleteCaption, const char *manualMissingDate,
                   const char *manualMissingNumber)
    : grids(std::move(historyGrids)),
      online(EntryKind::Online, "", "Es fehlt die %1.Zahl !"),
      manual(EntryKind::Manual, manualMissingDate, manualMissingNumber),
      deleteButton(QString::fromUtf8(deleteCaption))
{
}

MaintenanceState::MaintenanceState(Host &host, QString folder)
    : saturday2000Grid(saturday2000File, "Samstagslotto ab 2000 ", false),
      saturday1955Grid(saturday1955File, " Samstagslotto ab 1955 ", false),
      wednesdayGrid(wednesdayFile, " Mittwochslotto ab  2000 ", true),
      saturday({&saturday2000Grid, &saturday1955Grid}, "Datensatz  löschen",
               "Es fehlt das Datum !", "Es fehlt die %1.Zahl !"),
      wednesday({&wednesdayGrid}, "Datensatz löschen", " Es fehlt das Datum",
                " Es fehlt die %1.Zahl"),
      host_(host),
      folder_(std::move(folder))
{
    // The Saturday delete waits for the window's first activation.
    saturday.deleteButton.setEnabled(false);
}

MaintenanceState::RunScope::RunScope(MaintenanceState &m, bool hourglass) : m_(m), hourglass_(hourglass)
{
    ++m_.busy_;
    if (hourglass_)
        m_.host().holdHourglass();
}

MaintenanceState::RunScope::~RunScope()
{
    if (hourglass_)
        m_.host().releaseHourglass();
    // The count drops first, so only the outermost scope's end queues the reload; a nested scope
    // leaves it to the outer one.
    if (--m_.busy_ == 0 && m_.reloadPending_)
        m_.queueReload();
}

void MaintenanceState::queueReload()
{
    // Queued rather than called, so the reload runs after the current event and never inside the
    // scope that asked for it.
    QMetaObject::invokeMethod(
        &reloadQueue_,
        [this] {
            // Done already by an earlier queued call, or an operation runs
            // again: its scope queues the reload when it ends.
            if (!reloadPending_ || busy())
                return;
            reloadPending_ = false;
            LoadHistoryDatabases(*this);
        },
        Qt::QueuedConnection);
}

QString MaintenanceState::dataPath(const char *fileName) const
{
    return QDir(folder_).filePath(QString::fromUtf8(fileName));
}

} // namespace zq
