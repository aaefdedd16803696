#include "maintenance/core/files/HistoryFiles.h"

#include <QDir>
#include <QFile>

namespace zq {
namespace {

QString pairText()
{
    return QStringLiteral("der Dateien \"%1\" und \"%2\"")
        .arg(QString::fromUtf8(saturday2000File), QString::fromUtf8(saturday1955File));
}

} // namespace

QStringList saturdayPair()
{
    return {QString::fromUtf8(saturday2000File), QString::fromUtf8(saturday1955File)};
}

QString downloadedFileName(const QString &fileName)
{
    return fileName + QStringLiteral(".download");
}

JournalWrite writeSaturdayPair(const QString &folder, const QByteArray &bytes2000, const QByteArray &bytes1955,
                               const JournalHook &hook)
{
    const QStringList names = saturdayPair();
    return writeFilesTogether(folder, QString::fromUtf8(saturdayJournalFile),
                              {{names[0], bytes2000}, {names[1], bytes1955}}, hook);
}

QString pairPendingText(const JournalWrite &w)
{
    return QStringLiteral("Fehler beim Speichern!\n%1 %2\nDie Datei \"%3\" konnte nicht geschrieben werden. Die "
                          "Änderung %4 ist erst zum Teil geschrieben; sie wird beim nächsten Öffnen von "
                          "\"Datenbankpflege\" oder beim nächsten Programmstart abgeschlossen.")
        .arg(w.error.number)
        .arg(w.error.text, w.fileName, pairText());
}

QString finishSaturdayChange(const QString &folder)
{
    const JournalRecovery r = finishJournal(folder, QString::fromUtf8(saturdayJournalFile), saturdayPair());
    using Status = JournalRecovery::Status;
    if (r.status == Status::Broken)
        return QStringLiteral("Eine unterbrochene Änderung %1 kann nicht abgeschlossen werden. %2 Beide Dateien "
                              "bleiben, wie sie sind; prüfen Sie, ob sie dieselben Ziehungen enthalten. Die nächste "
                              "Änderung der Samstagsziehungen schreibt beide Dateien neu.")
            .arg(pairText(), r.reason);
    if (r.status == Status::Finished && !r.renamed.isEmpty())
        return QStringLiteral("Eine unterbrochene Änderung %1 wurde abgeschlossen.").arg(pairText());
    return {};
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
