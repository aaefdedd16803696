// The largest shipped grid file, read as a window loads it and written back.

#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
