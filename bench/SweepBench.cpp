// "Durchlauf +" in the Saturday filter window from an empty test set: 49
// checks against the Saturday history since 1955 and 49 board records, from
// the click to the painted window.

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/records/BoardRecords.h"
#include "ui/AnalysisWindowView.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void BM_SweepInWindow(benchmark::State &state)
{
    zq::bench::ShownWindow shown(zq::WindowId::SaturdayFilter, state);
    if (!shown.view)
        return;
    zq::AnalysisWindow &w = shown.view->model();
    for (const auto &field : w.entry.numberGroup)
        field->setText(QString());
    QPushButton *sweep = shown.button(
        [](const QPushButton *b) { return b->toolTip() == QStringLiteral("Zahl abwechselnd hinzufügen"); },
        "\"Durchlauf +\"", state);
    if (!sweep)
        return;
    for (auto _ : state) {
        sweep->click();
        const QImage shot = shown.view->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
        if (w.board.rows() != 50) {
            state.SkipWithError("not 49 records");
            break;
        }
        state.PauseTiming();
        zq::ResetBoardRows(w);
        state.ResumeTiming();
    }
    state.counters["draws"] = double(w.history.rows() - 1);
}
BENCHMARK(BM_SweepInWindow)->Unit(benchmark::kMillisecond);

} // namespace
