#pragma once
// The download of the three history files from the update server into the
// program folder, one after the other. A change of the Saturday files left
// standing is settled once, before they are fetched; while its journal
// stands they are not fetched. Each is fetched into a temporary
// file and judged (HistoryInstall.h) before anything is written. The two
// Saturday files change together: the 1955 file is fetched only when the
// 2000 file was good, and both go in, through their journal, only when both
// are good; a cancel, a close, a failure or a refusal before that changes
// neither. "LottoMit1999.dat" goes in on its own.

#include "maintenance/core/online/HistoryInstall.h"
#include "maintenance/core/online/HttpDownload.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace zq {

class Host;

// Largest history file taken from the server.
inline constexpr qint64 historyMaxBytes = 32LL * 1024 * 1024;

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
    // Ends a run at once, without a box: a fetch is aborted and what was
    // fetched is dropped. No history file changes.
    void abortRun();

signals:
    void titleChanged(const QString &title);
    // "Bitte warten..." shown while a file is fetched.
    void waitingChanged(bool shown);
    void buttonsChanged(bool startEnabled, bool quitEnabled);
    // A history file changed: the history grids are reloaded.
    void fileArrived();
    // The run is over: the window closes.
    void runEnded();

private:
    bool SelectDatabaseDownload(int step);
    void DownloadDatabaseFile();
    // The fetch of the current step ended: arrived, or failed for why.
    void fileDone(std::optional<DownloadProblem> problem);
    // Files judged good go in together (both Saturday files, or the
    // Wednesday file), or none does; the boxes say which.
    void install(std::vector<JudgedHistory> judged);
    // Settles a change of the Saturday files left standing before the pair
    // is fetched, and says what it did; false when its journal stands and
    // the pair stays out.
    bool settlePair();
    // The box of files judged good that were not written; shownFile is the
    // history file whose address it shows.
    void tellNotWritten(const HistoryWrite &write, const QString &shownFile, const QString &note);
    // "Download erfolgreich ausgeführt!", then the grids reload. False when
    // the download went meanwhile.
    bool tellArrival();
    // Every refusal's box: "Fehler beim Download: ", why, the address of the
    // file it is about (none when fileName is empty: nothing was requested
    // yet), and a note for a Saturday file.
    void showRefusal(const QString &fileName, const QString &reason, const QString &note = {});
    void nextStep();
    void showStep(int step);
    QString partFile() const;
    void dropFetched();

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
    // Part of the file has come in the current fetch.
    bool bodySeen_ = false;
    // The 2000 file, judged good, until the 1955 file has come too.
    std::optional<JudgedHistory> saturday2000_;
};

} // namespace zq
