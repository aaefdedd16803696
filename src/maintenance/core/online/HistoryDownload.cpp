/*
 * Downloads the three history files one after another and installs those judged good.
 * DownloadAllDatabases first settles a standing Saturday journal, then each step fetches into a
 * temporary; the download's signals queue fileDone, which judges the bytes, installs or shows a
 * refusal box, and calls nextStep. step_ is the current index into steps and -1 outside a run. The
 * 2000 Saturday file waits in saturday2000_ until the 1955 file arrives, since the pair is
 * installed only together.
 */
#include "maintenance/core/online/HistoryDownload.h"

#include "kernel/Host.h"
#include "maintenance/core/files/HistoryFiles.h"
#include "maintenance/core/online/UpdateServer.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace zq {
namespace {

const QString offlineText =
    QStringLiteral("Es besteht keine Verbindung zum Internet.\n"
                   "Bitte stellen Sie eine Online-Verbindung her und versuchen Sie es erneut.");

const QString downloadFailure = QStringLiteral("Fehler beim Download: ");
const QString urlFault =
    QStringLiteral("Entweder existiert die URL nicht, oder Sie haben einen ungültigen Dateinamen angegeben!");

const QString success = QStringLiteral("Download erfolgreich ausgeführt!");

// What a refusal of a Saturday file adds: the pair stays as it was.
QString pairUnchanged()
{
    return QStringLiteral("\n\nDie beiden Dateien des Samstagslottos werden nur gemeinsam erneuert: ")
           + unchangedText(saturdayPair());
}

// Why a fetch into the folder that ended without the whole file failed.
JudgedHistory fetchFailure(const DownloadProblem &problem, bool bodySeen, const QString &fileName,
                           const QString &folder)
{
    JudgedHistory out;
    out.fileName = fileName;
    const DownloadFailure why = problem.why;
    // A Connection or Timeout failure counts as cut short only once body data was seen; before
    // that it falls through to the missing-file text.
    const bool cut = why == DownloadFailure::Cut
                     || (bodySeen && (why == DownloadFailure::Connection || why == DownloadFailure::Timeout));
    // A server that answers but has no such file.
    const bool missing = why == DownloadFailure::Status && (problem.status == 404 || problem.status == 410);
    if (cut) {
        out.result = InstallResult::CutShort;
        out.reason = QStringLiteral("Die Datei %1 kam nicht vollständig an: Die Verbindung endete, bevor die ganze "
                                    "Datei übertragen war.")
                         .arg(quoted(fileName));
    } else if (why == DownloadFailure::TooLarge) {
        out.reason = QStringLiteral("Die Datei %1 ist größer als %2 MB und damit keine Ziehungsdatei.")
                         .arg(quoted(fileName))
                         .arg(historyMaxBytes / (1024 * 1024));
    } else if (why == DownloadFailure::LocalFile) {
        out.result = InstallResult::SaveFailed;
        // A LocalFile failure is about the temporary, so its name is given both as the file and as
        // the whole change.
        const QString kept = downloadedFileName(fileName);
        out.reason = writeFailureText(folder, problem.fileError, kept, {kept});
    } else if (why == DownloadFailure::Status && !missing) {
        out.reason = QStringLiteral("Der Server antwortete auf die Anfrage nach %1 mit dem Status %2.")
                         .arg(quoted(fileName), problem.detail);
    } else {
        // The server does not have the file (or no server answered).
        out.reason = urlFault;
    }
    return out;
}

} // namespace

// The indices matter: fileDone and nextStep treat 0 as the 2000 file, 1 as the 1955 file that
// needs it, and anything else as the Wednesday file.
const std::array<HistoryDownload::Step, 3> HistoryDownload::steps{{
    {QStringLiteral("Download - Datenbank Samstagslotto ab 2000 "), QString::fromUtf8(saturday2000File)},
    {QStringLiteral("Download - Datenbank Samstagslotto ab 1955 "), QString::fromUtf8(saturday1955File)},
    {QStringLiteral("Download - Datenbank Mittwochslotto "), QString::fromUtf8(wednesdayFile)},
}};

HistoryDownload::HistoryDownload(Host &host, const QString &folder, QObject *parent)
    : QObject(parent), host_(host), downloadFolder_(QDir(folder).absolutePath() + u'/'),
      download_(new HttpDownload(nullptr, this))
{
    download_->setMaxBodyBytes(historyMaxBytes);
    // The boxes of a file's end are shown after the socket's event is over.
    connect(download_, &HttpDownload::Progress, this, [this] { bodySeen_ = true; });
    connect(download_, &HttpDownload::Finished, this, [this] {
        QMetaObject::invokeMethod(this, [this] { fileDone(std::nullopt); }, Qt::QueuedConnection);
    });
    connect(download_, &HttpDownload::Failed, this, [this] {
        QMetaObject::invokeMethod(
            this, [this, problem = download_->lastProblem()] { fileDone(problem); }, Qt::QueuedConnection);
    });
}

