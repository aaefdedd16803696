#include "maintenance/core/files/HistoryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace zq {
namespace {

QString journalName() { return QString::fromUtf8(saturdayJournalFile); }

// "der Dateien "LottoSam2000.dat" und "LottoSam1955_2.dat""
QString pairText()
{
    return QStringLiteral("der Dateien ") + quotedNames(saturdayPair());
}

const QString nextTry = QStringLiteral("beim nächsten Öffnen von \"Datenbankpflege\" oder beim nächsten Programmstart");

const QString makeWritable =
    QStringLiteral("Sorgen Sie dafür, dass sich die Dateien im Programmordner ändern lassen.");

// The error says the folder or a file in it may not be changed.
bool notWritable(const std::optional<SaveError> &error)
{
    return error && (error->number == EACCES || error->number == EPERM || error->number == EROFS);
}

// Temporaries that could not be removed, and what to do about them.
QString notRemovedText(const JournalRecovery &r)
{
    const bool one = r.notRemoved.size() == 1;
    QString text = (one ? QStringLiteral("Die Zwischendatei %1 ließ sich nicht entfernen: %2.")
                        : QStringLiteral("Die Zwischendateien %1 ließen sich nicht entfernen: %2."))
                       .arg(quotedNames(r.notRemoved), errorText(*r.error));
    if (notWritable(r.error))
        return text + u' ' + makeWritable
               + (one ? QStringLiteral(" Dann wird sie %1 entfernt.") : QStringLiteral(" Dann werden sie %1 entfernt."))
                     .arg(nextTry);
    return text + (one ? QStringLiteral(" Sie stört nicht; entfernen Sie sie von Hand, wenn Sie können.")
                       : QStringLiteral(" Sie stören nicht; entfernen Sie sie von Hand, wenn Sie können."));
}

// What the user can do about a journal that proves nothing: bring the files
// in step by hand and delete what is left of the change.
QString brokenAdvice(const JournalRecovery &r)
{
    QStringList temporaries;
    for (const JournalFileState &s : r.state)
        if (s.temporary != JournalFileState::Temporary::Absent)
            temporaries << journalTemporaryName(s.fileName);
    QString text;
    if (r.namesOtherFiles)
        text = QStringLiteral("Das Journal %1 nennt eine fremde Datei; prüfen Sie zuerst, ob es von Zahlenquirl stammt. ")
                   .arg(quoted(journalName()));
    text += QStringLiteral("Solange das Journal %1 besteht, werden die beiden Dateien nicht geändert. Bringen Sie sie "
                           "von Hand auf denselben Stand und löschen Sie dann das Journal")
                .arg(quoted(journalName()));
    if (temporaries.size() == 1)
        text += QStringLiteral(" und die Zwischendatei %1").arg(quotedNames(temporaries));
    else if (!temporaries.isEmpty())
        text += QStringLiteral(" und die Zwischendateien %1").arg(quotedNames(temporaries));
    return text + QStringLiteral(" aus dem Programmordner.");
}

QString settledText(const JournalRecovery &r)
{
    using Status = JournalRecovery::Status;
    switch (r.status) {
    case Status::Clean:
        if (r.notRemoved.isEmpty())
            return {};
        return QStringLiteral("Von einer abgebrochenen Änderung %1 ist etwas übrig geblieben. %2")
            .arg(pairText(), notRemovedText(r));
    case Status::Finished:
        if (r.renamed.isEmpty())
            return {};
        return QStringLiteral("Eine unterbrochene Änderung %1 wurde abgeschlossen.").arg(pairText());
    case Status::Dropped: {
        QString text = QStringLiteral("Eine unterbrochene Änderung %1 wurde verworfen: %2 Noch keine der beiden Dateien "
                                      "war ersetzt; ")
                           .arg(pairText(), r.why);
        if (r.notRemoved.isEmpty())
            return text
                   + QStringLiteral("das Journal %1 und die Zwischendateien wurden entfernt.").arg(quoted(journalName()));
        return text + QStringLiteral("das Journal %1 wurde entfernt. ").arg(quoted(journalName())) + notRemovedText(r);
    }
    case Status::NotDropped:
        return QStringLiteral("Eine unterbrochene Änderung %1 ist noch nicht verworfen.\n%2\nSie wird %3 verworfen; bis "
                              "dahin werden die beiden Dateien nicht geändert. %4")
            .arg(pairText(), r.reason(), nextTry, makeWritable);
    case Status::Unfinished:
        return QStringLiteral("Eine unterbrochene Änderung %1 ist noch nicht abgeschlossen.\n%2\nSie wird %3 "
                              "abgeschlossen; bis dahin werden die beiden Dateien nicht geändert. %4")
            .arg(pairText(), r.reason(), nextTry, makeWritable);
    case Status::Broken:
        return QStringLiteral("Eine unterbrochene Änderung %1 kann nicht abgeschlossen werden.\n%2\n%3")
            .arg(pairText(), r.reason(), brokenAdvice(r));
    }
    return {};
}

} // namespace

QStringList saturdayPair()
{
    return {QString::fromUtf8(saturday2000File), QString::fromUtf8(saturday1955File)};
}

