// Two files that change together: after a hard end at any step of a change,
// the next finishJournal leaves both old or both new, and never one of each.
// A journal that does not prove what to do is never guessed at.

#include "QtPrinters.h"
#include "GridFiles.h"
#include "JournalSteps.h"
#include "SystemLimits.h"
#include "store/FileJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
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
    JournalWrite write() const { return writeFilesTogether(dir.path(), journalName, changes()); }
    // A change that a hard end cut off after the given step.
    void writeUntil(JournalStep last, int renamed = 0) const
    {
        const StepHook hook(StepHook::endAfter(last, renamed));
        EXPECT_EQ(write().status, ChangeStatus::Pending);
    }
    JournalRecovery finish() const { return finishJournal(dir.path(), journalName, names); }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    }
    // Both files old, or both new; nothing of the change left beside them.
    std::string state() const
    {
        const QStringList left = entries();
        if (left != QStringList{names[0], names[1]})
            return "left over: " + left.join(QStringLiteral(", ")).toStdString();
        if (bytes(names[0]) == "old A" && bytes(names[1]) == "old B, longer")
            return "both old";
        if (bytes(names[0]) == "new A bytes" && bytes(names[1]) == "new B")
            return "both new";
        return "out of step: " + bytes(names[0]).toStdString() + " / " + bytes(names[1]).toStdString();
    }
    // Every name of the folder with its bytes: what "nothing changed" compares.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> out;
        for (const QString &name : entries())
            out[name] = QFileInfo(path(name)).isSymLink() ? "link to " + QFileInfo(path(name)).symLinkTarget().toUtf8()
                                                          : bytes(name);
        return out;
    }
};

} // namespace

