#include "analysis/databases/WindowDatabases.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Colours.h"
#include "analysis/Host.h"
#include "analysis/Operations.h"
#include "analysis/records/ContainerRecords.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"

#include <algorithm>
#include <array>

namespace zq {
namespace {


// Boards and containers get every column their operations address.
void shapeRecordGrid(const WindowProfile &p, GridModel &g)
{
    if (g.cols() < p.recordColumns())
        g.setCols(p.recordColumns());
    g.setFixedRows(1);
    g.setFixedCols(p.isFilter() ? 6 : 5);
}

void setRecordWidths(const WindowProfile &p, GridModel &g)
{
    if (p.isFilter()) {
        g.setColWidth(0, 1060);
        for (int c = 1; c <= 5; ++c)
            g.setColWidth(c, 1020);
        for (int c = 6; c <= 54; ++c) {
            const bool wide = c == 25 || c == 35 || c == 45 || c == 51 || c == 53 || c == 54;
            g.setColWidth(c, c <= 13 ? 340 : wide ? 500 : 440);
        }
        return;
    }
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, p.traits.statWidths[size_t(c)]);
    for (int c = 5; c <= 24; ++c)
        g.setColWidth(c, c <= 13 ? 340 : 440);
    g.setColWidth(25, 500);
}

// Header texts of a record grid and the formats of its statistics headers.
void writeRecordHeader(const WindowProfile &p, GridModel &g, std::int32_t sixFiveColour)
{
    int c = 0;
    if (p.isFilter())
        g.setText(0, c++, QStringLiteral("Zahlenanzahl"));
    const int total = c;
    for (const char *h : {"Gewinntreffer", "6 er", "5 er", "4 er", "3 er"})
        g.setText(0, c++, QString::fromUtf8(h));
    const int statEnd = c;
    for (int k = 1; k <= p.slotCount; ++k)
        g.setText(0, c++, QStringLiteral("Z-%1").arg(k));

    for (int s = 0; s < statEnd; ++s) {
        CellFormat f = g.format(0, s);
        f.align = CellAlign::Centre;
        f.fontSize = 8;
        if (s > total)
            f.fore = s <= total + 2 ? sixFiveColour : bgr::blue;
        g.setFormat(0, s, f);
    }
}

void loadContainer(AnalysisWindow &w, bool pointer)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.container;
    // Rows left from before must not outlive a reload as empty records.
    g.setRows(1);
    shapeRecordGrid(p, g);
    w.selectedContainerRow.setText(QString());
    if (!p.isAuto())
        g.setVisible(true);
    FlexGrid_Read(w.dataPath(p.containerFile), g);
    if (pointer && p.traits.hourglass.containerLoad)
        w.host().setHourglass(true);
    setRecordWidths(p, g);
    writeRecordHeader(p, g, p.isAuto() ? bgr::darkRed : bgr::red);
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
    w.recordCountField.setText(QString());
    g.setRow(0);
    g.setCol(col);
    const int n = std::min(g.rows() - 1, MaxScanRows);
    if (n <= 0)
        return;
    w.recordCountField.setText(plainDecimal(numericValue(w.stepOne.text()) * n));
    g.setRow(n);
}


ReadResult LoadHistoryGrid(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.history;
    const bool autoRun = p.isAuto();
    if (!autoRun) {
        g.setRows(1);
        g.setVisible(true);
    }
    if (g.cols() < 8)
        g.setCols(8);
    const ReadResult read = FlexGrid_Read(w.dataPath(p.historyFile), g);
    g.setFixedRows(1);
    g.setFixedCols(1);
    if (p.traits.hourglass.historyLoad)
        w.host().setHourglass(true);

    g.setColWidth(0, 900);
    for (int k = 1; k <= 6; ++k)
        g.setColWidth(k, 340);
    if (p.traits.trefferWidth > 0)
        g.setColWidth(7, p.traits.trefferWidth);

    g.setText(0, 0, autoRun ? QStringLiteral("    Datum ") : QStringLiteral("  Ziehung"));
    for (int k = 1; k <= 6; ++k)
        g.setText(0, k, QStringLiteral("Z-%1").arg(k));
    g.setText(0, 7, QStringLiteral("Treffer"));
    if (p.traits.centredTrefferHeader)
        g.setAlign(0, 7, CellAlign::Centre);
    g.setRow(0);
    g.setCol(7);
    return read;
}

void LoadBoardGrid(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.board;
    g.setRows(1);
    shapeRecordGrid(p, g);
    FlexGrid_Read(w.dataPath(p.boardFile), g);
    if (p.traits.hourglass.boardLoad)
        w.host().setHourglass(true);
    setRecordWidths(p, g);
    writeRecordHeader(p, g, bgr::red);
    g.setRow(0);
    g.setCol(p.isAuto() ? 4 : 26);
}

void LoadContainerGrid(AnalysisWindow &w) { loadContainer(w, true); }

void SaveContainerGrid(AnalysisWindow &w)
{
    if (const auto error = FlexGrid_Save(w.dataPath(w.profile().containerFile), w.container)) {
        w.host().message(saveErrorMessage(*error));
    } else {
        for (AnalysisWindow *peer : w.containerPeers()) {
            if (peer->profile().isAuto() && !peer->container.visible())
                continue;
            loadContainer(*peer, false);
        }
    }
    if (!w.profile().isAuto())
        w.host().setHourglass(false);
}

void CountRecordsContainer(AnalysisWindow &w)
{
    CountGridRecords(w, w.container, w.profile().isAuto() ? 24 : 25);
}

void CountRecordsAll(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    auto show = [&w](const char *label) {
        w.host().message(QString::fromUtf8(label) + QStringLiteral(" --- ") + w.recordCountField.text()
                         + QStringLiteral(" --- "));
    };
    CountGridRecords(w, w.history, 7);
    show(p.historyCountLabel);
    CountGridRecords(w, w.board, p.isAuto() ? 26 : 25);
    show(p.boardCountLabel);
    CountRecordsContainer(w);
    show(p.containerCountLabel);
}

void bindDatabaseOperations(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    w.countButton.setAction([&w] { CountRecordsAll(w); });
    w.boardClicked = [&w] { MarkBoardRow(w); };
    if (p.isAuto()) {
        w.openContainerButton.setAction([&w] { OpenContainer(w); });
        w.closeContainerButton.setAction([&w] { CloseContainer(w); });
        return;
    }
    w.historyClicked = [&w] { MarkHistoryRow(w); };
    w.containerClicked = [&w] { SelectContainerRow(w); };
    w.deleteButton.setAction([&w] { ConfirmDeleteContainerRecord(w); });
    if (p.group == WindowGroup::Six)
        w.removeMarksButton.setAction([&w] { LoadHistoryGrid(w); });
    if (p.isFilter() && !p.yearAnalysis) {
        w.newHistoryButton.setAction([&w] { LoadHistoryGrid(w); });
        w.newContainerButton.setAction([&w] { LoadContainerGrid(w); });
    }
}

} // namespace zq
