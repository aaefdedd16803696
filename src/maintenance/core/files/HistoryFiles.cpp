/*
 * Writes the history files and words the German messages about the Saturday pair's journaled
 * change. writeHistoryFiles checks that pair changes come as a pair, that no journal stands and
 * that every file still matches its stamp. It then either saves plain files one by one or hands
 * the pair to writeFilesTogether. settleSaturdayChange runs finishJournal and turns its recovery
 * into text through settledText. pairPendingText and writeFailureText describe failed writes, and
 * Cause adds advice about folders in the way and about a folder that cannot be written.
 */
#include "maintenance/core/files/HistoryFiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

namespace zq {
namespace {

QString journalName() { return QString::fromUtf8(saturdayJournalFile); }

// "der Dateien "LottoSam2000.dat" und "LottoSam1955_2.dat""
QString pairText()
{
    // The names come in the order of saturdayPair, the 2000 file first.
    return QStringLiteral("der Dateien ") + quotedNames(saturdayPair());
}

// Every name a change of the pair uses: the files, their temporaries, the journal.
QStringList pairChangeNames()
{
    // Starts with the two file names, then adds each one's journal temporary and finally the
    // journal, so a check for folders in the way covers every name the change writes.
    QStringList names = saturdayPair();
    for (const QString &name : saturdayPair())
        names << journalTemporaryName(name);
    return names << journalName();
}

// Whichever of these comes first settles a change left standing.
const QString nextSettle = QStringLiteral(
    "beim nächsten Hinzufügen oder Löschen einer Samstagsziehung, beim nächsten Download der Datenbanken, beim "
    "nächsten Öffnen von \"Datenbankpflege\" oder beim nächsten Programmstart");
const QString whicheverFirst = QStringLiteral(", je nachdem, was zuerst kommt");

const QString makeWritable =
    QStringLiteral("Sorgen Sie dafür, dass sich die Dateien im Programmordner ändern lassen.");
const QString pairUnchangedMeanwhile = QStringLiteral("bis dahin werden die beiden Dateien nicht geändert.");

// The error says the folder or a file in it may not be changed.
bool permissionError(const std::optional<SaveError> &error)
{
    // Only EACCES, EPERM and EROFS count. Any other error number, or no error at all, leaves
    // notWritable to the folder check in Cause.
    return error && (error->number == EACCES || error->number == EPERM || error->number == EROFS);
}

// Folders under names the program must replace or remove: only the user can.
QString foldersInTheWayText(const QStringList &folders)
{
    // One folder takes the singular wording and several take the plural; all names are quoted
    // together into %1.
    return (folders.size() == 1
                ? QStringLiteral("Unter dem Namen %1 steht ein Ordner, den Zahlenquirl weder ersetzen noch entfernen "
                                 "kann; entfernen Sie ihn von Hand aus dem Programmordner.")
                : QStringLiteral("Unter den Namen %1 stehen Ordner, die Zahlenquirl weder ersetzen noch entfernen "
                                 "kann; entfernen Sie sie von Hand aus dem Programmordner."))
        .arg(quotedNames(folders));
}

// What stands in the way of the next try, as the checked cause says.
struct Cause {
    QStringList folders;    // folders under names of the change
    bool notWritable = false;

