// Two files that change together: after a hard end at any step of a change,
// the next finishJournal leaves both old or both new, and never one of each.

#include "QtPrinters.h"
#include "GridFiles.h"
#include "store/FileJournal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zq;
using namespace zq::test;

namespace {

const QString journalName = QStringLiteral("Paar.journal");
const QStringList names{QStringLiteral("A.dat"), QStringLiteral("B.dat")};

struct PairFolder {
    QTemporaryDir dir;

    PairFolder()
    {
        EXPECT_TRUE(dir.isValid());
        writeFile(path(names[0]), "old A");
        writeFile(path(names[1]), "old B, longer");
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray bytes(const QString &name) const { return readFile(path(name)); }
    std::vector<FileChange> changes() const { return {{names[0], "new A bytes"}, {names[1], "new B"}}; }
    JournalWrite write(const JournalHook &hook = {}) const
    {
        return writeFilesTogether(dir.path(), journalName, changes(), hook);
    }
    JournalRecovery finish() const { return finishJournal(dir.path(), journalName, names); }
    // Both files old, or both new; nothing of the change left beside them.
    std::string state() const
    {
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        if (left != QStringList{names[0], names[1]})
            return "left over: " + left.join(QStringLiteral(", ")).toStdString();
        if (bytes(names[0]) == "old A" && bytes(names[1]) == "old B, longer")
            return "both old";
        if (bytes(names[0]) == "new A bytes" && bytes(names[1]) == "new B")
            return "both new";
        return "out of step: " + bytes(names[0]).toStdString() + " / " + bytes(names[1]).toStdString();
    }
};

// Ends the change after the given step, as a hard end there would.
JournalHook endAfter(JournalStep last, int renamed = 0)
{
    return [last, renamed](JournalStep step, int done) { return !(step == last && done == renamed); };
}

} // namespace

TEST(FileJournal, AChangeWritesBothFilesAndLeavesNothingBehind)
{
    PairFolder f;
    const JournalWrite w = f.write();
    EXPECT_EQ(w.status, JournalWrite::Status::Written);
    EXPECT_EQ(f.state(), "both new");
    const JournalRecovery r = f.finish();
    EXPECT_EQ(r.status, JournalRecovery::Status::Clean);
    EXPECT_TRUE(r.removed.isEmpty());
}

// The four points a hard end can fall between, each followed by the next
// start's finishJournal.
TEST(FileJournal, AHardEndAtAnyStepLeavesBothOldOrBothNew)
{
    const struct {
        const char *name;
        JournalStep step;
        int renamed;
        const char *afterEnd;    // the two files as the hard end leaves them
        const char *afterStart;
        JournalRecovery::Status recovery;
        QStringList renamedAtStart;
    } cases[] = {
        {"temporaries written", JournalStep::TemporariesWritten, 0, "old A / old B, longer", "both old",
         JournalRecovery::Status::Clean, {}},
        {"journal written", JournalStep::JournalWritten, 0, "old A / old B, longer", "both new",
         JournalRecovery::Status::Finished, names},
        {"first file renamed", JournalStep::Renamed, 1, "new A bytes / old B, longer", "both new",
         JournalRecovery::Status::Finished, {names[1]}},
        {"second file renamed", JournalStep::Renamed, 2, "new A bytes / new B", "both new",
         JournalRecovery::Status::Finished, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        EXPECT_EQ(f.write(endAfter(c.step, c.renamed)).status, JournalWrite::Status::Stopped);
        EXPECT_EQ(f.bytes(names[0]) + " / " + f.bytes(names[1]), c.afterEnd);
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, c.recovery);
        EXPECT_EQ(r.renamed, c.renamedAtStart);
        EXPECT_EQ(f.state(), c.afterStart);
        // A second start finds nothing to do.
        EXPECT_EQ(f.finish().status, JournalRecovery::Status::Clean);
        EXPECT_EQ(f.state(), c.afterStart);
    }
}

// A journal that cannot be finished is reported and changes nothing: its
// files, its temporaries and the journal itself stay for a look.
TEST(FileJournal, AJournalThatCannotBeFinishedChangesNothing)
{
    const struct {
        const char *name;
        std::function<void(PairFolder &)> damage;
        const char *reason;
    } cases[] = {
        {"a temporary missing", [](PairFolder &f) { QFile::remove(f.path("B.dat.neu")); },
         "Die Zwischendatei \"B.dat.neu\", die das Journal \"Paar.journal\" nennt, fehlt."},
        {"a temporary changed", [](PairFolder &f) { writeFile(f.path("B.dat.neu"), "new C"); },
         "Die Zwischendatei \"B.dat.neu\" enthält nicht, was das Journal \"Paar.journal\" nennt."},
        {"a journal naming a file of another folder",
         [](PairFolder &f) {
             QByteArray j = f.bytes(journalName);
             j.replace("B.dat", "../B.dat");
             writeFile(f.path(journalName), j);
         },
         "Das Journal \"Paar.journal\" lässt sich nicht lesen."},
        {"a journal of NUL bytes", [](PairFolder &f) { writeFile(f.path(journalName), QByteArray(40, '\0')); },
         "Das Journal \"Paar.journal\" lässt sich nicht lesen."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        f.write(endAfter(JournalStep::JournalWritten));
        c.damage(f);
        const QByteArray journal = f.bytes(journalName);
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, JournalRecovery::Status::Broken);
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(f.bytes(names[0]), "old A");
        EXPECT_EQ(f.bytes(names[1]), "old B, longer");
        EXPECT_EQ(f.bytes(journalName), journal);
        EXPECT_TRUE(QFileInfo::exists(f.path("A.dat.neu")));
        // The next change of the pair writes both files whole and ends it.
        EXPECT_EQ(f.write().status, JournalWrite::Status::Written);
        EXPECT_EQ(f.state(), "both new");
    }
}

// Temporaries without a journal were never named: the next start removes them.
TEST(FileJournal, TemporariesWithoutAJournalAreRemoved)
{
    PairFolder f;
    writeFile(f.path("A.dat.neu"), "half");
    const JournalRecovery r = f.finish();
    EXPECT_EQ(r.status, JournalRecovery::Status::Clean);
    EXPECT_EQ(r.removed, QStringList{"A.dat.neu"});
    EXPECT_EQ(f.state(), "both old");

    // A journal cut off while it was written came before any rename: the
    // change is dropped whole.
    for (const qsizetype keep : {0, 5, 30}) {
        SCOPED_TRACE(keep);
        f.write(endAfter(JournalStep::JournalWritten));
        writeFile(f.path(journalName), f.bytes(journalName).left(keep));
        EXPECT_EQ(f.finish().status, JournalRecovery::Status::Clean);
        EXPECT_EQ(f.state(), "both old");
    }
}

// A temporary that cannot be written drops the whole change; a rename that
// fails after the first one leaves the journal, and the next start ends it.
TEST(FileJournal, FailuresDropTheChangeOrLeaveItToTheJournal)
{
    {
        SCOPED_TRACE("second temporary cannot be written");
        PairFolder f;
        ASSERT_TRUE(QDir(f.dir.path()).mkpath("B.dat.neu/x"));
        const JournalWrite w = f.write();
        EXPECT_EQ(w.status, JournalWrite::Status::NothingChanged);
        EXPECT_EQ(w.fileName, names[1]);
        EXPECT_EQ(w.error.number, EISDIR);
        EXPECT_FALSE(QFileInfo::exists(f.path("A.dat.neu")));
        EXPECT_FALSE(QFileInfo::exists(f.path(journalName)));
        EXPECT_EQ(f.bytes(names[0]), "old A");
    }
    {
        SCOPED_TRACE("second rename fails");
        PairFolder f;
        // Just before the second rename its target becomes a folder.
        const JournalWrite w = f.write([&f](JournalStep step, int renamed) {
            if (step == JournalStep::Renamed && renamed == 1) {
                QFile::remove(f.path(names[1]));
                QDir(f.dir.path()).mkpath("B.dat/x");
            }
            return true;
        });
        EXPECT_EQ(w.status, JournalWrite::Status::Pending);
        EXPECT_EQ(w.fileName, names[1]);
        EXPECT_TRUE(QFileInfo::exists(f.path(journalName)));
        EXPECT_EQ(f.finish().status, JournalRecovery::Status::Broken);
        QDir(f.path(names[1])).removeRecursively();
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, JournalRecovery::Status::Finished);
        EXPECT_EQ(r.renamed, QStringList{names[1]});
        EXPECT_EQ(f.state(), "both new");
    }
}

