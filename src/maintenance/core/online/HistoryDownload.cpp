#include "maintenance/core/online/HistoryDownload.h"

#include "kernel/Host.h"
#include "maintenance/core/online/DrawText.h"
#include "maintenance/core/online/HttpDownload.h"
#include "maintenance/core/online/UpdateServer.h"
#include "store/GridModel.h"
#include "store/HistoryLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace zq {
namespace {

const QString offlineText =
    QStringLiteral("Es besteht keine Verbindung zum Internet.\n"
                   "Bitte stellen Sie eine Online-Verbindung her und versuchen Sie es erneut.");

const QString downloadFailure = QStringLiteral("Fehler beim Download: ");

// A cell that holds more than blanks and control characters.
bool holdsText(QStringView t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() > 0x20 && !ch.isSpace(); });
}

bool rowHoldsText(const TextBlock &cells, int r)
{
    for (int c = 0; c < cells.cols; ++c)
        if (holdsText(cells.at(r, c)))
            return true;
    return false;
}

// A date and six numbers, none of them blank.
bool isDraw(const TextBlock &cells, int r)
{
    for (int c = HistoryLayout::dateColumn; c <= HistoryLayout::lastNumberColumn(); ++c)
        if (!holdsText(cells.at(r, c)))
            return false;
    return true;
}

// A header row that holds something, and below it draws only, one at least.
bool historyRows(const TextBlock &cells)
{
    if (cells.rows < 2 || cells.cols < HistoryLayout::lastNumberColumn() + 1
        || cells.cols > HistoryLayout::columnCount || !rowHoldsText(cells, 0))
        return false;
    for (int r = 1; r < cells.rows; ++r)
        if (!isDraw(cells, r))
            return false;
    return true;
}

// The draws of a history file that is there: its rows below the header
// that hold anything.
int drawRows(const TextBlock &cells)
{
    int n = 0;
    for (int r = 1; r < cells.rows; ++r)
        n += rowHoldsText(cells, r) ? 1 : 0;
    return n;
}

} // namespace

HistoryInstall InstallHistoryFile(const QString &downloaded, const QString &target)
{
    HistoryInstall out;
    TextBlock cells;
    GridFit fit = GridFit::Short;
    {
        QByteArray bytes;
        const bool read = readGridFileBytes(downloaded, bytes).read() && parseGridFile(bytes, cells, &fit).read();
        QFile::remove(downloaded);
        if (!read || fit != GridFit::Exact)
            return out;
    }
    // Judged as it will be written: without control characters.
    for (QString &t : cells.cells) {
        if (QString clean = withoutControlChars(t); clean.size() != t.size())
            t = std::move(clean);
    }
    if (!historyRows(cells))
        return out;

    const QString name = QFileInfo(target).fileName();
    QByteArray old;
    const ReadResult oldFile = readGridFileBytes(target, old);
    TextBlock oldCells;
    const ReadResult oldRead = oldFile.read() ? parseGridFile(old, oldCells) : oldFile;
    if (oldRead.status == ReadStatus::Unreadable) {
        out.result = InstallResult::TargetUnreadable;
        out.reason = QStringLiteral("Die vorhandene Datei \"%1\" kann nicht gelesen werden. %2 Sie wird nicht "
                                    "ersetzt; löschen Sie sie von Hand, wenn der Download sie ersetzen soll.")
                         .arg(name, oldRead.reason);
        return out;
    }
    const int oldDraws = oldRead.read() ? drawRows(oldCells) : 0;
    if (const int draws = cells.rows - 1; draws < oldDraws) {
        out.result = InstallResult::Shrinks;
        out.reason = QStringLiteral("Die heruntergeladene Datei \"%1\" enthält weniger Ziehungen (%2) als die "
                                    "vorhandene (%3). Die vorhandene Datei bleibt, wie sie war.")
                         .arg(name)
                         .arg(draws)
                         .arg(oldDraws);
        return out;
    }

    GridModel grid(1, 1);
    putGridFileCells(cells, grid);
    if (const auto error = FlexGrid_Save(target, grid)) {
        out.result = InstallResult::SaveFailed;
        out.error = *error;
        return out;
    }
    out.result = InstallResult::Installed;
    out.before = {oldFile.read(), std::move(old)};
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
    // The partial file goes with the download, and the Saturday files stay a pair.
    download_->AbortDownload();
    restoreSaturdayPair();
}

