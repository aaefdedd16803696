#pragma once
// The one QApplication of the widget benchmarks. It is made on first use
// with `new` and never destroyed: Qt's own statics may be gone by the time a
// static application would be destroyed at exit.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace zq::bench {

// The application; nullptr when a core application of another kind runs.
inline QApplication *application()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return app;
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps argc by reference: both live as long as the program.
    static int argc = 1;
    static char name[] = "zq_bench";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

// Fills a temporary folder with the shipped Saturday history; skips the
// benchmark when it is not there.
inline bool prepareFolder(QTemporaryDir &dir, benchmark::State &state)
{
    const QString history = QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat");
    if (!dir.isValid() || !QFile::copy(history, dir.filePath(QStringLiteral("LottoSam1955_2.dat")))) {
        state.SkipWithError("history file not available");
        return false;
    }
    return true;
}

} // namespace zq::bench
