/*
 * Loads a window's history, board and container grids from their files and saves the container.
 * Each load runs under a RunScope, resolves its file through the window's data path, widens the
 * grid, reads it, then sets widths and header texts. A per-file fault string remembers that a read
 * failed, so the failure is reported only once, and a save is refused while the container's fault
 * is set. After a good save, every peer window sharing the container file reloads it. The count
 * functions share the window's single record count field.
 */
#include "analysis/databases/WindowDatabases.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "analysis/databases/ContainerRecords.h"
#include "store/GridFile.h"
#include "store/HistoryLayout.h"
#include "store/TextNumber.h"

#include <algorithm>
#include <array>

namespace zq {
namespace {


// Boards and containers get every column their operations address.
void shapeRecordGrid(const WindowProfile &p, GridModel &g, int columns)
{
    // Columns are only added, so a grid already wider than columns keeps its extra columns; row 0
    // stays the fixed header row and the statistics columns stay fixed on the left.
    if (g.cols() < columns)
        g.setCols(columns);
    g.setFixedRows(1);
    g.setFixedCols(p.record.statCount);
}

void setRecordWidths(const WindowProfile &p, GridModel &g)
{
    // A width of 0 or less leaves that column's current width alone.
    for (int c = 0; c < g.cols(); ++c)
        if (const int width = p.record.columnWidth(c); width > 0)
            g.setColWidth(c, width);
}

// Header texts of a record grid and the formats of its statistics headers.
void writeRecordHeader(const WindowProfile &p, GridModel &g, std::int32_t sixFiveColour)
{
    const RecordLayout &layout = p.record;
    const QStringList header = layout.headerRow();
    for (int c = 0; c < header.size(); ++c)
        g.setText(0, c, header[c]);
    for (int s = 0; s < layout.statCount; ++s) {
        CellFormat f = g.format(0, s);
        f.align = CellAlign::Centre;
        f.fontSize = 8;
        // A win class of 0 keeps the cell's colour; classes 1 to 4 turn blue, and 5 and above take
        // the caller's colour, for example class 6 in an automatic-run container is dark red.
        if (const int k = layout.winClassAt(s); k > 0)
            f.fore = k >= 5 ? sixFiveColour : bgr::blue;
        g.setFormat(0, s, f);
    }
}

// Notes how a board or container file was read. A file that exists but
// cannot be read is reported once, until it has been read well again:
// "Die Datei ... <of what> kann nicht gelesen werden.", the reason, then
// what follows for the grid.
void noteRead(AnalysisWindow::RunScope &load, AnalysisWindow &w, const ReadResult &read, QString &fault,
              const char *file, const QString &ofWhat, const QString &consequence)
{
    // Any status other than Unreadable ends a fault, so the next unreadable read reports again.
    if (read.status != ReadStatus::Unreadable) {
        fault.clear();
        return;
    }
    // If the fault was already set by an earlier read, only the stored reason is updated and no
    // second message appears.
    const bool known = !fault.isEmpty();
    fault = read.reason;
    if (known)
        return;
    // The load goes on under the default pointer, as its end sets it anyway.
    load.hideHourglass();
    w.host().message(QStringLiteral("Die Datei %1 %2 kann nicht gelesen werden.\n%3\n%4")
                         .arg(quoted(QString::fromUtf8(file)), ofWhat, read.reason, consequence));
}

void loadContainer(AnalysisWindow &w, bool pointer)
{
    AnalysisWindow::RunScope load(w);
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    // Rows left from before must not outlive a reload as empty records.
    g.setRows(1);
    shapeRecordGrid(p, g, p.record.containerColumnCount);
    // The clicked container row is forgotten, because the rows it pointed at are gone.
    w.records.selectedContainerRow.setText(QString());
    // Automatic-run windows keep the visibility their container buttons gave the grid.
    if (!p.isAuto())
        g.setVisible(true);
    const ReadResult read = FlexGrid_Read(w.dataPath(p.containerFile), g);
    noteRead(load, w, read, w.records.containerReadFault, p.containerFile, QStringLiteral("des Sammelcontainers"),
             QStringLiteral("Der Sammelcontainer wird nicht gespeichert, solange die Datei nicht gelesen werden "
                            "kann; die Datensätze in der Datei bleiben erhalten."));
    // Peer reloads after a save pass false here and so never show the hourglass.
    if (pointer && p.traits.hourglass.containerLoad)
        load.showHourglassForCaller();
    setRecordWidths(p, g);
    writeRecordHeader(p, g, p.isAuto() ? bgr::darkRed : bgr::red);
    // Automatic-run windows stop on the header row and skip recolouring and counting.
    if (p.isAuto()) {
        g.setRow(0);
        return;
    }
    RecolourMarkedRecords(w);
    CountRecordsContainer(w);
}

} // namespace

// Walks the current row from the header down over at most MaxScanRows
// records and leaves the count in the record count field (empty for none).
void CountGridRecords(AnalysisWindow &w, GridModel &g, int col)
{
    w.records.recordCountField.setText(QString());
    g.setRow(0);
    g.setCol(col);
    // With only the header row, for example rows() == 1, n is 0, so the field stays empty and the
    // current row stays 0; with 12 rows, n is 11.
    const int n = std::min(g.rows() - 1, MaxScanRows);
    if (n <= 0)
        return;
    w.records.recordCountField.setText(plainDecimal(qint64(n)));
    // The current row ends on the last record counted, which CountRecordsContainer's callers rely
    // on.
    g.setRow(n);
}


ReadResult LoadHistoryGrid(AnalysisWindow &w)
{
    AnalysisWindow::RunScope load(w);
    const WindowProfile &p = w.profile();
    GridModel &g = w.history;
    const bool autoRun = p.isAuto();
    // Automatic-run windows keep their rows and visibility, so a failed read leaves what the grid
    // held before.
    if (!autoRun) {
        g.setRows(1);
        g.setVisible(true);
    }
    if (g.cols() < HistoryLayout::columnCount)
        g.setCols(HistoryLayout::columnCount);
    const ReadResult read = w.historyFile.read(w.dataPath(p.historyFile), g);
    if (p.traits.hourglass.historyLoad)
        load.showHourglassForCaller();
    HistoryHeader header{.trefferWidth = p.traits.trefferWidth};
    // Only automatic-run windows override the date header text.
    if (autoRun)
        header.date = QStringLiteral("    Datum ");
    writeHistoryHeader(g, header);
    if (p.traits.centredTrefferHeader)
        g.setAlign(0, HistoryLayout::trefferColumn, CellAlign::Centre);
    g.setRow(0);
    g.setCol(HistoryLayout::trefferColumn);
    // Unlike the board and the container, no message is shown here; the caller decides how to
    // report the read result.
    return read;
}

void LoadBoardGrid(AnalysisWindow &w)
{
    AnalysisWindow::RunScope load(w);
    const WindowProfile &p = w.profile();
    GridModel &g = w.board;
    // Old rows are dropped first, so an unreadable board file leaves only the header row.
    g.setRows(1);
    shapeRecordGrid(p, g, p.record.boardColumnCount);
    noteRead(load, w, FlexGrid_Read(w.dataPath(p.boardFile), g), w.records.boardReadFault, p.boardFile,
             QStringLiteral("der Anzeigetafel"), QStringLiteral("Die Anzeigetafel beginnt leer."));
    if (p.traits.hourglass.boardLoad)
        load.showHourglassForCaller();
    setRecordWidths(p, g);
    writeRecordHeader(p, g, bgr::red);
    g.setRow(0);
    g.setCol(p.record.boardLoadColumn);
}

// A direct load, unlike a peer reload, may show the hourglass.
void LoadContainerGrid(AnalysisWindow &w) { loadContainer(w, true); }

void SaveContainerGrid(AnalysisWindow &w)
{
    AnalysisWindow::RunScope save(w);
    const WindowProfile &p = w.profile();
    // A set fault means the grid was not read from the file.
    if (!w.records.containerReadFault.isEmpty()) {
        // The grid did not come from the file: a save would replace the
        // records on disk with it.
        w.host().message(QStringLiteral("Fehler beim Speichern!\nDer Sammelcontainer wird nicht gespeichert, weil "
                                        "die Datei %1 nicht gelesen werden konnte: %2")
                             .arg(quoted(QString::fromUtf8(p.containerFile)), w.records.containerReadFault));
    } else if (const auto error = FlexGrid_Save(w.dataPath(p.containerFile), w.container)) {
        w.host().message(QStringLiteral("Fehler beim Speichern!\n")
                         + saveFailureText(*error, QString::fromUtf8(p.containerFile)));
    } else {
        for (AnalysisWindow *peer : w.containerPeers()) {
            // An automatic-run peer whose container is closed is not reloaded.
            if (peer->profile().isAuto() && !peer->container.visible())
                continue;
            // The clicked record is captured before the reload, because loadContainer cuts the
            // grid to its header row and clears the selected row.
            const auto clicked = rememberClickedRecord(*peer);
            loadContainer(*peer, false);
            findClickedRecordAgain(*peer, clicked);
        }
    }
    if (!p.isAuto())
        save.hideHourglass();
}

void CountRecordsContainer(AnalysisWindow &w)
{
    CountGridRecords(w, w.container, w.profile().record.containerCountColumn);
}

void CountRecordsAll(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // The lambda reads the count field when it is called, so each message shows the count made
    // just before it; the field ends holding the container count.
    auto show = [&w](const char *label) {
        w.host().message(QString::fromUtf8(label) + QStringLiteral(" --- ") + w.records.recordCountField.text()
                         + QStringLiteral(" --- "));
    };
    CountGridRecords(w, w.history, HistoryLayout::trefferColumn);
    show(p.historyCountLabel);
    CountGridRecords(w, w.board, p.record.boardCountColumn);
    show(p.boardCountLabel);
    CountRecordsContainer(w);
    show(p.containerCountLabel);
}

void bindDatabaseOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    // Every action captures the window by reference, so the window must outlive its bound buttons
    // and clicks.
    w.records.countButton.setAction([&w] { CountRecordsAll(w); });
    w.boardClicked = [&w] { MarkBoardRow(w); };
    // Automatic-run windows get only the count button, the board click and the two container
    // buttons.
    if (p.isAuto()) {
        w.autoRun.openContainerButton.setAction([&w] { OpenContainer(w); });
        w.autoRun.closeContainerButton.setAction([&w] { CloseContainer(w); });
        return;
    }
    w.historyClicked = [&w] { MarkHistoryRow(w); };
    w.containerClicked = [&w] { SelectContainerRow(w); };
    w.records.deleteButton.setAction([&w] { ConfirmDeleteContainerRecord(w); });
    // In group-six windows, removing marks is done by reading the history file again.
    if (p.group == WindowGroup::Six)
        w.check.removeMarksButton.setAction([&w] { LoadHistoryGrid(w); });
    if (p.isFilter() && !p.yearAnalysis) {
        w.filter.newHistoryButton.setAction([&w] { LoadHistoryGrid(w); });
        w.filter.newContainerButton.setAction([&w] { LoadContainerGrid(w); });
    }
}

} // namespace zq
