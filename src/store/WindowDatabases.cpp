/*
 * Reads a window's history, board and container grids from its data files, then writes each grid's
 * header row. Because the headers are written after the read, they replace whatever the file put
 * in row 0.
 */
#include "store/WindowDatabases.h"

#include "analysis/AnalysisWindow.h"
#include "store/GridFile.h"

namespace zq {
namespace {

void writeRecordHeader(AnalysisWindow &w, GridModel &g)
{
    const WindowProfile &p = w.profile();
    // Filter windows put Zahlenanzahl in column 0 and shift the rest right. With six slots,
    // Z-1..Z-6 then sit in columns 6 to 11; otherwise they sit in 5 to 10.
    int c = 0;
    if (p.isFilter())
        g.setText(0, c++, QStringLiteral("Zahlenanzahl"));
    for (const char *h : {"Gewinntreffer", "6 er", "5 er", "4 er", "3 er"})
        g.setText(0, c++, QString::fromUtf8(h));
    for (int k = 1; k <= p.slotCount; ++k)
        g.setText(0, c++, QStringLiteral("Z-%1").arg(k));
}

} // namespace

void LoadHistoryGrid(AnalysisWindow &w)
{
    GridModel &g = w.history;
    const bool autoRun = w.profile().isAuto();
    // Only a non-automatic window is cut to its header row and shown before the read.
    if (!autoRun) {
        g.setRows(1);
        g.setVisible(true);
    }
    FlexGrid_Read(w.dataPath(w.profile().historyFile), g);
    g.setText(0, 0, autoRun ? QStringLiteral("    Datum ") : QStringLiteral("  Ziehung"));
    for (int k = 1; k <= 6; ++k)
        g.setText(0, k, QStringLiteral("Z-%1").arg(k));
    g.setText(0, 7, QStringLiteral("Treffer"));
    g.setColWidth(0, 900);
    for (int k = 1; k <= 6; ++k)
        g.setColWidth(k, 340);
    g.setColWidth(7, autoRun ? 580 : 640);
    g.setRow(0);
    g.setCol(7);
}

void LoadBoardGrid(AnalysisWindow &w)
{
    FlexGrid_Read(w.dataPath(w.profile().boardFile), w.board);
    writeRecordHeader(w, w.board);
    w.board.setRow(0);
}

void LoadContainerGrid(AnalysisWindow &w)
{
    FlexGrid_Read(w.dataPath(w.profile().containerFile), w.container);
    writeRecordHeader(w, w.container);
}

} // namespace zq