bool HistoryDownload::abortRun()
{
    if (!running())
        return false;
    download_->AbortDownload();
    const bool restored = !restoreSaturdayPair().isEmpty();
    fetching_.reset();
    step_ = -1;
    return restored;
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

QString HistoryDownload::targetFile(int step) const
{
    return downloadFolder_ + steps[size_t(step)].fileName;
}

QString HistoryDownload::restoreSaturdayPair()
{
    if (!saturdayBefore_)
        return {};
    const auto error = putFileBack(targetFile(0), *saturdayBefore_);
    saturdayBefore_.reset();
    const QString first = steps[0].fileName, second = steps[1].fileName;
    if (error)
        return QStringLiteral("\n\nDie Datei \"%1\" sollte wiederhergestellt werden, weil \"%2\" nicht übernommen "
                              "werden konnte, doch das ist misslungen: %3 %4")
            .arg(first, second)
            .arg(error->number)
            .arg(error->text);
    return QStringLiteral("\n\nDie Datei \"%1\" ist wiederhergestellt, wie sie vor dem Download war, weil \"%2\" "
                          "nicht übernommen werden konnte.")
        .arg(first, second);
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
    saturdayBefore_.reset();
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
        // The second Saturday file will not come: the first goes back.
        const QString restored = restoreSaturdayPair();
        QPointer<HistoryDownload> self(this);
        host_.message(offlineText + restored);
        if (self && !restored.isEmpty())
            emit fileRestored();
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
    const HistoryInstall install = arrived ? InstallHistoryFile(partFile(), targetFile(step_)) : HistoryInstall{};
    if (install.result == InstallResult::Installed) {
        if (step_ == 0)
            saturdayBefore_ = install.before;
        else if (step_ == 1)
            saturdayBefore_.reset();
    }
    // The first Saturday file goes back when the second did not come.
    const QString restored = step_ == 0 ? QString() : restoreSaturdayPair();
    switch (install.result) {
    case InstallResult::Installed:
        host_.message(QStringLiteral("Download erfolgreich ausgeführt!"));
        if (self)
            emit fileArrived();
        break;
    case InstallResult::Implausible:
        host_.critical(downloadFailure
                       + QStringLiteral("Entweder existiert die URL nicht, oder Sie haben einen ungültigen "
                                        "Dateinamen angegeben!\n\n")
                       + downloadUrl_ + restored);
        break;
    case InstallResult::Shrinks:
    case InstallResult::TargetUnreadable:
        host_.critical(downloadFailure + install.reason + QStringLiteral("\n\n") + downloadUrl_ + restored);
        break;
    case InstallResult::SaveFailed:
        host_.message(QStringLiteral("Fehler: %1%2").arg(install.error.number).arg(install.error.text) + restored);
        break;
    }
    if (self && !restored.isEmpty())
        emit fileRestored();
    if (self && running())
        nextStep();
}

void HistoryDownload::skipSaturdayPartner()
{
    showStep(step_);
    host_.message(QStringLiteral("Die Datei \"%1\" wird nicht heruntergeladen, weil \"%2\" nicht übernommen "
                                 "werden konnte: Die beiden Dateien des Samstagslottos werden nur gemeinsam "
                                 "erneuert.")
                      .arg(steps[1].fileName, steps[0].fileName));
}

void HistoryDownload::nextStep()
{
    while (++step_ < int(steps.size())) {
        QPointer<HistoryDownload> self(this);
        // Without step 0's file kept, it did not go in.
        if (step_ == 1 && !saturdayBefore_) {
            skipSaturdayPartner();
            if (!self || !running())
                return;
            continue;
        }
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