TEST(FileJournal, AChangeWritesBothFilesAndLeavesNothingBehind)
{
    PairFolder f;
    const JournalWrite w = f.write();
    EXPECT_EQ(w.status, ChangeStatus::Written);
    EXPECT_EQ(w.renamed, names);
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
        f.writeUntil(c.step, c.renamed);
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

namespace {

QByteArray withJournal(PairFolder &f, const std::function<QByteArray(QByteArray)> &change)
{
    return change(f.bytes(journalName));
}

void putJournal(PairFolder &f, const QByteArray &text) { writeFile(f.path(journalName), text); }

} // namespace

// A journal that does not read whole (cut, altered, naming a file that is
// not one of the pair) while every file still has its temporary: no rename
// can have begun, so the change is dropped with its temporaries and both
// files stay old. Should a file already hold the bytes that a sound entry of
// the journal names, a rename may have happened: nothing is dropped, and the
// reason says which file is new.
TEST(FileJournal, AJournalThatDoesNotReadWholeIsDroppedOnlyBeforeAnyRename)
{
    const struct {
        const char *name;
        std::function<QByteArray(QByteArray)> journal;
    } cases[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"the start of its head", [](QByteArray j) { return j.left(5); }},
        {"its first line", [](QByteArray j) { return j.left(j.indexOf('\n') + 1); }},
        {"half of it", [](QByteArray j) { return j.left(j.size() / 2); }},
        {"its last 5 bytes missing", [](QByteArray j) { return j.chopped(5); }},
        {"CR LF after the end", [](QByteArray j) { return j.replace("Ende\n", "Ende\r\n"); }},
        {"an empty line after the end", [](QByteArray j) { return j + '\n'; }},
        {"NUL bytes", [](QByteArray) { return QByteArray(40, '\0'); }},
        {"a name of another folder", [](QByteArray j) { return j.replace("B.dat", "../B.dat"); }},
        {"an entry twice",
         [](QByteArray j) {
             QList<QByteArray> lines = j.split('\n');
             lines.insert(2, lines[1]);
             return lines.join('\n');
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        f.writeUntil(JournalStep::JournalWritten);
        const QByteArray journal = withJournal(f, c.journal);
        putJournal(f, journal);
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, JournalRecovery::Status::Dropped) << r.reason().toStdString();
        EXPECT_EQ(r.removed, (QStringList{"A.dat.neu", "B.dat.neu"}));
        EXPECT_EQ(f.state(), "both old");

        // The same journal, with "A.dat" already holding its new bytes.
        PairFolder renamed;
        renamed.writeUntil(JournalStep::JournalWritten);
        const QByteArray entryOfA = renamed.bytes(journalName).split('\n')[1];
        putJournal(renamed, journal);
        writeFile(renamed.path(names[0]), "new A bytes");
        const auto before = renamed.snapshot();
        const JournalRecovery kept = renamed.finish();
        if (!journal.split('\n').contains(entryOfA)) {
            EXPECT_EQ(kept.status, JournalRecovery::Status::Dropped) << "no entry names the bytes of \"A.dat\"";
            continue;
        }
        EXPECT_EQ(kept.status, JournalRecovery::Status::Broken) << kept.reason().toStdString();
        EXPECT_EQ(renamed.snapshot(), before);
        if (journal.count(entryOfA) == 1) {
            EXPECT_TRUE(kept.reason().contains("\nStand: \"A.dat\" ist bereits neu, und \"A.dat.neu\" enthält dieselbe "
                                               "neue Fassung; "))
                << kept.reason().toStdString();
        }
    }
}

// The same journals once a rename has begun, and sound journals whose
// temporary is missing, changed or no regular file: nothing proves what to
// do, so nothing changes. The files, the temporaries and the journal stay,
// the reason says what the folder holds, and no change starts meanwhile.
TEST(FileJournal, AJournalThatProvesNothingChangesNothing)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString elsewhere = outside.filePath("elsewhere.dat");
    const struct {
        const char *name;
        std::function<void(PairFolder &)> damage;
        const char *reason;
    } cases[] = {
        {"half the journal after the first rename",
         [](PairFolder &f) {
             ASSERT_EQ(::rename(QFile::encodeName(f.path("A.dat.neu")), QFile::encodeName(f.path("A.dat"))), 0);
             putJournal(f, withJournal(f, [](QByteArray j) { return j.left(j.size() / 2); }));
         },
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt.\nStand: ob \"A.dat\" schon neu ist, lässt "
         "sich nicht sagen, und \"A.dat.neu\" gibt es nicht; ob \"B.dat\" schon neu ist und ob \"B.dat.neu\" die "
         "neue Fassung enthält, lässt sich nicht sagen."},
        {"its last 5 bytes missing after the first rename",
         [](PairFolder &f) {
             ASSERT_EQ(::rename(QFile::encodeName(f.path("A.dat.neu")), QFile::encodeName(f.path("A.dat"))), 0);
             putJournal(f, withJournal(f, [](QByteArray j) { return j.chopped(5); }));
         },
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt.\nStand: \"A.dat\" ist bereits neu; "
         "\"B.dat\" ist noch nicht neu, die neue Fassung liegt als \"B.dat.neu\" bereit."},
        {"CR LF after the end after the first rename",
         [](PairFolder &f) {
             ASSERT_EQ(::rename(QFile::encodeName(f.path("A.dat.neu")), QFile::encodeName(f.path("A.dat"))), 0);
             putJournal(f, withJournal(f, [](QByteArray j) { return j.replace("Ende\n", "Ende\r\n"); }));
         },
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt.\nStand: \"A.dat\" ist bereits neu; "
         "\"B.dat\" ist noch nicht neu, die neue Fassung liegt als \"B.dat.neu\" bereit."},
        {"an empty journal without temporaries",
         [](PairFolder &f) {
             QFile::remove(f.path("A.dat.neu"));
             QFile::remove(f.path("B.dat.neu"));
             putJournal(f, {});
         },
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt.\nStand: ob \"A.dat\" schon neu ist, lässt "
         "sich nicht sagen, und \"A.dat.neu\" gibt es nicht; ob \"B.dat\" schon neu ist, lässt sich nicht sagen, und "
         "\"B.dat.neu\" gibt es nicht."},
        {"a name of another folder with a temporary missing",
         [](PairFolder &f) {
             QFile::remove(f.path("B.dat.neu"));
             putJournal(f, withJournal(f, [](QByteArray j) { return j.replace("B.dat", "../x"); }));
         },
         "Das Journal \"Paar.journal\" nennt eine Datei, die nicht zu \"A.dat\" und \"B.dat\" gehört: \"../x\".\n"
         "Stand: \"A.dat\" ist noch nicht neu, die neue Fassung liegt als \"A.dat.neu\" bereit; ob \"B.dat\" schon "
         "neu ist, lässt sich nicht sagen, und \"B.dat.neu\" gibt es nicht."},
        {"a temporary missing", [](PairFolder &f) { QFile::remove(f.path("B.dat.neu")); },
         "Die Zwischendatei \"B.dat.neu\", die das Journal \"Paar.journal\" nennt, fehlt.\nStand: \"A.dat\" ist noch "
         "nicht neu, die neue Fassung liegt als \"A.dat.neu\" bereit; \"B.dat\" ist noch nicht neu, und seine neue "
         "Fassung \"B.dat.neu\" fehlt."},
        {"a temporary changed", [](PairFolder &f) { writeFile(f.path("B.dat.neu"), "new C"); },
         "Die Zwischendatei \"B.dat.neu\" enthält nicht, was das Journal \"Paar.journal\" nennt.\nStand: \"A.dat\" ist "
         "noch nicht neu, die neue Fassung liegt als \"A.dat.neu\" bereit; \"B.dat\" ist noch nicht neu, und "
         "\"B.dat.neu\" enthält nicht die neue Fassung."},
        {"a temporary linked to a file outside the folder",
         [&elsewhere](PairFolder &f) {
             // The link points at exactly the bytes the journal names.
             writeFile(elsewhere, "new B");
             QFile::remove(f.path("B.dat.neu"));
             ASSERT_TRUE(QFile::link(elsewhere, f.path("B.dat.neu")));
         },
         "Die Zwischendatei \"B.dat.neu\" ist keine gewöhnliche Datei.\nStand: \"A.dat\" ist noch nicht neu, die neue "
         "Fassung liegt als \"A.dat.neu\" bereit; \"B.dat\" ist noch nicht neu, und \"B.dat.neu\" ist keine "
         "gewöhnliche Datei."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        f.writeUntil(JournalStep::JournalWritten);
        c.damage(f);
        const auto before = f.snapshot();
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, JournalRecovery::Status::Broken);
        EXPECT_TRUE(r.stands());
        EXPECT_EQ(r.reason(), QString::fromUtf8(c.reason));
        EXPECT_EQ(f.snapshot(), before);
        // No change starts while the journal stands.
        const JournalWrite w = f.write();
        EXPECT_EQ(w.status, ChangeStatus::NothingChanged);
        EXPECT_EQ(w.fileName, journalName);
        EXPECT_EQ(f.snapshot(), before);
    }
    EXPECT_EQ(readFile(elsewhere), "new B");
}

