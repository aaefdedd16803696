#include "store/FileJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zq {
namespace {

const QByteArray journalHead = "Zahlenquirl-Journal 1";
const QByteArray journalEnd = "Ende";
// A journal names a few files; anything larger is not one.
constexpr qint64 maxJournalBytes = 64 * 1024;
constexpr qsizetype hashLength = 64;

JournalHook &stepHook()
{
    static JournalHook hook;
    return hook;
}

// A checksum of the new bytes: finds a temporary that is not what was written.
QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex();
}

SaveError errorOf(int number)
{
    if (number == 0)
        number = EIO;
    return {number, qt_error_string(number)};
}

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// Whether anything stands under the name, a dangling link included.
bool present(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

// A regular file itself, not a link to one.
bool regularFile(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A folder itself, not a link to one.
bool folderAt(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes the name itself (never what a link points to); nothing there is fine.
std::optional<SaveError> removeName(const QString &path)
{
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT)
        return errorOf(errno);
    return std::nullopt;
}

// Makes the folder's entries (new names, renames, removals) durable. A file
// system that cannot sync a folder keeps them in order anyway.
void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<SaveError> renameOver(const QString &from, const QString &to)
{
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        return errorOf(errno);
    return std::nullopt;
}

bool plainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

struct JournalEntry {
    QString fileName;
    qint64 size = 0;
    QByteArray hash;
};

QByteArray journalText(const std::vector<FileChange> &changes)
{
    QByteArray text = journalHead + '\n';
    for (const FileChange &c : changes)
        text += c.fileName.toUtf8() + '\t' + QByteArray::number(c.bytes.size()) + '\t' + checksum(c.bytes) + '\n';
    return text + journalEnd + '\n';
}

const JournalEntry *entryFor(const std::vector<JournalEntry> &entries, const QString &fileName)
{
    for (const JournalEntry &e : entries)
        if (e.fileName == fileName)
            return &e;
    return nullptr;
}

// A journal as read: the entries that prove their file (the one entry of a
// file of fileNames), and whether it is whole: as written (head, entries,
// end, and nothing else) and naming every file of fileNames exactly once.
struct ReadJournal {
    std::vector<JournalEntry> entries;
    // Every sound entry naming a file of fileNames, one named twice included.
    std::vector<JournalEntry> named;
    bool whole = false;
    bool namesOthers = false;
    QString fault;  // not whole: why, in German
};

std::optional<JournalEntry> entryOf(const QByteArray &line)
{
    const QList<QByteArray> cells = line.split('\t');
    if (cells.size() != 3)
        return std::nullopt;
    JournalEntry e;
    e.fileName = QString::fromUtf8(cells[0]);
    bool sizeRead = false;
    e.size = cells[1].toLongLong(&sizeRead);
    e.hash = cells[2];
    const bool hex = std::all_of(e.hash.begin(), e.hash.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (!sizeRead || e.size < 0 || e.hash.size() != hashLength || !hex)
        return std::nullopt;
    return e;
}

// Names read from a journal as a box shows them: unprintable characters as
// "?", at most 80 characters each, quoted and joined.
QString shownNames(const QStringList &names)
{
    QStringList shown;
    for (QString name : names) {
        for (QChar &ch : name)
            if (!ch.isPrint())
                ch = u'?';
        shown << name.left(80);
    }
    return quotedNames(shown);
}

ReadJournal readJournal(const QByteArray &text, const QStringList &fileNames, const QString &journalName)
{
    ReadJournal out;
    const QList<QByteArray> lines = text.split('\n');
    QStringList outside;
    std::vector<JournalEntry> &named = out.named;
    qsizetype entryLines = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<JournalEntry> e = entryOf(lines[i]);
        if (!e)
            continue;
        ++entryLines;
        if (fileNames.contains(e->fileName))
            named.push_back(*e);
        else
            outside << e->fileName;
    }
    // An entry proves its file only when it is the file's one entry.
    QStringList twice, missing;
    for (const QString &name : fileNames) {
        const auto count = std::count_if(named.begin(), named.end(),
                                         [&](const JournalEntry &e) { return e.fileName == name; });
        if (count == 1)
            out.entries.push_back(*std::find_if(named.begin(), named.end(),
                                                [&](const JournalEntry &e) { return e.fileName == name; }));
        else if (count > 1)
            twice << name;
        else
            missing << name;
    }
    // Every line between the head and the end an entry.
    const bool asWritten = lines.size() >= 4 && lines.front() == journalHead && lines.back().isEmpty()
                           && lines[lines.size() - 2] == journalEnd && entryLines == lines.size() - 3;
    out.namesOthers = !outside.isEmpty();
    if (!outside.isEmpty()) {
        out.fault = (outside.size() == 1 ? QStringLiteral("Das Journal %1 nennt eine Datei, die nicht zu %2 gehört: %3.")
                                         : QStringLiteral("Das Journal %1 nennt Dateien, die nicht zu %2 gehören: %3."))
                        .arg(quoted(journalName), quotedNames(fileNames), shownNames(outside));
    } else if (!asWritten) {
        out.fault = QStringLiteral("Das Journal %1 ist unvollständig oder beschädigt.").arg(quoted(journalName));
    } else if (!twice.isEmpty()) {
        out.fault = QStringLiteral("Das Journal %1 nennt %2 mehr als einmal.").arg(quoted(journalName), shownNames(twice));
    } else if (!missing.isEmpty()) {
        out.fault = QStringLiteral("Das Journal %1 nennt %2 nicht.").arg(quoted(journalName), shownNames(missing));
    } else {
        out.whole = true;
    }
    return out;
}

// Whether the file itself holds exactly the entry's bytes.
bool holds(const QString &path, const JournalEntry &e)
{
    if (!regularFile(path) || QFileInfo(path).size() != e.size)
        return false;
    QByteArray bytes;
    return readGridFileBytes(path, bytes).read() && bytes.size() == e.size && checksum(bytes) == e.hash;
}

// What the folder holds of each file, as far as the journal's entries prove.
std::vector<JournalFileState> folderState(const QDir &dir, const QStringList &fileNames,
                                          const std::vector<JournalEntry> &entries)
{
    using File = JournalFileState::File;
    using Temporary = JournalFileState::Temporary;
    std::vector<JournalFileState> out;
    for (const QString &name : fileNames) {
        JournalFileState s;
        s.fileName = name;
        const JournalEntry *e = entryFor(entries, name);
        if (e)
            s.file = holds(dir.filePath(name), *e) ? File::New : File::Old;
        const QString temporary = dir.filePath(journalTemporaryName(name));
        if (!present(temporary))
            s.temporary = Temporary::Absent;
        else if (!regularFile(temporary))
            s.temporary = Temporary::NotRegular;
        else if (!e)
            s.temporary = Temporary::Unknown;
        else
            s.temporary = holds(temporary, *e) ? Temporary::Ready : Temporary::Other;
        out.push_back(std::move(s));
    }
    return out;
}

// What one file's state says, as a clause of the "Stand:" line.
QString stateClause(const JournalFileState &s)
{
    using File = JournalFileState::File;
    using Temporary = JournalFileState::Temporary;
    const QString name = quoted(s.fileName);
    const QString temporary = quoted(journalTemporaryName(s.fileName));
    if (s.file == File::Unknown) {
        switch (s.temporary) {
        case Temporary::Absent:
            return QStringLiteral("ob %1 schon neu ist, lässt sich nicht sagen, und %2 gibt es nicht").arg(name, temporary);
        case Temporary::NotRegular:
            return QStringLiteral("ob %1 schon neu ist, lässt sich nicht sagen, und %2 ist keine gewöhnliche Datei")
                .arg(name, temporary);
        default:
            return QStringLiteral("ob %1 schon neu ist und ob %2 die neue Fassung enthält, lässt sich nicht sagen")
                .arg(name, temporary);
        }
    }
    const bool isNew = s.file == File::New;
    QString clause = (isNew ? QStringLiteral("%1 ist bereits neu") : QStringLiteral("%1 ist noch nicht neu")).arg(name);
    switch (s.temporary) {
    case Temporary::Absent:
        if (!isNew)
            clause += QStringLiteral(", und seine neue Fassung %1 fehlt").arg(temporary);
        break;
    case Temporary::NotRegular:
        clause += QStringLiteral(", und %1 ist keine gewöhnliche Datei").arg(temporary);
        break;
    case Temporary::Ready:
        clause += isNew ? QStringLiteral(", und %1 enthält dieselbe neue Fassung").arg(temporary)
                        : QStringLiteral(", die neue Fassung liegt als %1 bereit").arg(temporary);
        break;
    case Temporary::Other:
    case Temporary::Unknown:
        clause += QStringLiteral(", und %1 enthält nicht die neue Fassung").arg(temporary);
        break;
    }
    return clause;
}

// Reads the journal as far as it can be read; why not, when it cannot.
ReadJournal readJournalFile(const QString &journal, const QString &journalName, const QStringList &fileNames)
{
    QByteArray text;
    const bool read = regularFile(journal) && QFileInfo(journal).size() <= maxJournalBytes
                      && readGridFileBytes(journal, text).read();
    if (read)
        return readJournal(text, fileNames, journalName);
    ReadJournal out;
    out.fault = folderAt(journal) ? QStringLiteral("Unter dem Namen des Journals %1 steht ein Ordner.").arg(quoted(journalName))
                                  : QStringLiteral("Das Journal %1 lässt sich nicht lesen.").arg(quoted(journalName));
    return out;
}

} // namespace

QString journalTemporaryName(const QString &fileName)
{
    return fileName + QStringLiteral(".neu");
}

void setJournalStepHook(JournalHook hook)
{
    stepHook() = std::move(hook);
}

JournalWrite writeFilesTogether(const QString &folder, const QString &journalName,
                                const std::vector<FileChange> &changes)
{
    using Status = ChangeStatus;
    const QDir dir(folder);
    const auto goOn = [](JournalStep step, int renamed) { return !stepHook() || stepHook()(step, renamed); };
    const auto stopped = [](QStringList renamed) { return JournalWrite{Status::Pending, {}, {}, std::move(renamed)}; };
    if (!plainName(journalName))
        return {Status::NothingChanged, journalName, errorOf(EINVAL), {}};
    const QString journal = dir.filePath(journalName);
    if (journalStands(folder, journalName))
        return {Status::NothingChanged, journalName,
                {EEXIST, QStringLiteral("Das Journal einer früheren Änderung besteht noch.")}, {}};
    QStringList temporaries;
    const auto dropTemporaries = [&temporaries] {
        for (const QString &t : temporaries)
            removeName(t);
    };
    for (const FileChange &c : changes) {
        if (!plainName(c.fileName)) {
            dropTemporaries();
            return {Status::NothingChanged, c.fileName, errorOf(EINVAL), {}};
        }
        const QString temporary = dir.filePath(journalTemporaryName(c.fileName));
        // A leftover under the temporary's name is never written through;
        // one that cannot be removed is named.
        if (const auto error = removeName(temporary)) {
            dropTemporaries();
            return {Status::NothingChanged, journalTemporaryName(c.fileName), *error, {}};
        }
        // Written whole through a temporary file of its own and synced.
        if (const auto error = saveFileBytes(temporary, c.bytes)) {
            dropTemporaries();
            return {Status::NothingChanged, c.fileName, *error, {}};
        }
        temporaries << temporary;
    }
    if (!goOn(JournalStep::TemporariesWritten, 0))
        return stopped({});

    if (const auto error = saveFileBytes(journal, journalText(changes))) {
        dropTemporaries();
        return {Status::NothingChanged, journalName, *error, {}};
    }
    // The temporaries and the journal are on the disk before any rename.
    syncFolder(folder);
    if (!goOn(JournalStep::JournalWritten, 0))
        return stopped({});

    QStringList renamed;
    for (size_t i = 0; i < changes.size(); ++i) {
        const QString target = dir.filePath(changes[i].fileName);
        if (const auto failed = renameOver(temporaries[qsizetype(i)], target)) {
            if (i == 0 && !removeName(journal)) {
                // Nothing renamed yet: the change is dropped whole.
                syncFolder(folder);
                dropTemporaries();
                syncFolder(folder);
                return {Status::NothingChanged, changes[i].fileName, *failed, {}};
            }
            syncFolder(folder);
            return {Status::Pending, changes[i].fileName, *failed, renamed};
        }
        renamed << changes[i].fileName;
        if (!goOn(JournalStep::Renamed, int(i) + 1))
            return stopped(renamed);
    }
    // The renames are on the disk before the journal goes; should its
    // removal be lost, the next start finds the files done already.
    syncFolder(folder);
    if (const auto failed = removeName(journal))
        return {Status::Pending, journalName, *failed, renamed};
    return {Status::Written, {}, {}, renamed};
}

QString journalStateText(const std::vector<JournalFileState> &state)
{
    QStringList parts;
    for (const JournalFileState &s : state)
        parts << stateClause(s);
    return QStringLiteral("Stand: %1.").arg(parts.join(QStringLiteral("; ")));
}

std::vector<JournalFileState> journalState(const QString &folder, const QString &journalName,
                                           const QStringList &fileNames)
{
    const QDir dir(folder);
    const QString journal = dir.filePath(journalName);
    const ReadJournal parsed =
        present(journal) ? readJournalFile(journal, journalName, fileNames) : ReadJournal{};
    return folderState(dir, fileNames, parsed.entries);
}

bool journalStands(const QString &folder, const QString &journalName)
{
    return present(QDir(folder).filePath(journalName));
}

QStringList foldersAmong(const QString &folder, const QStringList &names)
{
    const QDir dir(folder);
    QStringList out;
    for (const QString &name : names)
        if (plainName(name) && folderAt(dir.filePath(name)))
            out << name;
    return out;
}

bool folderWritable(const QString &folder)
{
    return ::faccessat(AT_FDCWD, encoded(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

QString JournalRecovery::reason() const
{
    return why + u'\n' + journalStateText(state);
}

JournalRecovery finishJournal(const QString &folder, const QString &journalName, const QStringList &fileNames)
{
    using Status = JournalRecovery::Status;
    const QDir dir(folder);
    const QString journal = dir.filePath(journalName);
    JournalRecovery out;
    const auto removeTemporaries = [&] {
        for (const QString &name : fileNames) {
            const QString temporaryName = journalTemporaryName(name);
            const QString temporary = dir.filePath(temporaryName);
            if (!present(temporary))
                continue;
            if (const auto error = removeName(temporary)) {
                out.notRemoved << temporaryName;
                out.error = error;
            } else {
                out.removed << temporaryName;
            }
        }
        if (!out.removed.isEmpty())
            syncFolder(folder);
    };

    if (!present(journal)) {
        removeTemporaries();
        return out;
    }

    const ReadJournal parsed = readJournalFile(journal, journalName, fileNames);
    out.namesOtherFiles = parsed.namesOthers;
    // The journal stands: why, and what the folder holds now.
    const auto standing = [&](Status status, const QString &why) {
        out.status = status;
        out.why = why;
        out.state = folderState(dir, fileNames, parsed.entries);
        return out;
    };
    if (!parsed.whole) {
        // A journal that proves nothing: dropped only while every file still
        // has its temporary and no file holds the bytes an entry names, so
        // that no rename can have begun.
        const bool untouched =
            std::all_of(fileNames.begin(), fileNames.end(),
                        [&](const QString &name) { return regularFile(dir.filePath(journalTemporaryName(name))); })
            && std::none_of(parsed.named.begin(), parsed.named.end(),
                            [&](const JournalEntry &e) { return holds(dir.filePath(e.fileName), e); });
        if (!untouched)
            return standing(Status::Broken, parsed.fault);
        if (const auto error = removeName(journal)) {
            out.error = error;
            return standing(Status::NotDropped, parsed.fault + QStringLiteral(" Es ließ sich nicht entfernen: %1.")
                                                                   .arg(errorText(*error)));
        }
        // The journal goes first: after a hard end here the temporaries
        // stand alone, and the next start removes them.
        syncFolder(folder);
        removeTemporaries();
        out.status = Status::Dropped;
        out.why = parsed.fault;
        return out;
    }

    // Every file is checked before anything is renamed.
    std::vector<const JournalEntry *> toRename;
    for (const JournalEntry &e : parsed.entries) {
        const QString temporaryName = journalTemporaryName(e.fileName);
        const QString temporary = dir.filePath(temporaryName);
        QString fault;
        if (present(temporary)) {
            if (!regularFile(temporary))
                fault = QStringLiteral("Die Zwischendatei %1 ist keine gewöhnliche Datei.").arg(quoted(temporaryName));
            else if (!holds(temporary, e))
                fault = QStringLiteral("Die Zwischendatei %1 enthält nicht, was das Journal %2 nennt.")
                            .arg(quoted(temporaryName), quoted(journalName));
            else
                toRename.push_back(&e);
        } else if (!holds(dir.filePath(e.fileName), e)) {
            fault = QStringLiteral("Die Zwischendatei %1, die das Journal %2 nennt, fehlt.")
                        .arg(quoted(temporaryName), quoted(journalName));
        }
        if (!fault.isEmpty())
            return standing(Status::Broken, fault);
    }
    for (const JournalEntry *e : toRename) {
        const QString temporaryName = journalTemporaryName(e->fileName);
        if (const auto error = renameOver(dir.filePath(temporaryName), dir.filePath(e->fileName))) {
            syncFolder(folder);
            out.error = error;
            return standing(Status::Unfinished, QStringLiteral("%1 ließ sich nicht in %2 umbenennen: %3.")
                                                    .arg(quoted(temporaryName), quoted(e->fileName), errorText(*error)));
        }
        out.renamed << e->fileName;
    }
    syncFolder(folder);
    if (const auto error = removeName(journal)) {
        out.error = error;
        return standing(Status::Unfinished, QStringLiteral("Das Journal %1 ließ sich nicht entfernen: %2.")
                                                .arg(quoted(journalName), errorText(*error)));
    }
    out.status = Status::Finished;
    return out;
}

} // namespace zq