bool isSaturdayFile(const QString &fileName)
{
    return saturdayPair().contains(fileName);
}

QString downloadedFileName(const QString &fileName)
{
    return fileName + QStringLiteral(".download");
}

QString unchangedText(const QStringList &fileNames)
{
    if (fileNames.size() == 1)
        return QStringLiteral("Die Datei %1 bleibt, wie sie war.").arg(quoted(fileNames.front()));
    QStringList names;
    for (const QString &name : fileNames)
        names << quoted(name);
    const QString last = names.takeLast();
    return QStringLiteral("Weder %1 noch %2 wurde geändert.").arg(names.join(QStringLiteral(", ")), last);
}

PairState settleSaturdayChange(const QString &folder)
{
    PairState out;
    out.recovery = finishJournal(folder, journalName(), saturdayPair());
    out.text = settledText(out.recovery);
    return out;
}

HistoryWrite writeHistoryFiles(const QString &folder, const std::vector<HistoryFileChange> &changes)
{
    using Refusal = HistoryWrite::Refusal;
    const QDir dir(folder);
    HistoryWrite out;
    const auto refused = [&out](Refusal why, const QString &fileName, SaveError error = {}) {
        out.status = ChangeStatus::NothingChanged;
        out.refusal = why;
        out.fileName = fileName;
        out.error = std::move(error);
        return out;
    };
    const QStringList pair = saturdayPair();
    const bool touchesPair = std::any_of(changes.begin(), changes.end(),
                                         [](const HistoryFileChange &c) { return isSaturdayFile(c.fileName); });
    std::vector<FileChange> pairChanges;
    if (touchesPair) {
        // Both files, in the order the journal renames them.
        for (const QString &name : pair) {
            const auto c = std::find_if(changes.begin(), changes.end(),
                                        [&](const HistoryFileChange &h) { return h.fileName == name; });
            if (c != changes.end())
                pairChanges.push_back({c->fileName, c->bytes});
        }
        if (pairChanges.size() != changes.size() || qsizetype(changes.size()) != pair.size())
            return refused(Refusal::Failed, changes.front().fileName,
                           {EINVAL, QStringLiteral("Die beiden Dateien des Samstagslottos werden nur gemeinsam "
                                                   "geändert.")});
        if (QFileInfo::exists(dir.filePath(journalName())) || QFileInfo(dir.filePath(journalName())).isSymLink())
            return refused(Refusal::JournalStands, journalName());
    }
    for (const HistoryFileChange &c : changes)
        if (FileStamp::of(dir.filePath(c.fileName)) != c.readAs)
            return refused(Refusal::FileChanged, c.fileName);

    if (!touchesPair) {
        for (const HistoryFileChange &c : changes)
            if (const auto error = saveFileBytes(dir.filePath(c.fileName), c.bytes))
                return refused(Refusal::Failed, c.fileName, *error);
        return out;
    }
    const JournalWrite w = writeFilesTogether(folder, journalName(), pairChanges);
    out.status = w.status;
    out.fileName = w.fileName;
    out.error = w.error;
    if (w.status == ChangeStatus::NothingChanged)
        out.refusal = Refusal::Failed;
    return out;
}

QString journalStandsText()
{
    return QStringLiteral("Das Journal %1 einer unterbrochenen Änderung %2 besteht noch; solange es besteht, werden "
                          "die beiden Dateien nicht geändert. Es wird %3 abgeschlossen oder gemeldet.")
        .arg(quoted(journalName()), pairText(), nextTry);
}

QString pairPendingText(const QString &folder, const HistoryWrite &w)
{
    using File = JournalFileState::File;
    const std::vector<JournalFileState> state = journalState(folder, journalName(), saturdayPair());
    const auto any = [&state](File f) {
        return std::any_of(state.begin(), state.end(), [f](const JournalFileState &s) { return s.file == f; });
    };
    const QString failed =
        w.fileName == journalName()
            ? QStringLiteral("%1.\nDas Journal %2 ließ sich nicht entfernen.").arg(errorText(w.error), quoted(w.fileName))
            : saveFailureText(w.error, w.fileName);
    const QString written = any(File::Old)         ? QStringLiteral("ist erst zum Teil geschrieben")
                            : !any(File::Unknown) ? QStringLiteral("ist geschrieben, aber noch nicht abgeschlossen")
                                                  : QStringLiteral("ist noch nicht abgeschlossen");
    return QStringLiteral("%1 Die Änderung %2 %3.\n%4\nSie wird %5 abgeschlossen; bis dahin werden die beiden Dateien "
                          "nicht geändert.")
        .arg(failed, pairText(), written, journalStateText(state), nextTry);
}

void removeDownloadLeftovers(const QString &folder)
{
    const QDir dir(folder);
    for (const char *name : {saturday2000File, saturday1955File, wednesdayFile}) {
        // The fetched file, and the temporary file of a fetch cut off.
        const QString fetched = downloadedFileName(QString::fromUtf8(name));
        for (const QString &left : dir.entryList({fetched, fetched + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(left));
    }
}

} // namespace zq