// A journal proves what to do only for the whole change: every file named
// exactly once, in any order, and nothing else. One that names a file alone,
// a file twice or a third file is dropped only while every temporary is
// still there; once a file was renamed it stands, untouched, and says why.
TEST(FileJournal, AJournalProvesTheWholeChangeOrNothing)
{
    using Status = JournalRecovery::Status;
    // The journal's lines: head, entry of A, entry of B, end.
    const auto lines = [](const QByteArray &j) { return j.split('\n').mid(0, 4); };
    const auto joined = [](const QList<QByteArray> &l) { return l.join('\n') + '\n'; };
    const struct {
        const char *name;
        std::function<QByteArray(const QList<QByteArray> &)> journal;
        const char *renamedFirst;  // the file renamed before the hard end, if any
        Status status;
        const char *state;         // the two files after finishJournal
        const char *why;
    } cases[] = {
        {"A alone, nothing renamed", [&](auto l) { return joined({l[0], l[1], l[3]}); }, nullptr, Status::Dropped,
         "both old", "Das Journal \"Paar.journal\" nennt \"B.dat\" nicht."},
        {"A alone, A already new", [&](auto l) { return joined({l[0], l[1], l[3]}); }, "A.dat", Status::Broken,
         "new A bytes / old B, longer", "Das Journal \"Paar.journal\" nennt \"B.dat\" nicht."},
        {"B alone, nothing renamed", [&](auto l) { return joined({l[0], l[2], l[3]}); }, nullptr, Status::Dropped,
         "both old", "Das Journal \"Paar.journal\" nennt \"A.dat\" nicht."},
        {"B alone, B already new", [&](auto l) { return joined({l[0], l[2], l[3]}); }, "B.dat", Status::Broken,
         "old A / new B", "Das Journal \"Paar.journal\" nennt \"A.dat\" nicht."},
        {"A twice, nothing renamed", [&](auto l) { return joined({l[0], l[1], l[1], l[2], l[3]}); }, nullptr,
         Status::Dropped, "both old", "Das Journal \"Paar.journal\" nennt \"A.dat\" mehr als einmal."},
        {"A twice, A already new", [&](auto l) { return joined({l[0], l[1], l[2], l[1], l[3]}); }, "A.dat",
         Status::Broken, "new A bytes / old B, longer",
         "Das Journal \"Paar.journal\" nennt \"A.dat\" mehr als einmal."},
        {"a third name, nothing renamed",
         [&](auto l) { return joined({l[0], l[1], l[2], QByteArray(l[2]).replace("B.dat", "C.dat"), l[3]}); }, nullptr,
         Status::Dropped, "both old",
         "Das Journal \"Paar.journal\" nennt eine Datei, die nicht zu \"A.dat\" und \"B.dat\" gehört: \"C.dat\"."},
        {"a third name, A already new",
         [&](auto l) { return joined({l[0], l[1], l[2], QByteArray(l[2]).replace("B.dat", "C.dat"), l[3]}); }, "A.dat",
         Status::Broken, "new A bytes / old B, longer",
         "Das Journal \"Paar.journal\" nennt eine Datei, die nicht zu \"A.dat\" und \"B.dat\" gehört: \"C.dat\"."},
        {"the other order, nothing renamed", [&](auto l) { return joined({l[0], l[2], l[1], l[3]}); }, nullptr,
         Status::Finished, "both new", ""},
        {"the other order, B already new", [&](auto l) { return joined({l[0], l[2], l[1], l[3]}); }, "B.dat",
         Status::Finished, "both new", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        f.writeUntil(JournalStep::JournalWritten);
        putJournal(f, c.journal(lines(f.bytes(journalName))));
        if (c.renamedFirst) {
            const QString name = QString::fromUtf8(c.renamedFirst);
            ASSERT_EQ(::rename(QFile::encodeName(f.path(name + ".neu")), QFile::encodeName(f.path(name))), 0);
        }
        const auto before = f.snapshot();
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.why, QString::fromUtf8(c.why));
        if (c.status == Status::Broken) {
            EXPECT_EQ(f.snapshot(), before) << "nothing is touched";
            EXPECT_EQ(f.bytes(names[0]) + " / " + f.bytes(names[1]), c.state);
            EXPECT_EQ(f.write().status, ChangeStatus::NothingChanged) << "no change starts";
        } else {
            EXPECT_EQ(f.state(), c.state);
        }
    }
}