HistoryDownload::~HistoryDownload()
{
    // Any transfer still running is stopped before its temporary is removed.
    download_->AbortDownload();
    dropFetched();
}

void HistoryDownload::abortRun()
{
    if (!running())
        return;
    download_->AbortDownload();
    dropFetched();
    // Releasing fetching_ ends its FetchScope and with it the hourglass.
    fetching_.reset();
    step_ = -1;
}

void HistoryDownload::dropFetched()
{
    // partFile indexes steps by step_, so a temporary is removed only while a step runs.
    if (step_ >= 0)
        QFile::remove(partFile());
    saturday2000_.reset();
}

HistoryDownload::FetchScope::FetchScope(Host &host) : host_(host)
{
    // The hourglass is held for as long as this scope lives; fetching_ keeps one per file
    // download.
    host_.holdHourglass();
}

HistoryDownload::FetchScope::~FetchScope()
{
    host_.releaseHourglass();
}

QString HistoryDownload::partFile() const
{
    return downloadFolder_ + downloadedFileName(steps[size_t(step_)].fileName);
}

void HistoryDownload::showStep(int step)
{
    emit titleChanged(steps[size_t(step)].title);
    downloadUrl_ = UpdateServerAddress(steps[size_t(step)].fileName);
}

void HistoryDownload::DownloadAllDatabases()
{
    if (running())
        return;
    // The run counts as started here, so the offline path below ends it explicitly with step_ -1
    // and runEnded.
    step_ = 0;
    saturday2000_.reset();
    showStep(0);
    if (IfOnline() == u"Offline") {
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText);
        // While the box was open the object may have been deleted or the run aborted; then nothing
        // more is emitted.
        if (!self || !running())
            return;
        emit titleChanged(QString());
        step_ = -1;
        emit runEnded();
        return;
    }
    emit buttonsChanged(false, false);
    QPointer<HistoryDownload> self(this);
    const bool pairMayCome = settlePair();
    if (!self || !running())
        return;
    // With the pair blocked, nextStep moves from step 0 past step 1, since no 2000 file is held,
    // straight to the Wednesday file.
    if (pairMayCome)
        DownloadDatabaseFile();
    else
        nextStep();
}

bool HistoryDownload::SelectDatabaseDownload(int step)
{
    showStep(step);
    const bool online = IfOnline() == u"Online";
    if (!online) {
        // The 1955 file will not come: the 2000 file waiting for it goes too.
        const bool pairDropped = step == 1 && saturday2000_;
        saturday2000_.reset();
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText + (pairDropped ? pairUnchanged() : QString()));
        if (!self)
            return false;
    }
    if (step == 2)
        emit buttonsChanged(online, true);
    return online;
}

void HistoryDownload::DownloadDatabaseFile()
{
    fetching_.emplace(host_);
    bodySeen_ = false;
    emit waitingChanged(true);
    // A download that cannot even start is reported through fileDone like a failed one, also
    // queued.
    if (!download_->DoDownload(downloadUrl_, partFile()))
        QMetaObject::invokeMethod(
            this, [this, problem = download_->lastProblem()] { fileDone(problem); }, Qt::QueuedConnection);
}

void HistoryDownload::showRefusal(const QString &fileName, const QString &reason, const QString &note)
{
    // An empty file name leaves the server address out of the box.
    const QString address = fileName.isEmpty() ? QString() : QStringLiteral("\n\n") + UpdateServerAddress(fileName);
    host_.critical(downloadFailure + reason + address + note);
}

void HistoryDownload::fileDone(std::optional<DownloadProblem> problem)
{
    // Signals arriving after abortRun or after the run ended find no run and change nothing.
    if (!running())
        return;
    fetching_.reset();
    emit waitingChanged(false);
    QPointer<HistoryDownload> self(this);
    const QString name = steps[size_t(step_)].fileName;
    JudgedHistory judged;
    if (problem) {
        judged = fetchFailure(*problem, bodySeen_, name, downloadFolder_);
    } else {
        QByteArray bytes;
        const ReadResult read = readGridFileBytes(partFile(), bytes);
        // The temporary is removed whether or not it could be read.
        QFile::remove(partFile());
        if (read.read()) {
            judged = judgeHistoryBytes(bytes, name);
        } else {
            judged.fileName = name;
            judged.result = InstallResult::SaveFailed;
            judged.reason = QStringLiteral("Die heruntergeladene Datei %1 kann nicht gelesen werden. %2")
                                .arg(quoted(downloadedFileName(name)), read.reason);
        }
    }
    switch (step_) {
    case 0:
        // Judged against the old file at once: the 1955 file is fetched only
        // for a 2000 file that may go in. No box yet: it goes in only with
        // its partner.
        judgeAgainstTarget(judged, downloadFolder_);
        if (judged.result == InstallResult::Installed)
            saturday2000_ = std::move(judged);
        else
            showRefusal(name, judged.reason,
                        QStringLiteral("\n\nDie Datei %1 wird nicht heruntergeladen, weil %2 nicht übernommen werden "
                                       "konnte.")
                                .arg(quoted(steps[1].fileName), quoted(steps[0].fileName))
                            + pairUnchanged());
        break;
    case 1:
        // The 1955 file goes in only with the held 2000 file; otherwise the held file is dropped
        // and neither changes.
        if (judged.result == InstallResult::Installed && saturday2000_) {
            std::vector<JudgedHistory> pair;
            pair.push_back(std::move(*saturday2000_));
            pair.push_back(std::move(judged));
            saturday2000_.reset();
            install(std::move(pair));
        } else {
            saturday2000_.reset();
            showRefusal(name, judged.reason, pairUnchanged());
        }
        break;
    default:
        if (judged.result == InstallResult::Installed)
            install({std::move(judged)});
        else
            showRefusal(name, judged.reason);
        break;
    }
    // An install or a box may have deleted this object or aborted the run; only a live run moves
    // on.
    if (self && running())
        nextStep();
}

