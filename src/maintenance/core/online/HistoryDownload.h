#pragma once
// The download of the three history files from the update server, one after
// the other, into the program folder. A file replaces the old one only when
// it arrived whole and reads as a history grid; otherwise the old file stays.

#include "store/GridFile.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace zq {

class Host;
class HttpDownload;

// Largest history file taken from the server.
inline constexpr qint64 historyMaxBytes = 32LL * 1024 * 1024;

enum class InstallResult {
    Installed,    // the target holds the downloaded draws
    Implausible,  // not a history grid: the target is unchanged
    SaveFailed,   // the target could not be written: it is unchanged
};

struct HistoryInstall {
    InstallResult result = InstallResult::Implausible;
    SaveError error;  // when the save failed
};

// Reads the downloaded file as a grid file; when it has a head of at least
// two rows (the header and one draw) and 7 or 8 columns and its first draw
// row holds something, its cells, less any character below 0x20, are saved
// over the target. The downloaded file is removed in every case.
HistoryInstall InstallHistoryFile(const QString &downloaded, const QString &target);

class HistoryDownload : public QObject {
    Q_OBJECT
public:
    struct Step {
        QString title;
        QString fileName;
    };
    static const std::array<Step, 3> steps;

    // folder: the program folder, where the files land.
    HistoryDownload(Host &host, const QString &folder, QObject *parent = nullptr);
    ~HistoryDownload() override;

    // "Download starten": the three steps in turn, then runEnded. Ignored
    // while a run is on.
    void DownloadAllDatabases();
    bool running() const { return step_ >= 0; }

signals:
    void titleChanged(const QString &title);
    // "Bitte warten..." shown while a file is fetched.
    void waitingChanged(bool shown);
    void buttonsChanged(bool startEnabled, bool quitEnabled);
    // A file replaced its old copy: the history grids are reloaded.
    void fileArrived();
    // The run is over: the window closes.
    void runEnded();

private:
    bool SelectDatabaseDownload(int step);
    void DownloadDatabaseFile();
    void fileDone(bool arrived);
    void nextStep();
    void showStep(int step);
    QString partFile() const;

    // The hourglass while a file is fetched, taken back however the fetch
    // ends, also when the download is destroyed during it.
    class FetchScope {
    public:
        explicit FetchScope(Host &host);
        ~FetchScope();
        FetchScope(const FetchScope &) = delete;
        FetchScope &operator=(const FetchScope &) = delete;

    private:
        Host &host_;
    };

    Host &host_;
    QString downloadFolder_;
    QString downloadUrl_;
    HttpDownload *download_;
    int step_ = -1; // the step being fetched; -1: no run
    std::optional<FetchScope> fetching_;
};

} // namespace zq