// Every journal a hard end or damage can leave, over every set of renames
// done before: finishJournal either settles the pair, both old or both new
// with nothing left over, or leaves the folder exactly as it was.
TEST(FileJournal, NoJournalLeavesThePairOutOfStep)
{
    std::vector<std::pair<std::string, std::function<QByteArray(const QList<QByteArray> &)>>> journals{
        {"whole", [](auto l) { return l.join('\n'); }},
        {"reordered", [](auto l) { return QList<QByteArray>{l[0], l[2], l[1], l[3], l[4]}.join('\n'); }},
        {"A alone", [](auto l) { return QList<QByteArray>{l[0], l[1], l[3], l[4]}.join('\n'); }},
        {"B alone", [](auto l) { return QList<QByteArray>{l[0], l[2], l[3], l[4]}.join('\n'); }},
        {"A twice", [](auto l) { return QList<QByteArray>{l[0], l[1], l[2], l[1], l[3], l[4]}.join('\n'); }},
        {"a third name",
         [](auto l) {
             return QList<QByteArray>{l[0], l[1], l[2], QByteArray(l[1]).replace("A.dat", "C.dat"), l[3], l[4]}.join('\n');
         }},
    };
    for (int cut = 0; cut < 190; cut += 7)
        journals.emplace_back("cut at " + std::to_string(cut), [cut](auto l) { return l.join('\n').left(cut); });
    for (const auto &[name, journal] : journals) {
        for (const QStringList &renamedBefore : {QStringList{}, QStringList{"A.dat"}, QStringList{"B.dat"}, names}) {
            SCOPED_TRACE(name + ", renamed before: " + renamedBefore.join(", ").toStdString());
            PairFolder f;
            f.writeUntil(JournalStep::JournalWritten);
            putJournal(f, journal(f.bytes(journalName).split('\n')));
            for (const QString &file : renamedBefore)
                ASSERT_EQ(::rename(QFile::encodeName(f.path(file + ".neu")), QFile::encodeName(f.path(file))), 0);
            const auto before = f.snapshot();
            const JournalRecovery r = f.finish();
            if (r.stands())
                EXPECT_EQ(f.snapshot(), before) << r.reason().toStdString();
            else
                EXPECT_TRUE(f.state() == "both old" || f.state() == "both new") << f.state();
        }
    }
}

