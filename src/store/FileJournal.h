#pragma once
// Files of one folder that change together or not at all, a hard end
// included. A change writes each file's new bytes whole to "<name>.neu"
// beside it and syncs them; then it writes a journal naming the files with
// the size and a BLAKE2b checksum of their new bytes, and syncs it; then it
// renames the new files over the old ones, one after the other, and removes
// the journal.
// After a hard end at any moment the files hold their old bytes (no journal:
// the temporaries are removed) or, once finishJournal has run, all their new
// bytes (the journal's remaining renames are done). A journal that does not
// prove what to do is never guessed at: it stands, and no change starts
// while it does.

#include "store/GridFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zq {

// One file of a change: its name in the folder and its new bytes.
struct FileChange {
    QString fileName;
    QByteArray bytes;
};

// The temporary file that holds a file's new bytes until the rename.
QString journalTemporaryName(const QString &fileName);

// What a change of files did.
enum class ChangeStatus {
    Written,         // every file holds its new bytes
    NothingChanged,  // every file holds its old bytes
    Pending,         // renamed in part: the journal stands, to be finished
};

struct JournalWrite {
    ChangeStatus status = ChangeStatus::NothingChanged;
    // NothingChanged, Pending: the file that failed; a leftover under a
    // temporary's name that could not be removed is named itself.
    QString fileName;
    SaveError error;       // and why
    QStringList renamed;   // Pending: the files that hold their new bytes
};

// Writes the changes as one, in their order. Names are plain file names of
// the folder. Nothing is written while the folder holds the journal of an
// earlier change: finish it first.
JournalWrite writeFilesTogether(const QString &folder, const QString &journalName,
                                const std::vector<FileChange> &changes);

// What the folder holds of one file of a change, as far as the journal's
// entry for it proves: the file and its temporary compared with the bytes
// the entry names.
struct JournalFileState {
    enum class File {
        New,      // holds the named bytes
        Old,      // does not hold them (or is not there)
        Unknown,  // the journal has no sound entry for it: nothing to compare with
    };
    enum class Temporary {
        Absent,      // nothing under the temporary's name
        NotRegular,  // a link, a folder or anything but a regular file
        Ready,       // a regular file holding the named bytes
        Other,       // a regular file holding other bytes
        Unknown,     // a regular file, but no sound entry to compare it with
    };
    QString fileName;
    File file = File::Unknown;
    Temporary temporary = Temporary::Absent;
};

// "Stand: "A" ist bereits neu; ...": the one wording of what the folder holds.
QString journalStateText(const std::vector<JournalFileState> &state);
// What the folder holds of each of fileNames, as the journal's sound entries
// prove it; without a journal nothing is proven.
std::vector<JournalFileState> journalState(const QString &folder, const QString &journalName,
                                           const QStringList &fileNames);

// Whether anything stands under the journal's name in the folder (a link
// included): no change starts while it does.
bool journalStands(const QString &folder, const QString &journalName);

// The names under which a folder stands: nothing here can replace or
// remove it.
QStringList foldersAmong(const QString &folder, const QStringList &names);
// Whether this program may create, rename and remove names in the folder.
bool folderWritable(const QString &folder);

struct JournalRecovery {
    enum class Status {
        Clean,       // no journal; temporaries left without one were removed
        Finished,    // a journal was finished: every file it names holds its new bytes
        Dropped,     // a journal that did not read whole, with every temporary
                     // still there and no file holding the bytes an entry
                     // names (no rename had begun): dropped with them
        NotDropped,  // such a journal that could not be removed now: it stands,
                     // and the next try drops it
        Unfinished,  // a sound journal whose renames or removal failed now:
                     // it stands, and the next try finishes it
        Broken,      // a journal that proves nothing: it stands, untouched
    };
    Status status = Status::Clean;
    QStringList renamed;   // the files renamed now
    QStringList removed;   // the temporaries removed
    // Dropped and every standing status: why, in German, naming the files.
    QString why;
    // Standing: what the folder holds of each file, checked after this try.
    std::vector<JournalFileState> state;
    // The journal names a file that is not one of the change's files.
    bool namesOtherFiles = false;
    // NotDropped, Unfinished: the removal or rename that failed now; Clean,
    // Dropped: the last temporary that could not be removed.
    std::optional<SaveError> error;
    // Clean, Dropped: the temporaries that could not be removed.
    QStringList notRemoved;

    // The journal is still there: the files must not change.
    bool stands() const
    {
        return status == Status::NotDropped || status == Status::Unfinished || status == Status::Broken;
    }
    // Standing: why, and on a line of its own what the folder holds.
    QString reason() const;
};

// Settles what a hard end or a failure left of a change of fileNames. A
// journal reads whole when it is as written and names every one of fileNames
// exactly once, and nothing else. Such a journal is finished when every file
// has either its temporary (a regular file) with exactly the named bytes or
// already those bytes: the temporaries are renamed and the journal goes. A
// journal that does not read whole is dropped only while every file of
// fileNames still has its temporary and no file holds the bytes that a sound
// entry of it names. Anything else changes nothing. Without
// a journal, the temporaries of fileNames are removed: they were never named.
JournalRecovery finishJournal(const QString &folder, const QString &journalName, const QStringList &fileNames);

// The points a change passes.
enum class JournalStep {
    TemporariesWritten,  // every new file written and synced, no journal yet
    JournalWritten,      // the journal written and synced, nothing renamed
    Renamed,             // one more file renamed (renamed: how many so far)
};
using JournalHook = std::function<bool(JournalStep step, int renamed)>;
// For tests: called at each step of every change; false ends the change
// there as a hard end would (nothing more is written, renamed or removed,
// and the change answers Pending). An empty hook ends no change.
void setJournalStepHook(JournalHook hook);

} // namespace zq
