// The resident size over a long session: the Saturday 20-number window on the
// shipped history, offscreen and painted, "Alle (go) prüfen" (600 checks and
// records), then "Anzeigetafel leeren", again and again. Prints the resident
// size every ten cleared chains.
//
//   zq_memory_growth [chains]      (default 110)

#include "BenchApp.h"
#include "analysis/AnalysisWindow.h"
#include "kernel/Field.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/QtHost.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *const group[20] = {"2",  "5",  "9",  "12", "14", "17", "21", "23", "25", "27",
                                "30", "32", "34", "36", "39", "41", "43", "45", "47", "48"};

// The program's host, but every question answered with OK and every message
// box passed over, as a user clicking OK would.
class AnsweringHost : public zq::QtHost {
public:
    void message(const QString &, const QString &) override {}
    void critical(const QString &, const QString &) override {}
    bool question(const QString &, const QString &) override { return true; }
};

// The resident size in kB, from /proc/self/status.
long residentKb()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kb = -1;
    char line[256];
    while (kb < 0 && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

// Lets events through for a while: the coalesced repaints and name updates
// come due.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < ms);
}

QAbstractButton *buttonNamed(QWidget *view, const QString &text)
{
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const int chains = argc > 1 ? std::atoi(argv[1]) : 110;
    if (chains <= 0) {
        std::fprintf(stderr, "usage: zq_memory_growth [chains]\n");
        return 2;
    }
    if (!zq::bench::application()) {
        std::fprintf(stderr, "no QApplication\n");
        return 1;
    }
    const QString history = zq::bench::settledHistory();
    QTemporaryDir dir;
    if (history.isEmpty() || !dir.isValid()
        || !QFile::link(history, dir.filePath(QStringLiteral("LottoSam1955_2.dat")))) {
        std::fprintf(stderr, "history file not available\n");
        return 1;
    }

    AnsweringHost host;
    auto shell = std::make_unique<zq::ProgramShell>(host, dir.path());
    auto *view = new zq::AnalysisWindowView(zq::profileOf(zq::WindowId::Saturday20), *shell);
    view->show();
    settle(100);

    zq::AnalysisWindow &w = view->model();
    for (size_t k = 0; k < w.entry.numberGroup.size() && k < std::size(group); ++k)
        w.entry.numberGroup[k]->setText(QString::fromLatin1(group[k]));
    QAbstractButton *allGo = buttonNamed(view, QStringLiteral("Alle (go) prüfen"));
    QAbstractButton *clear = buttonNamed(view, QStringLiteral("Anzeigetafel leeren"));
    if (!allGo || !clear) {
        std::fprintf(stderr, "buttons not found\n");
        return 1;
    }

    std::printf("%6s %10s %12s %10s\n", "chains", "RSS kB", "heap kB", "seconds");
    std::printf("%6d %10ld %12zu %10.1f\n", 0, residentKb(), mallinfo2().uordblks / 1024, 0.0);
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= chains; ++i) {
        allGo->click();
        settle(50);
        if (w.board.rows() != 601) {
            std::fprintf(stderr, "chain %d did not add 600 records\n", i);
            return 1;
        }
        const QPixmap shot = view->grab();
        Q_UNUSED(shot);
        clear->click();
        settle(50);
        if (w.board.rows() != 1) {
            std::fprintf(stderr, "the board was not emptied after chain %d\n", i);
            return 1;
        }
        if (i % 10 == 0 || i == chains) {
            std::printf("%6d %10ld %12zu %10.1f\n", i, residentKb(), mallinfo2().uordblks / 1024,
                        clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }
    delete view;
    shell.reset();
    return 0;
}
