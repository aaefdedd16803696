#include "maintenance/core/files/HistoryFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace zq {
namespace {

QString quoted(const QString &name) { return QStringLiteral("\"%1\"").arg(name); }

QString journalName() { return QString::fromUtf8(saturdayJournalFile); }

// "der Dateien "LottoSam2000.dat" und "LottoSam1955_2.dat""
QString pairText()
{
    const QStringList pair = saturdayPair();
    return QStringLiteral("der Dateien %1 und %2").arg(quoted(pair[0]), quoted(pair[1]));
}

const QString finishedLater = QStringLiteral(
    "Sie wird beim nächsten Öffnen von \"Datenbankpflege\" oder beim nächsten Programmstart abgeschlossen; bis "
    "dahin werden die beiden Dateien nicht geändert.");

bool isSaturdayFile(const QString &name) { return saturdayPair().contains(name); }

} // namespace

QStringList saturdayPair()
{
    return {QString::fromUtf8(saturday2000File), QString::fromUtf8(saturday1955File)};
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
    const JournalRecovery r = finishJournal(folder, journalName(), saturdayPair());
    PairState out;
    out.stands = r.stands();
    using Status = JournalRecovery::Status;
    switch (r.status) {
    case Status::Clean:
        if (!r.reason.isEmpty())
            out.text = QStringLiteral("Von einer abgebrochenen Änderung %1 ist etwas übrig geblieben. %2 Diese Dateien "
                                      "stören nicht; entfernen Sie sie von Hand, wenn Sie können.")
                           .arg(pairText(), r.reason);
        break;
    case Status::Finished:
        if (!r.renamed.isEmpty())
            out.text = QStringLiteral("Eine unterbrochene Änderung %1 wurde abgeschlossen.").arg(pairText());
        break;
    case Status::Dropped:
        out.text = QStringLiteral("Eine unterbrochene Änderung %1 wurde verworfen: Ihr Journal %2 war unvollständig, "
                                  "und noch keine der beiden Dateien war ersetzt. %3")
                       .arg(pairText(), quoted(journalName()), unchangedText(saturdayPair()));
        if (!r.reason.isEmpty())
            out.text += u' ' + r.reason;
        break;
    case Status::Unfinished:
        out.text = QStringLiteral("Eine unterbrochene Änderung %1 ist noch nicht abgeschlossen.\n%2\n%3 Sorgen "
                                  "Sie dafür, dass sich die Dateien im Programmordner ändern lassen.")
                       .arg(pairText(), r.reason, finishedLater);
        break;
    case Status::Broken: {
        const QStringList pair = saturdayPair();
        out.text = QStringLiteral("Eine unterbrochene Änderung %1 kann nicht abgeschlossen werden.\n%2\nSolange das "
                                  "Journal %3 besteht, werden die beiden Dateien nicht geändert. Bringen Sie sie von "
                                  "Hand auf denselben Stand und löschen Sie dann das Journal und die Zwischendateien "
                                  "%4 und %5 aus dem Programmordner.")
                       .arg(pairText(), r.reason, quoted(journalName()), quoted(journalTemporaryName(pair[0])),
                            quoted(journalTemporaryName(pair[1])));
        break;
    }
    }
    return out;
}

QString finishSaturdayChange(const QString &folder)
{
    return settleSaturdayChange(folder).text;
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
        const PairState settled = settleSaturdayChange(folder);
        out.settled = settled.text;
        if (settled.stands)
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
    out.renamed = w.renamed;
    if (w.status == ChangeStatus::NothingChanged)
        out.refusal = Refusal::Failed;
    return out;
}

QString pairPendingText(const HistoryWrite &w)
{
    QStringList state;
    for (const QString &name : saturdayPair())
        state << (w.renamed.contains(name) ? QStringLiteral("%1 ist bereits neu") : QStringLiteral("%1 ist noch nicht neu"))
                     .arg(quoted(name));
    const QString failed = w.fileName == journalName()
                               ? QStringLiteral("Das Journal %1 ließ sich nicht entfernen.").arg(quoted(w.fileName))
                               : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(quoted(w.fileName));
    return saveErrorMessage(w.error)
           + QStringLiteral("\n%1 Die Änderung %2 ist erst zum Teil geschrieben.\nStand: %3.\n%4")
                 .arg(failed, pairText(), state.join(QStringLiteral("; ")), finishedLater);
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