    // notWritable holds when the error is a permission error or when the folder itself is not
    // writable, so write advice appears even when no error is passed.
    Cause(const QString &folder, const QStringList &names, const std::optional<SaveError> &error)
        : folders(foldersAmong(folder, names)), notWritable(permissionError(error) || !folderWritable(folder))
    {
    }
    // The advice for it, or nothing.
    QString advice() const
    {
        // Folder advice comes before the write advice, joined by a space; an empty result means
        // nothing stands in the way.
        QStringList out;
        if (!folders.isEmpty())
            out << foldersInTheWayText(folders);
        if (notWritable)
            out << makeWritable;
        return out.join(u' ');
    }
};

// What a change left standing waits for, and what finishes (done:
// "abgeschlossen") or drops it ("verworfen"). A folder in the way is named
// with no promise: nothing here removes it.
QString standingAdvice(const QString &folder, const std::optional<SaveError> &error, const QString &done)
{
    const Cause cause(folder, pairChangeNames(), error);
    // With a folder in the way the text promises no later settling. Otherwise it names the events
    // that settle the change, prefixed by the write advice when the folder cannot be written.
    if (!cause.folders.isEmpty())
        return cause.advice() + QStringLiteral(" Solange die Änderung nicht %1 ist, werden die beiden Dateien nicht "
                                               "geändert.")
                                    .arg(done);
    return (cause.notWritable ? makeWritable + QStringLiteral(" Dann wird sie") : QStringLiteral("Sie wird"))
           + QStringLiteral(" %1 %2%3; %4").arg(nextSettle, done, whicheverFirst, pairUnchangedMeanwhile);
}

// Temporaries that could not be removed: they stop the next change.
QString notRemovedText(const QString &folder, const JournalRecovery &r)
{
    const bool one = r.notRemoved.size() == 1;
    QString text = (one ? QStringLiteral("Die Zwischendatei %1 ließ sich nicht entfernen: %2.")
                        : QStringLiteral("Die Zwischendateien %1 ließen sich nicht entfernen: %2."))
                       .arg(quotedNames(r.notRemoved), errorText(*r.error));
    // Only the leftover temporaries are checked. Folders in the way get their advice. A write
    // problem gets the write advice plus a promise of removal at the next settling. Otherwise the
    // user is told to remove them by hand.
    const Cause cause(folder, r.notRemoved, r.error);
    if (!cause.folders.isEmpty())
        text += u' ' + cause.advice();
    else if (cause.notWritable)
        text += u' ' + makeWritable
                + (one ? QStringLiteral(" Dann wird sie %1 entfernt%2.") : QStringLiteral(" Dann werden sie %1 entfernt%2."))
                      .arg(nextSettle, whicheverFirst);
    else
        text += QStringLiteral(" Entfernen Sie sie von Hand aus dem Programmordner.");
    // Singular or plural follows the count of temporaries not removed.
    return text + (one ? QStringLiteral(" Solange sie besteht, werden die beiden Dateien nicht geändert.")
                       : QStringLiteral(" Solange sie bestehen, werden die beiden Dateien nicht geändert."));
}

// What the user can do about a journal that proves nothing: bring the files
// in step by hand and delete what is left of the change, once the folder
// can be written.
QString brokenAdvice(const QString &folder, const JournalRecovery &r)
{
    // Collects the temporary name of each file whose temporary is anything but Absent, so the text
    // names only what is left.
    QStringList temporaries;
    for (const JournalFileState &s : r.state)
        if (s.temporary != JournalFileState::Temporary::Absent)
            temporaries << journalTemporaryName(s.fileName);
    QString text;
    // A journal that names a file outside the pair is reported first, asking the user to check
    // where it came from.
    if (r.namesOtherFiles)
        text = QStringLiteral("Das Journal %1 nennt eine fremde Datei; prüfen Sie zuerst, ob es von Zahlenquirl stammt. ")
                   .arg(quoted(journalName()));
    // No error is passed, so notWritable rests on the folder check alone.
    const Cause cause(folder, saturdayPair(), std::nullopt);
    if (!cause.folders.isEmpty())
        text += foldersInTheWayText(cause.folders) + u' ';
    text += QStringLiteral("Solange das Journal %1 besteht, werden die beiden Dateien nicht geändert. ")
                .arg(quoted(journalName()));
    text += !cause.notWritable
                ? QStringLiteral("Bringen Sie sie von Hand auf denselben Stand und löschen Sie dann das Journal")
                : QStringLiteral("Sorgen Sie zuerst dafür, dass sich die Dateien im Programmordner ändern lassen. "
                                 "Bringen Sie dann die beiden Dateien von Hand auf denselben Stand und löschen Sie "
                                 "danach das Journal");
    // Zero, one or several temporaries choose between no tail, the singular and the plural.
    if (temporaries.size() == 1)
        text += QStringLiteral(" und die Zwischendatei %1").arg(quotedNames(temporaries));
    else if (!temporaries.isEmpty())
        text += QStringLiteral(" und die Zwischendateien %1").arg(quotedNames(temporaries));
    return text + QStringLiteral(" aus dem Programmordner.");
}

// "Mit diesem Klick wurde "LottoSam2000.dat" durch seine neue Fassung ersetzt."
QString replacedNowText(const QStringList &renamed, SettleAt at)
{
    // Each settle point gets its own opening phrase, which fills %1 ahead of the quoted names in
    // %2.
    QString when;
    switch (at) {
    case SettleAt::ProgramStart:
        when = QStringLiteral("Beim Programmstart");
        break;
    case SettleAt::Opening:
        when = QStringLiteral("Beim Öffnen von \"Datenbankpflege\"");
        break;
    case SettleAt::Press:
        when = QStringLiteral("Mit diesem Klick");
        break;
    case SettleAt::Download:
        when = QStringLiteral("Beim Start des Downloads");
        break;
    }
    return (renamed.size() == 1 ? QStringLiteral("%1 wurde %2 durch seine neue Fassung ersetzt.")
                                : QStringLiteral("%1 wurden %2 durch ihre neuen Fassungen ersetzt."))
        .arg(when, quotedNames(renamed));
}

// Why a change stands, what the folder holds, and what this settling replaced.
QString standingReason(const JournalRecovery &r, SettleAt at)
{
    // Adds the line about replaced files only when this settling renamed any.
    return r.renamed.isEmpty() ? r.reason() : r.reason() + u'\n' + replacedNowText(r.renamed, at);
}

QString settledText(const QString &folder, const JournalRecovery &r, SettleAt at)
{
    using Status = JournalRecovery::Status;
    // Clean is silent unless temporaries were left behind. Finished is silent unless files were
    // renamed now. NotDropped and Unfinished share standingAdvice with the matching participle,
    // and Broken gets the manual advice.
    switch (r.status) {
    case Status::Clean:
        if (r.notRemoved.isEmpty())
            return {};
        return QStringLiteral("Von einer abgebrochenen Änderung %1 ist etwas übrig geblieben. %2")
            .arg(pairText(), notRemovedText(folder, r));
    case Status::Finished:
        if (r.renamed.isEmpty())
            return {};
        return QStringLiteral("Eine unterbrochene Änderung %1 wurde abgeschlossen.").arg(pairText());
    case Status::Dropped: {
        QString text = QStringLiteral("Eine unterbrochene Änderung %1 wurde verworfen: %2 Noch keine der beiden Dateien "
                                      "war ersetzt; ")
                           .arg(pairText(), r.why);
        // Dropped reports that the journal and its temporaries were removed, or reports only the
        // journal and then names the temporaries that stayed.
        if (r.notRemoved.isEmpty())
            return text
                   + QStringLiteral("das Journal %1 und die Zwischendateien wurden entfernt.").arg(quoted(journalName()));
        return text + QStringLiteral("das Journal %1 wurde entfernt. ").arg(quoted(journalName()))
               + notRemovedText(folder, r);
    }
    case Status::NotDropped:
        return QStringLiteral("Eine unterbrochene Änderung %1 ist noch nicht verworfen.\n%2\n%3")
            .arg(pairText(), standingReason(r, at), standingAdvice(folder, r.error, QStringLiteral("verworfen")));
    case Status::Unfinished:
        return QStringLiteral("Eine unterbrochene Änderung %1 ist noch nicht abgeschlossen.\n%2\n%3")
            .arg(pairText(), standingReason(r, at), standingAdvice(folder, r.error, QStringLiteral("abgeschlossen")));
    case Status::Broken:
        return QStringLiteral("Eine unterbrochene Änderung %1 kann nicht abgeschlossen werden.\n%2\n%3")
            .arg(pairText(), standingReason(r, at), brokenAdvice(folder, r));
    }
    // A status outside the cases gives an empty text.
    return {};
}

} // namespace

QStringList saturdayPair()
{
    // This order, 2000 before 1955, is the order the journal renames the files in.
    return {QString::fromUtf8(saturday2000File), QString::fromUtf8(saturday1955File)};
}

bool isSaturdayFile(const QString &fileName)
{
    // An exact, case-sensitive match against the two names.
    return saturdayPair().contains(fileName);
}

QString downloadedFileName(const QString &fileName)
{
    // For example, "LottoSam2000.dat" becomes "LottoSam2000.dat.download".
    return fileName + QStringLiteral(".download");
}

QString unchangedText(const QStringList &fileNames)
{
    // For the pair, takeLast leaves one quoted name before "noch", giving "Weder
    // "LottoSam2000.dat" noch "LottoSam1955_2.dat" wurde geändert."; with three names, the first
    // two are joined by a comma.
    if (fileNames.size() == 1)
        return QStringLiteral("Die Datei %1 bleibt, wie sie war.").arg(quoted(fileNames.front()));
    QStringList names;
    for (const QString &name : fileNames)
        names << quoted(name);
    const QString last = names.takeLast();
    return QStringLiteral("Weder %1 noch %2 wurde geändert.").arg(names.join(QStringLiteral(", ")), last);
}

QString PairState::said() const
{
    // An empty text stays empty. When replacedFiles() holds, a note follows that the grids were
    // reloaded. When blocks() holds instead, the text adds that neither file changed.
    if (text.isEmpty())
        return {};
    if (replacedFiles())
        return text + QStringLiteral("\nDie Datenbanken wurden neu geladen und zeigen die Dateien, wie sie jetzt sind.");
    if (blocks())
        return text + u'\n' + unchangedText(saturdayPair());
    return text;
}

PairState settleSaturdayChange(const QString &folder, SettleAt at)
{
    // Settles whatever the journal left first, then words the result for the moment given by at.
    PairState out;
    out.recovery = finishJournal(folder, journalName(), saturdayPair());
    out.text = settledText(folder, out.recovery, at);
    return out;
}

HistoryWrite writeHistoryFiles(const QString &folder, const std::vector<HistoryFileChange> &changes)
{
    using Refusal = HistoryWrite::Refusal;
    const QDir dir(folder);
    HistoryWrite out;
    // Every refusal sets NothingChanged, records the reason, file and error, and returns a copy of
    // out.
    const auto refused = [&out](Refusal why, const QString &fileName, SaveError error = {}) {
        out.status = ChangeStatus::NothingChanged;
        out.refusal = why;
        out.fileName = fileName;
        out.error = std::move(error);
        return out;
    };
    const QStringList pair = saturdayPair();
    // Any change that touches a Saturday file makes the whole write a pair write.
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
        // The write is refused unless the changes are exactly the two Saturday files. For example,
        // the 2000 file alone gives one pair change against a pair of two. The 2000 file plus the
        // Wednesday file gives one pair change against two changes.
        if (pairChanges.size() != changes.size() || qsizetype(changes.size()) != pair.size())
            return refused(Refusal::Failed, changes.front().fileName,
                           {EINVAL, QStringLiteral("Die beiden Dateien des Samstagslottos werden nur gemeinsam "
                                                   "geändert.")});
        // A journal that still stands blocks a new pair change before any stamp is compared.
        if (journalStands(folder, journalName()))
            return refused(Refusal::JournalStands, journalName());
    }
    // Every file must still match the stamp its grid read. The first one that differs refuses the
    // whole write before anything is written.
    for (const HistoryFileChange &c : changes)
        if (FileStamp::of(dir.filePath(c.fileName)) != c.readAs)
            return refused(Refusal::FileChanged, c.fileName);

