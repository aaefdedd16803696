#include "maintenance/core/online/HistoryDownload.h"

#include "analysis/Host.h"
#include "maintenance/core/online/DrawText.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"
#include "store/GridModel.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace zq {
namespace {

const QString offlineText =
    QStringLiteral("Es besteht keine Verbindung zum Internet.\n"
                   "Bitte stellen Sie eine Online-Verbindung her und versuchen Sie es erneut.");

bool plausibleHistory(const GridModel &g)
{
    if (g.rows() < 2 || g.cols() < 7 || g.cols() > 8)
        return false;
    for (int c = 0; c < g.cols(); ++c) {
        if (!g.textRef(1, c).isEmpty())
            return true;
    }
    return false;
}

} // namespace

HistoryInstall InstallHistoryFile(const QString &downloaded, const QString &target)
{
    HistoryInstall out;
    GridModel grid(1, 1);
    const bool read = FlexGrid_Read(downloaded, grid).read();
    QFile::remove(downloaded);
    if (!read || !plausibleHistory(grid))
        return out;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const QString &t = grid.textRef(r, c);
            if (QString clean = withoutControlChars(t); clean.size() != t.size())
                grid.setText(r, c, clean);
        }
    }
    if (const auto error = FlexGrid_Save(target, grid)) {
        out.result = InstallResult::SaveFailed;
        out.error = *error;
        return out;
    }
    out.result = InstallResult::Installed;
    return out;
}

const std::array<HistoryDownload::Step, 3> HistoryDownload::steps{{
    {QStringLiteral("Download - Datenbank Samstagslotto ab 2000 "), QStringLiteral("LottoSam2000.dat")},
    {QStringLiteral("Download - Datenbank Samstagslotto ab 1955 "), QStringLiteral("LottoSam1955_2.dat")},
    {QStringLiteral("Download - Datenbank Mittwochslotto "), QStringLiteral("LottoMit1999.dat")},
}};

HistoryDownload::HistoryDownload(Host &host, const QString &folder, QObject *parent)
    : QObject(parent), host_(host), downloadFolder_(QDir(folder).absolutePath() + u'/'),
      download_(new HttpDownload(nullptr, this))
{
    download_->setMaxBodyBytes(historyMaxBytes);
    // The boxes of a file's end are shown after the socket's event is over.
    connect(download_, &HttpDownload::Finished, this, [this] {
        QMetaObject::invokeMethod(this, [this] { fileDone(true); }, Qt::QueuedConnection);
    });
    connect(download_, &HttpDownload::Failed, this, [this] {
        QMetaObject::invokeMethod(this, [this] { fileDone(false); }, Qt::QueuedConnection);
    });
}

HistoryDownload::~HistoryDownload()
{
    // The partial file goes with the download.
    download_->AbortDownload();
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
    return downloadFolder_ + steps[size_t(step_)].fileName + QStringLiteral(".download");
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
    showStep(0);
    if (IfOnline() == u"Offline") {
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText);
        if (!self)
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
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText);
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
    emit waitingChanged(true);
    if (!download_->DoDownload(downloadUrl_, partFile()))
        QMetaObject::invokeMethod(this, [this] { fileDone(false); }, Qt::QueuedConnection);
}

void HistoryDownload::fileDone(bool arrived)
{
    if (!running())
        return;
    fetching_.reset();
    emit waitingChanged(false);
    QPointer<HistoryDownload> self(this);
    const QString target = downloadFolder_ + steps[size_t(step_)].fileName;
    const HistoryInstall install =
        arrived ? InstallHistoryFile(partFile(), target) : HistoryInstall{};
    switch (install.result) {
    case InstallResult::Installed:
        host_.message(QStringLiteral("Download erfolgreich ausgeführt!"));
        if (self)
            emit fileArrived();
        break;
    case InstallResult::Implausible:
        host_.critical(QStringLiteral("Fehler beim Download: Entweder existiert die URL nicht, "
                                      "oder Sie haben einen ungültigen Dateinamen angegeben!\n\n")
                       + downloadUrl_);
        break;
    case InstallResult::SaveFailed:
        host_.message(QStringLiteral("Fehler: %1%2").arg(install.error.number).arg(install.error.text));
        break;
    }
    if (self)
        nextStep();
}

void HistoryDownload::nextStep()
{
    while (++step_ < int(steps.size())) {
        QPointer<HistoryDownload> self(this);
        const bool online = SelectDatabaseDownload(step_);
        if (!self)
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
