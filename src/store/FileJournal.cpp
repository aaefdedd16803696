#include "store/FileJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zq {
namespace {

const QByteArray journalHead = "Zahlenquirl-Journal 1";
const QByteArray journalEnd = "Ende";
// A journal names a few files; anything larger is not one.
constexpr qint64 maxJournalBytes = 64 * 1024;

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

// Makes the folder's entries (new names, renames, removals) durable. A file
// system that cannot sync a folder keeps them in order anyway.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<SaveError> renameOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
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

// The entries of a journal, or nothing when it is not one as written above
// or names a file that is not among fileNames, or one twice.
std::optional<std::vector<JournalEntry>> readJournal(const QByteArray &text, const QStringList &fileNames)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || !lines.back().isEmpty() || lines.front() != journalHead
        || lines[lines.size() - 2] != journalEnd)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> cells = lines[i].split('\t');
        if (cells.size() != 3)
            return std::nullopt;
        JournalEntry e;
        e.fileName = QString::fromUtf8(cells[0]);
        bool sizeRead = false;
        e.size = cells[1].toLongLong(&sizeRead);
        e.hash = cells[2];
        if (!fileNames.contains(e.fileName) || !sizeRead || e.size < 0 || e.hash.size() != 64)
            return std::nullopt;
        for (const JournalEntry &seen : entries)
            if (seen.fileName == e.fileName)
                return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (entries.empty())
        return std::nullopt;
    return entries;
}

// Whether the file holds exactly the entry's bytes.
bool holds(const QString &path, const JournalEntry &e)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != e.size)
        return false;
    QByteArray bytes;
    return readGridFileBytes(path, bytes).read() && bytes.size() == e.size && checksum(bytes) == e.hash;
}

void removeAll(const QStringList &paths)
{
    for (const QString &p : paths)
        QFile::remove(p);
}

} // namespace

QString journalTemporaryName(const QString &fileName)
{
    return fileName + QStringLiteral(".neu");
}

JournalWrite writeFilesTogether(const QString &folder, const QString &journalName,
                                const std::vector<FileChange> &changes, const JournalHook &hook)
{
    using Status = JournalWrite::Status;
    const QDir dir(folder);
    const auto goOn = [&hook](JournalStep step, int renamed) { return !hook || hook(step, renamed); };
    QStringList temporaries;
    for (const FileChange &c : changes) {
        if (!plainName(c.fileName) || !plainName(journalName))
            return {Status::NothingChanged, c.fileName, errorOf(EINVAL)};
        const QString temporary = dir.filePath(journalTemporaryName(c.fileName));
        // Written whole through a temporary file of its own and synced.
        if (const auto error = saveFileBytes(temporary, c.bytes)) {
            removeAll(temporaries);
            return {Status::NothingChanged, c.fileName, *error};
        }
        temporaries << temporary;
    }
    if (!goOn(JournalStep::TemporariesWritten, 0))
        return {Status::Stopped, {}, {}};

    const QString journal = dir.filePath(journalName);
    if (const auto error = saveFileBytes(journal, journalText(changes))) {
        removeAll(temporaries);
        return {Status::NothingChanged, journalName, *error};
    }
    // The temporaries and the journal are on the disk before any rename.
    syncFolder(folder);
    if (!goOn(JournalStep::JournalWritten, 0))
        return {Status::Stopped, {}, {}};

    for (size_t i = 0; i < changes.size(); ++i) {
        const QString target = dir.filePath(changes[i].fileName);
        if (const auto failed = renameOver(temporaries[qsizetype(i)], target)) {
            if (i == 0) {
                // Nothing renamed yet: the change is dropped whole.
                QFile::remove(journal);
                removeAll(temporaries);
                syncFolder(folder);
                return {Status::NothingChanged, changes[i].fileName, *failed};
            }
            syncFolder(folder);
            return {Status::Pending, changes[i].fileName, *failed};
        }
        if (!goOn(JournalStep::Renamed, int(i) + 1))
            return {Status::Stopped, {}, {}};
    }
    // The renames are on the disk before the journal goes; should its
    // removal be lost, the next start finds the files done already.
    syncFolder(folder);
    QFile::remove(journal);
    return {Status::Written, {}, {}};
}

JournalRecovery finishJournal(const QString &folder, const QString &journalName, const QStringList &fileNames)
{
    using Status = JournalRecovery::Status;
    const QDir dir(folder);
    const QString journal = dir.filePath(journalName);
    JournalRecovery out;
    const QFileInfo journalInfo(journal);
    if (!journalInfo.exists()) {
        for (const QString &name : fileNames) {
            const QString temporary = dir.filePath(journalTemporaryName(name));
            if (QFileInfo::exists(temporary) && QFile::remove(temporary))
                out.removed << journalTemporaryName(name);
        }
        if (!out.removed.isEmpty())
            syncFolder(folder);
        return out;
    }

    out.status = Status::Broken;
    const QString quotedJournal = QStringLiteral("\"%1\"").arg(journalName);
    QByteArray text;
    const bool read = journalInfo.isFile() && journalInfo.size() <= maxJournalBytes
                      && readGridFileBytes(journal, text).read();
    if (read && !text.endsWith('\n' + journalEnd + '\n') && journalHead.startsWith(text.left(journalHead.size()))) {
        // Cut off while it was written: no file was renamed yet.
        QFile::remove(journal);
        return finishJournal(folder, journalName, fileNames);
    }
    const std::optional<std::vector<JournalEntry>> entries = read ? readJournal(text, fileNames) : std::nullopt;
    if (!entries) {
        out.reason = QStringLiteral("Das Journal %1 lässt sich nicht lesen.").arg(quotedJournal);
        return out;
    }
    // Every file is checked before anything is renamed.
    std::vector<const JournalEntry *> toRename;
    for (const JournalEntry &e : *entries) {
        const QString temporaryName = journalTemporaryName(e.fileName);
        const QString temporary = dir.filePath(temporaryName);
        if (QFileInfo::exists(temporary)) {
            if (!holds(temporary, e)) {
                out.reason = QStringLiteral("Die Zwischendatei \"%1\" enthält nicht, was das Journal %2 nennt.")
                                 .arg(temporaryName, quotedJournal);
                return out;
            }
            toRename.push_back(&e);
        } else if (!holds(dir.filePath(e.fileName), e)) {
            out.reason = QStringLiteral("Die Zwischendatei \"%1\", die das Journal %2 nennt, fehlt.")
                             .arg(temporaryName, quotedJournal);
            return out;
        }
    }
    for (const JournalEntry *e : toRename) {
        if (const auto error =
                renameOver(dir.filePath(journalTemporaryName(e->fileName)), dir.filePath(e->fileName))) {
            syncFolder(folder);
            out.reason = QStringLiteral("\"%1\" ließ sich nicht umbenennen: %2 %3")
                             .arg(journalTemporaryName(e->fileName))
                             .arg(error->number)
                             .arg(error->text);
            return out;
        }
        out.renamed << e->fileName;
    }
    syncFolder(folder);
    QFile::remove(journal);
    out.status = Status::Finished;
    return out;
}

} // namespace zq
