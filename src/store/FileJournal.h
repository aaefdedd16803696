#pragma once
// Files of one folder that change together or not at all, a hard end
// included. A change writes each file's new bytes whole to "<name>.neu"
// beside it and syncs them; then it writes a journal naming the files with
// the size and a BLAKE2b checksum of their new bytes, and syncs it; then it
// renames the new files over the old ones, one after the other, and removes
// the journal.
// After a hard end at any moment the files hold their old bytes (no journal:
// the temporaries are removed) or, once finishJournal has run, all their new
// bytes (the journal's remaining renames are done).

#include "store/GridFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zq {

// One file of a change: its name in the folder and its new bytes.
struct FileChange {
    QString fileName;
    QByteArray bytes;
};

// The temporary file that holds a file's new bytes until the rename.
QString journalTemporaryName(const QString &fileName);

// The points a change passes; a test ends a change at one of them as a hard
// end would.
enum class JournalStep {
    TemporariesWritten,  // every new file written and synced, no journal yet
    JournalWritten,      // the journal written and synced, nothing renamed
    Renamed,             // one more file renamed (renamed: how many so far)
};
// Answers whether the change goes on after the step.
using JournalHook = std::function<bool(JournalStep step, int renamed)>;

struct JournalWrite {
    enum class Status {
        Written,         // every file holds its new bytes; no journal left
        NothingChanged,  // every file holds its old bytes; no journal left
        Pending,         // renamed in part: the journal stays to be finished
        Stopped,         // the hook ended the change, as a hard end would
    };
    Status status = Status::NothingChanged;
    QString fileName;  // NothingChanged, Pending: the file that failed
    SaveError error;   // and why
};

// Writes the changes as one, in their order. Names are plain file names of
// the folder.
JournalWrite writeFilesTogether(const QString &folder, const QString &journalName,
                                const std::vector<FileChange> &changes, const JournalHook &hook = {});

struct JournalRecovery {
    enum class Status {
        Clean,     // no journal (temporaries left without one were removed)
        Finished,  // a journal was finished: every file it names holds its new bytes
        Broken,    // a journal that cannot be finished: nothing was changed
    };
    Status status = Status::Clean;
    QStringList renamed;   // Finished: the files renamed now
    QStringList removed;   // the temporaries removed
    QString reason;        // Broken: why, in German, naming the files
};

// Finishes a journal a hard end left: when every file it names has either
// its temporary with exactly the named bytes or already those bytes, the
// temporaries still there are renamed and the journal goes. Otherwise (a
// temporary missing or changed, a journal that does not read, a name not
// among fileNames) nothing changes and the answer says why. Without a
// journal, the temporaries of fileNames are removed: they were never named.
JournalRecovery finishJournal(const QString &folder, const QString &journalName, const QStringList &fileNames);

} // namespace zq
