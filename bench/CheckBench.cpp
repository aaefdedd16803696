// One check of a 20-number group against the Saturday history since 1955:
// the model alone, and "prüfen" in a window from the click to the painted
// record; in the window also after every cell of the history grid has been
// read through the accessibility interface, as a screen reader does.

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/Check.h"
#include "analysis/records/BoardRecords.h"
#include "ui/AnalysisWindowView.h"
#include "ui/QtHost.h"
#include "app/ProgramShell.h"

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char *const group[20] = {"3",  "7",  "11", "15", "19", "22", "26", "28", "31", "33",
                                "35", "37", "38", "40", "42", "44", "45", "46", "47", "49"};

using zq::bench::prepareFolder;
using zq::bench::QuietHost;

void setGroup(zq::AnalysisWindow &w)
{
    for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
        w.entry.numberGroup[k]->setText(QString::fromLatin1(group[k]));
}

void BM_CheckModel(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!prepareFolder(dir, state))
        return;
    QuietHost host;
    zq::AnalysisWindow w(zq::profileOf(zq::WindowId::Saturday20), host, dir.path());
    zq::LoadAnalysisWindow(w);
    setGroup(w);
    for (auto _ : state) {
        if (!zq::CheckGroupAgainstHistory(w)) {
            state.SkipWithError("check failed");
            break;
        }
        zq::ResetBoardRows(w);
    }
    state.counters["draws"] = double(w.history.rows() - 1);
}
BENCHMARK(BM_CheckModel)->Unit(benchmark::kMillisecond);

// Reads every cell of a grid through the accessibility interface; the number
// of cells read.
int readEveryCell(QWidget *grid)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
    if (!table)
        return 0;
    int cells = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QAccessibleInterface *cell = table->cellAt(r, c)) {
                benchmark::DoNotOptimize(cell->text(QAccessible::Name));
                ++cells;
            }
    return cells;
}

// Argument 1: before each check (not timed), every cell of the history grid
// is read through the accessibility interface.
void BM_CheckInWindow(benchmark::State &state)
{
    const bool readCells = state.range(0) != 0;
    zq::bench::ShownWindow shown(zq::WindowId::Saturday20, state);
    if (!shown.view)
        return;
    zq::AnalysisWindowView *view = shown.view;
    zq::AnalysisWindow &w = view->model();
    setGroup(w);
    QPushButton *check = shown.button(
        [](const QPushButton *b) { return b->text() == QStringLiteral("prüfen"); }, "\"prüfen\"", state);
    if (!check)
        return;
    QWidget *history = nullptr;
    for (QWidget *g : view->findChildren<QWidget *>())
        if (g->accessibleName() == QStringLiteral("Ziehungen"))
            history = g;
    int cellsRead = 0;
    for (auto _ : state) {
        if (readCells) {
            state.PauseTiming();
            cellsRead = readEveryCell(history);
            state.ResumeTiming();
        }
        check->click();
        const QImage shot = view->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
        if (w.board.rows() != 2) {
            state.SkipWithError("no record");
            break;
        }
        state.PauseTiming();
        zq::ResetBoardRows(w);
        state.ResumeTiming();
    }
    state.counters["cells read"] = cellsRead;
}
BENCHMARK(BM_CheckInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
