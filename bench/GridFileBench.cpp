// The largest shipped grid file, read as a window loads it and written back,
// and read again from the cells kept after the first read, as before every
// check.

#include "store/CachedGridFile.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

const QString history = QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat");

void BM_ReadHistory(benchmark::State &state)
{
    for (auto _ : state) {
        zq::GridModel grid(1, 8);
        if (zq::FlexGrid_Read(history, grid) != zq::ReadStatus::Read) {
            state.SkipWithError("history file not readable");
            break;
        }
        benchmark::DoNotOptimize(grid.rows());
    }
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// Into a grid cut to its header that a check left with a hit count in every
// row: argument 0 as the check writes them (shared presets), 1 as texts of
// their own, which the read must write over in every row.
void BM_ReadKeptHistory(benchmark::State &state)
{
    const bool ownTexts = state.range(0) != 0;
    const auto counts = std::make_shared<const zq::CellPresets>(zq::CellPresets{{QStringLiteral("1"), {}}});
    zq::CachedGridFile kept(std::chrono::milliseconds(0));
    zq::GridModel grid(1, 8);
    for (auto _ : state) {
        grid.setRows(1);
        if (!kept.read(history, grid).read()) {
            state.SkipWithError("history file not readable");
            break;
        }
        state.PauseTiming();
        grid.usePresets(7, counts);
        for (int r = 1; r < grid.rows(); ++r) {
            if (ownTexts)
                grid.setText(r, 7, QStringLiteral("1"));
            else
                grid.setPreset(r, 0);
        }
        state.ResumeTiming();
    }
    state.counters["disk reads"] = kept.diskReads();
}
BENCHMARK(BM_ReadKeptHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("LottoSam1955_2.dat"));
    zq::GridModel grid(1, 8);
    if (zq::FlexGrid_Read(history, grid) != zq::ReadStatus::Read) {
        state.SkipWithError("history file not readable");
        return;
    }
    for (auto _ : state) {
        if (zq::FlexGrid_Save(out, grid)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMillisecond);

void BM_ReadAndSaveHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("LottoSam1955_2.dat"));
    for (auto _ : state) {
        zq::GridModel grid(1, 8);
        if (zq::FlexGrid_Read(history, grid) != zq::ReadStatus::Read || zq::FlexGrid_Save(out, grid)) {
            state.SkipWithError("read or save failed");
            break;
        }
    }
}
BENCHMARK(BM_ReadAndSaveHistory)->Unit(benchmark::kMillisecond);

} // namespace
