#pragma once
// One running program per folder: two copies on the same data files would
// each save their own grids over the other's.

#include <QLockFile>
#include <QString>

namespace zq {

class Host;

class ProgramLock {
public:
    // The lock file "Zahlenquirl.lock" in the program folder.
    explicit ProgramLock(const QString &folder);

    // Takes the lock for as long as this object lives. A lock left behind by
    // a program that has ended is taken over. When another running program
    // holds it, says so and answers false: the program ends. A folder that
    // takes no lock file at all does not keep the program from running.
    bool acquire(Host &host);

    static QString lockFileName();

private:
    QString folder_;
    QLockFile lock_;
};

} // namespace zq