// What the folder holds is said only as far as the journal's entries prove
// it: a file new or not, its temporary ready only with the named bytes.
TEST(FileJournal, TheStateSaysOnlyWhatTheEntriesProve)
{
    const struct {
        const char *name;
        std::function<void(PairFolder &)> leave;
        const char *state;
    } cases[] = {
        {"A renamed, B's temporary ready",
         [](PairFolder &f) { ::rename(QFile::encodeName(f.path("A.dat.neu")), QFile::encodeName(f.path("A.dat"))); },
         "Stand: \"A.dat\" ist bereits neu; \"B.dat\" ist noch nicht neu, die neue Fassung liegt als \"B.dat.neu\" "
         "bereit."},
        {"B's temporary with other bytes", [](PairFolder &f) { writeFile(f.path("B.dat.neu"), "other"); },
         "Stand: \"A.dat\" ist noch nicht neu, die neue Fassung liegt als \"A.dat.neu\" bereit; \"B.dat\" ist noch "
         "nicht neu, und \"B.dat.neu\" enthält nicht die neue Fassung."},
        {"B new by hand, its entry damaged",
         [](PairFolder &f) {
             writeFile(f.path("B.dat"), "new B");
             QFile::remove(f.path("B.dat.neu"));
             putJournal(f, f.bytes(journalName).replace("\t5\t", "\tfive\t"));
         },
         "Stand: \"A.dat\" ist noch nicht neu, die neue Fassung liegt als \"A.dat.neu\" bereit; ob \"B.dat\" schon "
         "neu ist, lässt sich nicht sagen, und \"B.dat.neu\" gibt es nicht."},
        {"no journal", [](PairFolder &f) { QFile::remove(f.path(journalName)); },
         "Stand: ob \"A.dat\" schon neu ist und ob \"A.dat.neu\" die neue Fassung enthält, lässt sich nicht sagen; ob "
         "\"B.dat\" schon neu ist und ob \"B.dat.neu\" die neue Fassung enthält, lässt sich nicht sagen."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        f.writeUntil(JournalStep::JournalWritten);
        c.leave(f);
        EXPECT_EQ(journalStateText(journalState(f.dir.path(), journalName, names)), QString::fromUtf8(c.state));
    }
}

// Temporaries without a journal were never named: the next start removes
// them; a link among them goes, never what it points to.
TEST(FileJournal, TemporariesWithoutAJournalAreRemoved)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeFile(outside.filePath("kept.dat"), "not ours");
    PairFolder f;
    writeFile(f.path("A.dat.neu"), "half");
    ASSERT_TRUE(QFile::link(outside.filePath("kept.dat"), f.path("B.dat.neu")));
    const JournalRecovery r = f.finish();
    EXPECT_EQ(r.status, JournalRecovery::Status::Clean);
    EXPECT_EQ(r.removed, (QStringList{"A.dat.neu", "B.dat.neu"}));
    EXPECT_EQ(f.state(), "both old");
    EXPECT_EQ(readFile(outside.filePath("kept.dat")), "not ours");

    // A change never writes through a link left under a temporary's name.
    ASSERT_TRUE(QFile::link(outside.filePath("kept.dat"), f.path("A.dat.neu")));
    EXPECT_EQ(f.write().status, ChangeStatus::Written);
    EXPECT_EQ(f.state(), "both new");
    EXPECT_EQ(readFile(outside.filePath("kept.dat")), "not ours");
}

