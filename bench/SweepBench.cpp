// "Durchlauf +" in the Saturday filter window from an empty test set: 49
// checks against the Saturday history since 1955 and 49 board records, from
// the click to the painted window.

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/records/BoardRecords.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/QtHost.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_SweepInWindow(benchmark::State &state)
{
    if (!zq::bench::application()) {
        state.SkipWithError("no QApplication");
        return;
    }
    QTemporaryDir dir;
    if (!zq::bench::prepareFolder(dir, state))
        return;
    zq::QtHost host;
    auto shell = std::make_unique<zq::ProgramShell>(host, dir.path());
    auto *view = new zq::AnalysisWindowView(zq::profileOf(zq::WindowId::SaturdayFilter), *shell);
    view->show();
    QCoreApplication::processEvents();
    zq::AnalysisWindow &w = view->model();
    for (const auto &field : w.numberGroup)
        field->setText(QString());
    QPushButton *sweep = nullptr;
    for (QPushButton *b : view->findChildren<QPushButton *>())
        if (b->toolTip() == QStringLiteral("Zahl abwechselnd hinzufügen"))
            sweep = b;
    if (!sweep) {
        state.SkipWithError("no button \"Durchlauf +\"");
        return;
    }
    for (auto _ : state) {
        sweep->click();
        const QImage shot = view->grab().toImage();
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
    delete view;
    shell.reset();
}
BENCHMARK(BM_SweepInWindow)->Unit(benchmark::kMillisecond);

} // namespace
