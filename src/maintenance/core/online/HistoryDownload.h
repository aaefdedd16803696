#pragma once
// The download of the three history files from the update server, one after
// the other, into the program folder. A file replaces the old one only when
// it arrived whole, is a history grid as it will be written, and holds no
// fewer draws than the old one; otherwise the old file stays. The two
// Saturday files change together: when the second does not arrive, the
// first is put back as it was.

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
    Installed,         // the target holds the downloaded draws
    Implausible,       // not a whole history grid: the target is unchanged
    Shrinks,           // fewer draws than the target holds: it is unchanged
    TargetUnreadable,  // the target exists but cannot be read: it is unchanged
    SaveFailed,        // the target could not be written: it is unchanged
};

struct HistoryInstall {
    InstallResult result = InstallResult::Implausible;
    SaveError error;    // SaveFailed: why
    QString reason;     // Shrinks, TargetUnreadable: why, in German, naming the file
    FileBefore before;  // Installed: the target as it was
};

// Takes a downloaded history file over the target. Its cells, less any
// character below 0x20, are what is written, and only when, so cleaned,
// the file has a head of 7 or 8 columns, exactly as many rows and cells as
// the head names, a header row that holds something, and below it at least
// one draw and nothing but draws (a date and six numbers that are not
// blank); and when it holds no fewer draws than the target (a missing or
// empty target holds none; one that cannot be read is not replaced). The
// downloaded file is removed in every case.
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
    // Ends a run at once, without a box: a fetch is aborted, and a Saturday
    // file that arrived without its partner is put back. True when a file was
    // put back.
    bool abortRun();

signals:
    void titleChanged(const QString &title);
    // "Bitte warten..." shown while a file is fetched.
    void waitingChanged(bool shown);
    void buttonsChanged(bool startEnabled, bool quitEnabled);
    // A file replaced its old copy: the history grids are reloaded.
    void fileArrived();
    // A file was put back as it was: the history grids are reloaded.
    void fileRestored();
    // The run is over: the window closes.
    void runEnded();

private:
    bool SelectDatabaseDownload(int step);
    void DownloadDatabaseFile();
    void fileDone(bool arrived);
    void nextStep();
    void showStep(int step);
    QString partFile() const;
    QString targetFile(int step) const;
    // When the first Saturday file arrived in this run and the second did
    // not: the first put back, and a sentence that says so (empty when
    // there was nothing to put back).
    QString restoreSaturdayPair();
    // Step 2 without step 1's file: the box that says why it is left out.
    void skipSaturdayPartner();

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
    // The first Saturday file as it was before this run replaced it, until
    // the second one has arrived too. None when step 1 comes: the first did
    // not go in, and the second is not fetched, so that the two stay a pair.
    std::optional<FileBefore> saturdayBefore_;
};

} // namespace zq