// A real hard end: a child process changes the pair again and again, each
// change giving both files the same new version, and is killed at a moment
// chosen at random. After finishJournal both files always hold one version.
TEST(FileJournal, AKillAtAnyMomentLeavesThePairInStep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Files of some size, so that a change takes a while.
    const auto version = [](char file, int k) {
        return QByteArray(1, file) + QByteArray::number(k) + ':' + QByteArray(100'000 + k % 7, char('a' + k % 26));
    };
    std::mt19937 random(20261214);
    int between = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = round * 1000;; ++k)
                writeFilesTogether(dir.path(), journalName, {{names[0], version('A', k)}, {names[1], version('B', k)}});
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(5'000, 60'000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        between += QFileInfo::exists(dir.filePath(journalName)) ? 1 : 0;
        const JournalRecovery r = finishJournal(dir.path(), journalName, names);
        ASSERT_NE(r.status, JournalRecovery::Status::Broken) << r.reason.toStdString();
        const QByteArray a = readFile(dir.filePath(names[0])), b = readFile(dir.filePath(names[1]));
        if (a.isEmpty() && b.isEmpty())
            continue; // killed before the first change of all
        ASSERT_EQ(a.mid(1, a.indexOf(':')), b.mid(1, b.indexOf(':'))) << "round " << round;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
    // Some kills fell between the journal and its removal.
    RecordProperty("killsWithAJournal", between);
}
