// "Alle (go) prüfen" in a 20-number window on the Saturday history since
// 1955: 600 checks and 600 records on an empty board. The model alone, and
// in a window on screen from the click to the painted end, repainted while
// the chain runs as a user sees it.

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/WindowFrame.h"
#include "analysis/records/BoardRecords.h"
#include "analysis/variation/GoRows.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int chainChecks = 600;

const char *const group[20] = {"2",  "5",  "9",  "12", "14", "17", "21", "23", "25", "27",
                                "30", "32", "34", "36", "39", "41", "43", "45", "47", "48"};

// Runs the chain once per iteration on an empty board with the group above.
void runChains(benchmark::State &state, zq::AnalysisWindow &w, const std::function<void()> &chain)
{
    for (auto _ : state) {
        state.PauseTiming();
        zq::ResetBoardRows(w);
        for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
            w.entry.numberGroup[k]->setText(QString::fromLatin1(group[k]));
        state.ResumeTiming();
        chain();
        if (w.board.rows() != chainChecks + 1) {
            state.SkipWithError("the chain did not add 600 records");
            return;
        }
    }
    state.counters["checks"] = chainChecks;
    state.counters["draws"] = double(w.history.rows() - 1);
}

void BM_GoChainModel(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!zq::bench::prepareFolder(dir, state))
        return;
    zq::bench::QuietHost host;
    zq::AnalysisWindow w(zq::profileOf(zq::WindowId::Saturday20), host, dir.path());
    zq::LoadAnalysisWindow(w);
    runChains(state, w, [&w] { zq::CheckAllGoRows(w); });
}
BENCHMARK(BM_GoChainModel)->Unit(benchmark::kMillisecond);

void BM_GoChainInWindow(benchmark::State &state)
{
    zq::bench::ShownWindow shown(zq::WindowId::Saturday20, state);
    if (!shown.view)
        return;
    QPushButton *allGo = shown.button(
        [](const QPushButton *b) { return b->text() == QStringLiteral("Alle (go) prüfen"); },
        "\"Alle (go) prüfen\"", state);
    if (!allGo)
        return;
    zq::AnalysisWindowView *view = shown.view;
    runChains(state, view->model(), [view, allGo] {
        allGo->click();
        QCoreApplication::processEvents();
        const QImage shot = view->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    });
}
BENCHMARK(BM_GoChainInWindow)->Unit(benchmark::kMillisecond);

} // namespace