// A temporary that cannot be written drops the whole change; a rename that
// fails after the first one leaves the journal, and so does one that fails
// while the journal is finished: the reason says which file is new already.
TEST(FileJournal, FailuresDropTheChangeOrLeaveItToTheJournal)
{
    {
        SCOPED_TRACE("a folder under the second temporary's name");
        PairFolder f;
        ASSERT_TRUE(QDir(f.dir.path()).mkpath("B.dat.neu/x"));
        const JournalWrite w = f.write();
        EXPECT_EQ(w.status, ChangeStatus::NothingChanged);
        EXPECT_EQ(w.fileName, "B.dat.neu") << "what is in the way is named";
        EXPECT_EQ(w.error.number, EISDIR);
        EXPECT_EQ(foldersAmong(f.dir.path(), {names[0], "B.dat.neu", journalName}), QStringList{"B.dat.neu"});
        EXPECT_FALSE(QFileInfo::exists(f.path("A.dat.neu")));
        EXPECT_FALSE(QFileInfo::exists(f.path(journalName)));
        EXPECT_EQ(f.bytes(names[0]), "old A");
    }
    {
        SCOPED_TRACE("second rename fails, then fails again while finishing");
        PairFolder f;
        JournalWrite w;
        {
            // Just before the second rename its target becomes a folder.
            const StepHook hook([&f](JournalStep step, int renamed) {
                if (step == JournalStep::Renamed && renamed == 1) {
                    QFile::remove(f.path(names[1]));
                    QDir(f.dir.path()).mkpath("B.dat/x");
                }
                return true;
            });
            w = f.write();
        }
        EXPECT_EQ(w.status, ChangeStatus::Pending);
        EXPECT_EQ(w.fileName, names[1]);
        EXPECT_EQ(w.error.number, EISDIR);
        EXPECT_EQ(w.renamed, QStringList{names[0]});
        EXPECT_TRUE(QFileInfo::exists(f.path(journalName)));

        const JournalRecovery stuck = f.finish();
        EXPECT_EQ(stuck.status, JournalRecovery::Status::Unfinished);
        EXPECT_TRUE(stuck.stands());
        EXPECT_EQ(stuck.reason(), QStringLiteral("\"B.dat.neu\" ließ sich nicht in \"B.dat\" umbenennen: %1 %2.\nStand: "
                                               "\"A.dat\" ist bereits neu; \"B.dat\" ist noch nicht neu, die neue "
                                               "Fassung liegt als \"B.dat.neu\" bereit.")
                                    .arg(EISDIR)
                                    .arg(qt_error_string(EISDIR)));
        EXPECT_EQ(f.write().status, ChangeStatus::NothingChanged);

        QDir(f.path(names[1])).removeRecursively();
        const JournalRecovery r = f.finish();
        EXPECT_EQ(r.status, JournalRecovery::Status::Finished);
        EXPECT_EQ(r.renamed, QStringList{names[1]});
        EXPECT_EQ(f.state(), "both new");
    }
}

