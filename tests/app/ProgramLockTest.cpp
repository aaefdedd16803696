// One running program per folder.

#include "QtPrinters.h"
#include "ScriptedHost.h"
#include "SystemLimits.h"

#include "app/ProgramLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

// Builds the message expected when the folder is taken. The folder appears in native separators,
// and the text is compared exactly.
QString alreadyRunning(const QString &folder)
{
    return QString::fromUtf8("Zahlenquirl läuft bereits mit den Dateien dieses Ordners:\n%1\n\n"
                             "Das Programm wird beendet.")
        .arg(QDir::toNativeSeparators(folder));
}

TEST(ProgramLock, ASecondStartOnTheSameFolderSaysSoAndEnds)
{
    QTemporaryDir dir;
    ScriptedHost host;
    // The first lock lives in a unique_ptr, so reset() can end it partway through the test.
    auto first = std::make_unique<ProgramLock>(dir.path());
    ASSERT_TRUE(first->acquire(host));
    EXPECT_TRUE(QFile::exists(dir.filePath(ProgramLock::lockFileName())));

    ScriptedHost second;
    // A second lock on the same folder fails and reports once through its own host, with an empty
    // title.
    EXPECT_FALSE(ProgramLock(dir.path()).acquire(second));
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0].text, alreadyRunning(dir.path()));
    EXPECT_TRUE(second.messages[0].title.isEmpty());

    // Another folder is another program's.
    QTemporaryDir other;
    ScriptedHost third;
    EXPECT_TRUE(ProgramLock(other.path()).acquire(third));

    // Once the first has ended, the folder is free again.
    first.reset();
    // Destroying the first lock removes its file, and the folder can then be locked again.
    EXPECT_FALSE(QFile::exists(dir.filePath(ProgramLock::lockFileName())));
    ScriptedHost later;
    EXPECT_TRUE(ProgramLock(dir.path()).acquire(later));
    // None of the successful acquires showed a message.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(third.messages.empty());
    EXPECT_TRUE(later.messages.empty());
}

TEST(ProgramLock, TheLockOfAProgramThatCrashedIsTakenOver)
{
    QTemporaryDir dir;
    // A program takes the lock and ends without giving it back.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(QDir(dir.path()).filePath(ProgramLock::lockFileName()));
        lock.setStaleLockTime(0);
        ::_exit(lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 0 means the child's tryLock succeeded and the file was written.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(dir.filePath(ProgramLock::lockFileName())));

    ScriptedHost host;
    // The lock's process is gone, so acquire takes it over without a message.
    EXPECT_TRUE(ProgramLock(dir.path()).acquire(host));
    EXPECT_TRUE(host.messages.empty());
}

TEST(ProgramLock, AHalfWrittenLockIsTakenOver)
{
    QTemporaryDir dir;
    // An empty lock file: it is opened for writing and closed without content.
    QFile f(dir.filePath(ProgramLock::lockFileName()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ScriptedHost host;
    ProgramLock lock(dir.path());
    EXPECT_TRUE(lock.acquire(host));
    EXPECT_TRUE(host.messages.empty());
    ScriptedHost second;
    // After the takeover the lock really is held, so a second acquire fails.
    EXPECT_FALSE(ProgramLock(dir.path()).acquire(second));
}

TEST(ProgramLock, AFolderWithoutWriteAccessStillRuns)
{
    QTemporaryDir dir;
    // Removes write access to the folder for everyone.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    ScriptedHost host;
    bool acquired = false;
    {
        // Users whose rights ignore folder permissions could still write, so the test is skipped
        // when those rights cannot be given up.
        test::UnprivilegedUser user;
        if (!user.permissionsCount())
            GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
        acquired = ProgramLock(dir.path()).acquire(host);
    }
    // Write access is restored before the checks so that QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Although no lock file could be written, acquire still reports success and says nothing.
    EXPECT_TRUE(acquired);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
