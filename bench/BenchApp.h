#pragma once
// The one QApplication of the widget benchmarks. It is made on first use
// with `new` and never destroyed: Qt's own statics may be gone by the time a
// static application would be destroyed at exit.

#include "kernel/Host.h"
#include "analysis/WindowProfile.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/QtHost.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace zq::bench {

// A host that shows nothing, answers every question alike and lets nothing
// through.
class QuietHost : public Host {
public:
    bool answer = false;   // every question's answer: OK (true) or Cancel

    void message(const QString &, const QString &) override {}
    bool question(const QString &, const QString &) override { return answer; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &d) override { return d; }
    void holdHourglass() override {}
    void releaseHourglass() override {}
    bool yieldEvents() override { return true; }
    bool exiting() const override { return false; }
    void programEnding() override {}
    QDateTime now() override { return {}; }
    double random() override { return 0.5; }
    void randomize() override {}
};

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

// The shipped Saturday history, copied once per run into a folder of its own
// and left alone until its last change lies further back than a window's
// history cache asks (CachedGridFile), as a user's history file does.
inline QString settledHistory()
{
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir;
        const QString history = QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat");
        if (!d->isValid() || !QFile::copy(history, d->filePath(QStringLiteral("LottoSam1955_2.dat"))))
            return d;
        QThread::msleep(2200);
        return d;
    }();
    const QString path = dir->filePath(QStringLiteral("LottoSam1955_2.dat"));
    return QFile::exists(path) ? path : QString();
}

// Gives a temporary folder the shipped Saturday history (a link to the
// settled copy); skips the benchmark when it is not there.
inline bool prepareFolder(QTemporaryDir &dir, benchmark::State &state)
{
    const QString history = settledHistory();
    if (!dir.isValid() || history.isEmpty()
        || !QFile::link(history, dir.filePath(QStringLiteral("LottoSam1955_2.dat")))) {
        state.SkipWithError("history file not available");
        return false;
    }
    return true;
}

// An analysis window on screen over a folder with the shipped history, as
// the program shows it. view is nullptr, and the benchmark skipped, when it
// cannot be made.
class ShownWindow {
public:
    ShownWindow(WindowId id, benchmark::State &state)
    {
        if (!application()) {
            state.SkipWithError("no QApplication");
            return;
        }
        if (!prepareFolder(dir_, state))
            return;
        shell_ = std::make_unique<ProgramShell>(host_, dir_.path());
        view = new AnalysisWindowView(profileOf(id), *shell_);
        view->show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow()
    {
        delete view;
        shell_.reset();
    }
    ShownWindow(const ShownWindow &) = delete;
    ShownWindow &operator=(const ShownWindow &) = delete;

    // The window's button that `is` picks; nullptr (the benchmark skipped,
    // naming `what`) when there is none.
    QPushButton *button(const std::function<bool(const QPushButton *)> &is, const char *what,
                        benchmark::State &state) const
    {
        QPushButton *found = nullptr;
        for (QPushButton *b : view->findChildren<QPushButton *>())
            if (is(b))
                found = b;
        if (!found)
            state.SkipWithError((std::string("no button ") + what).c_str());
        return found;
    }

    AnalysisWindowView *view = nullptr;

private:
    QTemporaryDir dir_;
    QtHost host_;
    std::unique_ptr<ProgramShell> shell_;
};

} // namespace zq::bench
