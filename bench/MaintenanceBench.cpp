// The maintenance window on the shipped history: opening it (three files
// read), and adding a Saturday draw and deleting it again (four saves).

#include "BenchApp.h"
#include "maintenance/core/DrawEditing.h"
#include "maintenance/core/DrawEntry.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using zq::bench::QuietHost;

// Copies each of the three shipped history files into dir. The first failure, whether an invalid
// folder or a failed copy, skips the benchmark and returns false before the remaining files are
// copied.
bool prepareHistory(QTemporaryDir &dir, benchmark::State &state)
{
    for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat", "LottoMit1999.dat"}) {
        const QString file = QString::fromUtf8(name);
        if (!dir.isValid() || !QFile::copy(QStringLiteral(ZQ_SOURCE_DIR "/data/") + file, dir.filePath(file))) {
            state.SkipWithError("history files not available");
            return false;
        }
    }
    return true;
}

void BM_MaintenanceOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!prepareHistory(dir, state))
        return;
    QuietHost host;
    // The state is built and loaded anew in every iteration, so each timed pass includes the three
    // file reads of opening. Reading the row count keeps the load from being optimised away.
    for (auto _ : state) {
        zq::MaintenanceState m(host, dir.path());
        zq::LoadMaintenanceWindow(m);
        benchmark::DoNotOptimize(m.saturday1955Grid.model.rows());
    }
}
BENCHMARK(BM_MaintenanceOpen)->Unit(benchmark::kMillisecond);

void BM_MaintenanceAddAndDeleteSaturdayDraw(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!prepareHistory(dir, state))
        return;
    QuietHost host;
    // Every question is answered OK, so the delete's confirmation goes through and the draw added
    // in the iteration is removed again.
    host.answer = true;
    zq::MaintenanceState m(host, dir.path());
    zq::LoadMaintenanceWindow(m);
    const int rows = m.saturday1955Grid.model.rows();
    for (auto _ : state) {
        zq::MaintenanceEntryRow &row = m.saturday.manual;
        row.date.setText(QStringLiteral("25.07.2026"));
        for (size_t k = 0; k < 6; ++k)
            row.numbers[k].setText(QString::number(k + 1));
        zq::ValidateAndAddDraw(m, zq::Game::Saturday, zq::EntryKind::Manual);
        // The delete acts on the selected row. Row 1 of the since-2000 grid is set as that
        // selection before SelectDrawRow takes it over for the Saturday game.
        m.saturday2000Grid.model.setRow(1);
        zq::SelectDrawRow(m, zq::Game::Saturday);
        zq::ConfirmDeleteDraw(m, zq::Game::Saturday);
    }
    // Once all iterations are done, the 1955 grid must have the row count it had right after
    // loading. Otherwise the adds and deletes did not balance.
    if (m.saturday1955Grid.model.rows() != rows)
        state.SkipWithError("the draw did not come and go");
}
BENCHMARK(BM_MaintenanceAddAndDeleteSaturdayDraw)->Unit(benchmark::kMillisecond);

} // namespace