    if (!touchesPair) {
        // Files outside the pair are saved one by one; the first failure stops the loop and is
        // returned as Failed with its error.
        for (const HistoryFileChange &c : changes)
            if (const auto error = saveFileBytes(dir.filePath(c.fileName), c.bytes))
                return refused(Refusal::Failed, c.fileName, *error);
        return out;
    }
    // The pair goes through the journal. Its status, file and error are passed on, and only a
    // NothingChanged result is marked as a Failed refusal.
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
                          "die beiden Dateien nicht geändert. Es wird %3 abgeschlossen oder gemeldet%4.")
        .arg(quoted(journalName()), pairText(), nextSettle, whicheverFirst);
}

QString pairPendingText(const QString &folder, const HistoryWrite &w)
{
    using File = JournalFileState::File;
    // Reads the journal state afresh, so the text says how far the change got.
    const std::vector<JournalFileState> state = journalState(folder, journalName(), saturdayPair());
    const auto any = [&state](File f) {
        return std::any_of(state.begin(), state.end(), [f](const JournalFileState &s) { return s.file == f; });
    };
    // When the failing name is the journal itself, the text says the journal could not be removed;
    // otherwise it gives the usual save failure for that file.
    const QString failed =
        w.fileName == journalName()
            ? QStringLiteral("%1.\nDas Journal %2 ließ sich nicht entfernen.").arg(errorText(w.error), quoted(w.fileName))
            : saveFailureText(w.error, w.fileName);
    // Any file still Old means the change is partly written. None Old and none Unknown means it is
    // written but not finished. Otherwise it is only known to be unfinished.
    const QString written = any(File::Old)         ? QStringLiteral("ist erst zum Teil geschrieben")
                            : !any(File::Unknown) ? QStringLiteral("ist geschrieben, aber noch nicht abgeschlossen")
                                                  : QStringLiteral("ist noch nicht abgeschlossen");
    return QStringLiteral("%1 Die Änderung %2 %3.\n%4\n%5")
        .arg(failed, pairText(), written, journalStateText(state),
             standingAdvice(folder, w.error, QStringLiteral("abgeschlossen")));
}

