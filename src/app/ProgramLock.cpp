#include "app/ProgramLock.h"

#include "kernel/Host.h"

#include <QDir>

namespace zq {

ProgramLock::ProgramLock(const QString &folder)
    : folder_(folder), lock_(QDir(folder).filePath(lockFileName()))
{
    // The lock lasts as long as the program runs: only a holder that has
    // ended makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

QString ProgramLock::lockFileName() { return QStringLiteral("Zahlenquirl.lock"); }

bool ProgramLock::acquire(Host &host)
{
    if (lock_.tryLock())
        return true;
    if (lock_.error() == QLockFile::LockFailedError) {
        // A lock file that names no holder was left half written: stale.
        qint64 pid = 0;
        QString hostName, appName;
        if (!lock_.getLockInfo(&pid, &hostName, &appName) && lock_.removeStaleLockFile() && lock_.tryLock())
            return true;
        if (lock_.error() == QLockFile::LockFailedError) {
            host.message(QStringLiteral("Zahlenquirl läuft bereits mit den Dateien dieses Ordners:\n%1\n\n"
                                        "Das Programm wird beendet.")
                             .arg(QDir::toNativeSeparators(folder_)));
            return false;
        }
    }
    return true;
}

} // namespace zq