void HistoryDownload::tellNotWritten(const HistoryWrite &write, const QString &shownFile, const QString &note)
{
    using Refusal = HistoryWrite::Refusal;
    switch (write.refusal) {
    case Refusal::JournalStands:
        showRefusal(shownFile, journalStandsText(), note);
        return;
    case Refusal::FileChanged:
        showRefusal(shownFile,
                    QStringLiteral("Die Datei %1 wurde geändert, während der Download lief; sie wird nicht "
                                   "überschrieben.")
                            .arg(quoted(write.fileName))
                        + (note.isEmpty() ? u' ' + unchangedText({write.fileName}) : QString()),
                    note);
        return;
    case Refusal::Failed:
    case Refusal::None:
        showRefusal(shownFile, writeFailureText(downloadFolder_, write.error, write.fileName, {write.fileName}), note);
        return;
    }
}

void HistoryDownload::install(std::vector<JudgedHistory> judged)
{
    // A refusal of the Saturday pair says that neither of them changed.
    const QString note = judged.size() > 1 ? pairUnchanged() : QString();
    QStringList files;
    std::vector<int> arriving;
    for (const JudgedHistory &j : judged) {
        files << j.fileName;
        // Each file's step is found by its name, so its arrival box can be shown under its own
        // title.
        for (size_t step = 0; step < steps.size(); ++step)
            if (steps[step].fileName == j.fileName)
                arriving.push_back(int(step));
    }
    const HistoryInstall install = installHistoryFiles(downloadFolder_, std::move(judged));
    if (install.result != InstallResult::Installed) {
        showRefusal(install.fileName, install.reason, note);
        return;
    }
    // A box names the file it is about, or the first of the change (the journal).
    const QString shownFile = files.contains(install.write.fileName) ? install.write.fileName : files.front();
    QPointer<HistoryDownload> self(this);
    switch (install.write.status) {
    case ChangeStatus::Written:
        // A box for each file, each while its title shows.
        for (int step : arriving) {
            emit titleChanged(steps[size_t(step)].title);
            // A deleted object or an aborted run stops the remaining boxes.
            if (!tellArrival() || !running())
                return;
        }
        return;
    case ChangeStatus::NothingChanged:
        tellNotWritten(install.write, shownFile, note);
        return;
    case ChangeStatus::Pending:
        // The grids show the files as they are before the box says why.
        emit fileArrived();
        if (self)
            showRefusal(shownFile, pairPendingText(downloadFolder_, install.write));
        return;
    }
}

bool HistoryDownload::settlePair()
{
    QPointer<HistoryDownload> self(this);
    // A change left standing is settled here, before anything of the pair is fetched.
    const PairState pair = settleSaturdayChange(downloadFolder_, SettleAt::Download);
    // The grids show the files as they are before a box speaks of them.
    if (pair.replacedFiles())
        emit fileArrived();
    if (!self)
        return false;
    // Nothing was fetched yet: the box names no address.
    if (pair.blocks())
        showRefusal({}, pair.said(),
                    QStringLiteral("\n\nDie beiden Dateien des Samstagslottos werden deshalb nicht heruntergeladen."));
    else if (!pair.text.isEmpty())
        host_.message(pair.said());
    // True means the Saturday pair may be fetched.
    return !pair.blocks();
}

bool HistoryDownload::tellArrival()
{
    QPointer<HistoryDownload> self(this);
    host_.message(success);
    if (self)
        emit fileArrived();
    return self;
}

void HistoryDownload::nextStep()
{
    // A skipped step 1 moves straight on to the next index.
    while (++step_ < int(steps.size())) {
        // Without the 2000 file judged good, the 1955 file is not fetched.
        if (step_ == 1 && !saturday2000_)
            continue;
        QPointer<HistoryDownload> self(this);
        const bool online = SelectDatabaseDownload(step_);
        if (!self || !running())
            return;
        if (online) {
            DownloadDatabaseFile();
            return;
        }
    }
    // Past the last step the run is over.
    step_ = -1;
    emit runEnded();
}

} // namespace zq