QString writeFailureText(const QString &folder, const SaveError &error, const QString &fileName,
                         const QStringList &changeFiles, const QString &outcome)
{
    // When any file belongs to the Saturday pair, the folder check covers every name of the pair
    // change rather than just the given files.
    const QStringList names =
        std::any_of(changeFiles.begin(), changeFiles.end(), isSaturdayFile) ? pairChangeNames() : changeFiles;
    // The lines come in a fixed order: the failure, then the outcome when given, then advice when
    // there is any.
    QStringList lines{saveFailureText(error, fileName)};
    if (!outcome.isEmpty())
        lines << outcome;
    if (const QString advice = Cause(folder, names, error).advice(); !advice.isEmpty())
        lines << advice;
    return lines.join(u'\n');
}

void removeDownloadLeftovers(const QString &folder)
{
    const QDir dir(folder);
    // For each of the three files, removes the fetched copy, for example
    // "LottoSam2000.dat.download", and any file whose name is that copy's name followed by a dot
    // and more, hidden files included.
    for (const char *name : {saturday2000File, saturday1955File, wednesdayFile}) {
        // The fetched file, and the temporary file of a fetch cut off.
        const QString fetched = downloadedFileName(QString::fromUtf8(name));
        for (const QString &left : dir.entryList({fetched, fetched + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(left));
    }
}

} // namespace zq
