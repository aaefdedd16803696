// One group of an automatic run without the shuffle's wait: one shuffle
// pass, the sort, the check against the Saturday history since 1955 and the
// record on top of a board that already holds 2,000 records; the model
// alone, and in a window on screen painted after every group.

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/WindowFrame.h"
#include "analysis/random/RandomGroup.h"
#include "ui/AnalysisWindowView.h"
#include "app/ProgramShell.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int boardRecords = 2000;

// A clock that moves on a second at every reading, so that every shuffle
// ends after its first pass; yields let Qt's events through when there is
// an application.
class OnePassHost : public zq::Host {
public:
    void message(const QString &, const QString &) override {}
    bool question(const QString &, const QString &) override { return false; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &d) override { return d; }
    void holdHourglass() override {}
    void releaseHourglass() override {}
    bool yieldEvents() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        return true;
    }
    bool exiting() const override { return false; }
    void programEnding() override {}
    QDateTime now() override
    {
        clock_ = clock_.addSecs(1);
        return clock_;
    }
    double random() override { return unit_(gen_); }
    void randomize() override {}

private:
    QDateTime clock_ = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    std::mt19937 gen_{1955};
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

using zq::bench::prepareFolder;

// The board cut or filled to `records` records of 20 numbers.
void setBoardRecords(zq::AnalysisWindow &w, int records)
{
    zq::GridModel &g = w.board;
    const int had = g.rows() - 1;
    g.setRows(records + 1);
    for (int r = had + 1; r <= records; ++r) {
        g.setText(r, 0, QStringLiteral("3"));
        for (int c = 5; c < 25; ++c)
            g.setText(r, c, QString::number((r + c) % 49 + 1));
    }
}

// records: what the board holds before each group.
void runGroups(benchmark::State &state, zq::AnalysisWindow &w, int records,
               const std::function<void()> &after = {})
{
    setBoardRecords(w, records);
    for (auto _ : state) {
        if (!zq::GenerateRandomGroup(w)) {
            state.SkipWithError("group failed");
            return;
        }
        if (after)
            after();
        if (w.board.rows() != records + 2) {
            state.SkipWithError("no record");
            return;
        }
        state.PauseTiming();
        setBoardRecords(w, records);
        state.ResumeTiming();
    }
    state.counters["draws"] = double(w.history.rows() - 1);
}

void BM_AutoRunGroupModel(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!prepareFolder(dir, state))
        return;
    OnePassHost host;
    zq::AnalysisWindow w(zq::profileOf(zq::WindowId::SaturdayAuto), host, dir.path());
    zq::LoadAnalysisWindow(w);
    runGroups(state, w, int(state.range(0)));
}
BENCHMARK(BM_AutoRunGroupModel)->Arg(200)->Arg(boardRecords)->Unit(benchmark::kMillisecond);

// The same group in a window on screen, the window painted after it.
void BM_AutoRunGroupInWindow(benchmark::State &state)
{
    if (!zq::bench::application()) {
        state.SkipWithError("no QApplication");
        return;
    }
    QTemporaryDir dir;
    if (!prepareFolder(dir, state))
        return;
    OnePassHost host;
    auto shell = std::make_unique<zq::ProgramShell>(host, dir.path());
    auto *view = new zq::AnalysisWindowView(zq::profileOf(zq::WindowId::SaturdayAuto), *shell);
    view->show();
    QCoreApplication::processEvents();
    zq::AnalysisWindow &w = view->model();
    w.history.setVisible(true);
    runGroups(state, w, int(state.range(0)), [view] {
        const QImage shot = view->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    });
    delete view;
    shell.reset();
}
// A board of 200 records, a screenful, beside one of 2,000: the record's cost
// on screen must not grow with the board.
BENCHMARK(BM_AutoRunGroupInWindow)->Arg(200)->Arg(boardRecords)->Unit(benchmark::kMillisecond);

} // namespace