// A folder its user may read but not write, with any leftover of a change
// in it: finishJournal reports what it cannot do, once, and changes nothing.
TEST(FileJournal, AFolderThatCannotBeWrittenIsReportedNeverRetried)
{
    const struct {
        const char *name;
        std::function<void(PairFolder &)> leave;
        JournalRecovery::Status status;
        const char *reasonStart;
    } cases[] = {
        {"an empty journal", [](PairFolder &f) { putJournal(f, {}); }, JournalRecovery::Status::Broken,
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt.\nStand:"},
        {"the start of its head",
         [](PairFolder &f) {
             f.writeUntil(JournalStep::JournalWritten);
             putJournal(f, "Zahlen");
         },
         JournalRecovery::Status::NotDropped,
         "Das Journal \"Paar.journal\" ist unvollständig oder beschädigt. Es ließ sich nicht entfernen: 13 "},
        {"temporaries without a journal", [](PairFolder &f) { f.writeUntil(JournalStep::TemporariesWritten); },
         JournalRecovery::Status::Clean, "not removed A.dat.neu, B.dat.neu: 13 "},
        {"a sound journal", [](PairFolder &f) { f.writeUntil(JournalStep::JournalWritten); },
         JournalRecovery::Status::Unfinished, "\"A.dat.neu\" ließ sich nicht in \"A.dat\" umbenennen: 13 "},
        {"a sound journal with every file renamed", [](PairFolder &f) { f.writeUntil(JournalStep::Renamed, 2); },
         JournalRecovery::Status::Unfinished, "Das Journal \"Paar.journal\" ließ sich nicht entfernen: 13 "},
    };
    // What the try reports: why the journal stands, or what was left.
    const auto said = [](const JournalRecovery &r) {
        return r.stands() ? r.reason()
                          : "not removed " + r.notRemoved.join(", ") + ": " + (r.error ? errorText(*r.error) : "");
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PairFolder f;
        c.leave(f);
        const auto before = f.snapshot();
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        for (const QString &name : f.entries())
            QFile::setPermissions(f.path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QFile::setPermissions(f.dir.path(), readOnly);
        JournalRecovery r;
        {
            UnprivilegedUser user;
            if (!user.permissionsCount()) {
                QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
            }
            r = f.finish();
            // Asked again, it says the same and still changes nothing.
            EXPECT_EQ(said(f.finish()), said(r));
        }
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(said(r).startsWith(QString::fromUtf8(c.reasonStart))) << said(r).toStdString();
        EXPECT_EQ(f.snapshot(), before);
    }
}

// A real hard end: a child process changes the pair again and again, each
// change giving both files the same new version, and is killed at a moment
// chosen at random once its first change is done. After finishJournal both
// files always hold one version, and enough kills fell while a journal stood
// to show it.
TEST(FileJournal, AKillAtAnyMomentLeavesThePairInStep)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Files of some size, so that a change takes a while.
    const auto version = [](char file, int k) {
        return QByteArray(1, file) + QByteArray::number(k) + ':' + QByteArray(100'000 + k % 7, char('a' + k % 26));
    };
    std::mt19937 random(20261214);
    int rounds = 0, between = 0;
    for (; rounds < 300 && (rounds < 25 || between < 3); ++rounds) {
        // The child writes a byte here when its first change is done.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            for (int k = rounds * 1000;; ++k) {
                writeFilesTogether(dir.path(), journalName, {{names[0], version('A', k)}, {names[1], version('B', k)}});
                if (started[1] >= 0) {
                    if (::write(started[1], "x", 1) != 1)
                        ::_exit(1);
                    ::close(started[1]);
                    started[1] = -1;
                }
            }
        }
        ::close(started[1]);
        char byte = 0;
        const ssize_t got = ::read(started[0], &byte, 1);
        ::close(started[0]);
        if (got == 1)
            usleep(useconds_t(std::uniform_int_distribution<int>(5'000, 60'000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(got, 1) << "the child ended before its first change was done";
        between += QFileInfo::exists(dir.filePath(journalName)) ? 1 : 0;
        const JournalRecovery r = finishJournal(dir.path(), journalName, names);
        ASSERT_FALSE(r.stands()) << r.reason().toStdString();
        const QByteArray a = readFile(dir.filePath(names[0])), b = readFile(dir.filePath(names[1]));
        ASSERT_EQ(a.mid(1, a.indexOf(':')), b.mid(1, b.indexOf(':'))) << "round " << rounds;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
    EXPECT_GE(between, 3) << "only " << between << " of " << rounds << " kills fell while a journal stood";
    RecordProperty("killsWithAJournal", between);
    RecordProperty("kills", rounds);
}
