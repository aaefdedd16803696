#pragma once
// The one QApplication of the widget benchmarks. It is made on first use
// with `new` and never destroyed: Qt's own statics may be gone by the time a
// static application would be destroyed at exit.

#include <QApplication>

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

} // namespace zq::bench
