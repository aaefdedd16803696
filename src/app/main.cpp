/*
 * Starts the program: it refuses to run without any display setting, creates the Qt application,
 * installs Qt's German translations when they load, takes the program lock in the executable's
 * folder, seeds the random generator and starts the shell, whose programEnded signal ends the
 * event loop with code 0.
 */
#include "app/ProgramLock.h"
#include "app/ProgramShell.h"
#include "ui/QtHost.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

int main(int argc, char **argv)
{
    // With none of the three variables set, the program leaves with code 2 before QApplication is
    // constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Zahlenquirl braucht eine grafische Anzeige (DISPLAY ist nicht gesetzt).\n",
                   stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zahlenquirl"));

    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtGerman);

    zq::QtHost host;
    const QString folder = QCoreApplication::applicationDirPath();
    zq::ProgramLock lock(folder);
    if (!lock.acquire(host))
        return 1;
    host.randomize();
    zq::ProgramShell shell(host, folder);
    QObject::connect(&shell, &zq::Shell::programEnded, &app, [] { QCoreApplication::exit(0); });
    shell.start();
    return app.exec();
}
