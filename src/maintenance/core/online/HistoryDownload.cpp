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

// "Fehler: ", the error's number and wording, and the file that was not written.
QString writeFailureText(const SaveError &error, const QString &fileName)
{
    return QStringLiteral("Fehler: %1%2\nDie Datei \"%3\" konnte nicht geschrieben werden.")
        .arg(error.number)
        .arg(error.text, fileName);
}

// What a refusal of a Saturday file adds: the pair stays as it was.
QString pairUnchanged()
{
    const QStringList pair = saturdayPair();
    return QStringLiteral("\n\nDie beiden Dateien des Samstagslottos werden nur gemeinsam erneuert: Weder \"%1\" noch "
                          "\"%2\" wurde geändert.")
        .arg(pair[0], pair[1]);
}

// Why a fetch that ended without the whole file failed.
JudgedHistory fetchFailure(DownloadFailure why, bool bodySeen, const QString &fileName)
{
    JudgedHistory out;
    const bool cut = why == DownloadFailure::Cut
                     || (bodySeen && (why == DownloadFailure::Connection || why == DownloadFailure::Timeout));
    if (cut) {
        out.result = InstallResult::CutShort;
        out.reason = QStringLiteral("Die Datei \"%1\" kam nicht vollständig an: Die Verbindung endete, bevor die "
                                    "ganze Datei übertragen war.")
                         .arg(fileName);
    } else if (why == DownloadFailure::TooLarge) {
        out.reason = QStringLiteral("Die Datei \"%1\" ist größer als %2 MB und damit keine Ziehungsdatei.")
                         .arg(fileName)
                         .arg(historyMaxBytes / (1024 * 1024));
    } else if (why == DownloadFailure::LocalFile) {
        out.result = InstallResult::SaveFailed;
        out.reason = QStringLiteral("Die Datei \"%1\" konnte im Programmordner nicht zwischengespeichert werden.")
                         .arg(downloadedFileName(fileName));
    } else {
        // The server does not have the file (or no server answered).
        out.reason = urlFault;
    }
    return out;
}

} // namespace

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
    connect(download_, &HttpDownload::Failed, this, [this](DownloadFailure why) {
        QMetaObject::invokeMethod(this, [this, why] { fileDone(why); }, Qt::QueuedConnection);
    });
}

HistoryDownload::~HistoryDownload()
{
    download_->AbortDownload();
    dropFetched();
}

void HistoryDownload::abortRun()
{
    if (!running())
        return;
    download_->AbortDownload();
    dropFetched();
    fetching_.reset();
    step_ = -1;
}

void HistoryDownload::dropFetched()
{
    if (step_ >= 0)
        QFile::remove(partFile());
    saturday2000_.reset();
}

HistoryDownload::FetchScope::FetchScope(Host &host) : host_(host)
{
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

QString HistoryDownload::targetFile(int step) const
{
    return downloadFolder_ + steps[size_t(step)].fileName;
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
    step_ = 0;
    saturday2000_.reset();
    showStep(0);
    if (IfOnline() == u"Offline") {
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText);
        if (!self || !running())
            return;
        emit titleChanged(QString());
        step_ = -1;
        emit runEnded();
        return;
    }
    emit buttonsChanged(false, false);
    DownloadDatabaseFile();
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
    if (!download_->DoDownload(downloadUrl_, partFile()))
        QMetaObject::invokeMethod(
            this, [this] { fileDone(DownloadFailure::Connection); }, Qt::QueuedConnection);
}

void HistoryDownload::showRefusal(int step, const JudgedHistory &judged, const QString &note)
{
    if (judged.result == InstallResult::SaveFailed && !judged.reason.isEmpty()) {
        host_.message(QStringLiteral("Fehler: ") + judged.reason + note);
        return;
    }
    host_.critical(downloadFailure + judged.reason + QStringLiteral("\n\n")
                   + UpdateServerAddress(steps[size_t(step)].fileName) + note);
}

void HistoryDownload::fileDone(std::optional<DownloadFailure> why)
{
    if (!running())
        return;
    fetching_.reset();
    emit waitingChanged(false);
    QPointer<HistoryDownload> self(this);
    const QString name = steps[size_t(step_)].fileName;
    JudgedHistory judged;
    if (why) {
        judged = fetchFailure(*why, bodySeen_, name);
    } else {
        QByteArray bytes;
        const ReadResult read = readGridFileBytes(partFile(), bytes);
        QFile::remove(partFile());
        judged = read.read() ? judgeHistoryBytes(bytes, name) : fetchFailure(DownloadFailure::LocalFile, false, name);
    }
    const bool good = judged.result == InstallResult::Installed;
    switch (step_) {
    case 0:
        // No box yet: the 2000 file goes in only with its partner.
        if (good)
            saturday2000_ = std::move(judged);
        else
            showRefusal(0, judged,
                        QStringLiteral("\n\nDie Datei \"%1\" wird nicht heruntergeladen, weil \"%2\" nicht übernommen "
                                       "werden konnte: Die beiden Dateien des Samstagslottos werden nur gemeinsam "
                                       "erneuert. Keine von beiden wurde geändert.")
                            .arg(steps[1].fileName, steps[0].fileName));
        break;
    case 1:
        if (good && saturday2000_) {
            installSaturdayPair(std::move(judged));
        } else {
            saturday2000_.reset();
            showRefusal(1, judged, pairUnchanged());
        }
        break;
    default:
        if (good)
            installWednesday(std::move(judged));
        else
            showRefusal(2, judged);
        break;
    }
    if (self && running())
        nextStep();
}

void HistoryDownload::installSaturdayPair(JudgedHistory judged1955)
{
    JudgedHistory judged2000 = std::move(*saturday2000_);
    saturday2000_.reset();
    judgeAgainstTarget(judged2000, targetFile(0));
    judgeAgainstTarget(judged1955, targetFile(1));
    for (const auto &[step, judged] : {std::pair{0, &judged2000}, std::pair{1, &judged1955}}) {
        if (judged->result != InstallResult::Installed) {
            showRefusal(step, *judged, pairUnchanged());
            return;
        }
    }
    const JournalWrite w = writeSaturdayPair(downloadFolder_, judged2000.bytes, judged1955.bytes, pairChangeHook_);
    QPointer<HistoryDownload> self(this);
    switch (w.status) {
    case JournalWrite::Status::Written:
        for (int step : {0, 1}) {
            emit titleChanged(steps[size_t(step)].title);
            if (!tellArrival() || !running())
                return;
        }
        return;
    case JournalWrite::Status::NothingChanged:
        host_.message(writeFailureText(w.error, w.fileName) + pairUnchanged());
        return;
    case JournalWrite::Status::Pending:
        // The grids show the files as they are before the box says why.
        emit fileArrived();
        if (self)
            host_.message(pairPendingText(w));
        return;
    case JournalWrite::Status::Stopped:
        // Ended as by a hard end: nothing more happens.
        step_ = -1;
        return;
    }
}

void HistoryDownload::installWednesday(JudgedHistory judged)
{
    const HistoryInstall install = installJudged(std::move(judged), targetFile(2));
    switch (install.result) {
    case InstallResult::Installed:
        tellArrival();
        return;
    case InstallResult::SaveFailed:
        host_.message(writeFailureText(install.error, steps[2].fileName));
        return;
    default:
        showRefusal(2, {install.result, install.reason, {}, 0});
        return;
    }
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
    step_ = -1;
    emit runEnded();
}

} // namespace zq
