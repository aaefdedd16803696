#pragma once
// The three history files of the program folder and how they change. The two
// Saturday files hold the same draws and change together: every change of
// both goes through one journal, so that a hard end leaves both old or both
// new, and no change of them starts while the journal of an earlier one
// stands.

#include "store/CachedGridFile.h"
#include "store/FileJournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace zq {

inline constexpr char saturday2000File[] = "LottoSam2000.dat";
inline constexpr char saturday1955File[] = "LottoSam1955_2.dat";
inline constexpr char wednesdayFile[] = "LottoMit1999.dat";
// The journal of a change of both Saturday files.
inline constexpr char saturdayJournalFile[] = "LottoSam.journal";

// The two Saturday files in the order a change renames them.
QStringList saturdayPair();
// Whether the file is one of the two Saturday files.
bool isSaturdayFile(const QString &fileName);

// Where the download keeps a fetched history file until it is judged.
QString downloadedFileName(const QString &fileName);

// That the files of a change were left as they were: "Die Datei "A" bleibt,
// wie sie war." or "Weder "A" noch "B" wurde geändert."
QString unchangedText(const QStringList &fileNames);

// Where a change of the Saturday files left standing is settled.
enum class SettleAt {
    ProgramStart,
    Opening,   // "Datenbankpflege" opens
    Press,     // a Saturday draw is added or deleted
    Download,  // a download of the history files starts
};

// What settling the Saturday journal found and did.
struct PairState {
    JournalRecovery recovery;
    QString text;  // for a box; empty when there is nothing to tell

    // The journal stands: the pair must not change now.
    bool stands() const { return recovery.stands(); }
    // What an earlier change left stops the next one: its journal, or a
    // temporary that could not be removed.
    bool blocks() const { return stands() || !recovery.notRemoved.isEmpty(); }
    // Files were replaced now: what was read of them before is stale.
    bool replacedFiles() const { return !recovery.renamed.isEmpty(); }
    // What a change of the pair that settled first says of it: the text,
    // then, when files were replaced, that the grids show them as they are
    // now, or, when the change stops here, that neither file changed.
    QString said() const;
};

// Settles a change of the Saturday files that a hard end or a failure left:
// finished when its journal proves what to do, dropped when the journal does
// not read whole and no rename can have begun, else left standing. At
// program start, before any window reads a history file; when the
// maintenance window opens; before every change of the pair.
PairState settleSaturdayChange(const QString &folder, SettleAt at);

// One history file's new bytes and the file as it was read before them.
struct HistoryFileChange {
    QString fileName;
    QByteArray bytes;
    FileStamp readAs;
};

// What writing history files did.
struct HistoryWrite {
    enum class Refusal {
        None,
        Failed,         // a file could not be written
        FileChanged,    // a file is no longer the one it was read as
        JournalStands,  // the Saturday journal of an earlier change stands
    };
    ChangeStatus status = ChangeStatus::Written;
    Refusal refusal = Refusal::None;  // NothingChanged: why
    QString fileName;     // Failed, FileChanged, Pending: the file
    SaveError error;      // Failed, Pending: why
};

// Writes one game's history files as one change: both Saturday files
// through their journal, the Wednesday file alone. It settles nothing:
// while the Saturday journal stands nothing of the pair is written, and
// nothing is written over a file that is no longer the one it was read as.
HistoryWrite writeHistoryFiles(const QString &folder, const std::vector<HistoryFileChange> &changes);

// Why a change of the pair was refused while its journal stood: the journal
// of an earlier change appeared after it was settled.
QString journalStandsText();

// The box's lines of a change of the Saturday files left to its journal
// (Pending), after its first line: what failed, what the folder holds, and
// what finishes the change.
QString pairPendingText(const QString &folder, const HistoryWrite &w);

// A write of fileName, one of the change of changeFiles, that failed for
// error: saveFailureText, the outcome on a line of its own when given, then
// what to do about it when the cause is known: a folder under the name of a
// file of the change, its temporary or the Saturday journal is named, to be
// removed by hand; a folder that cannot be written is to be made writable.
QString writeFailureText(const QString &folder, const SaveError &error, const QString &fileName,
                         const QStringList &changeFiles, const QString &outcome = {});

// At program start: history files a download fetched but a hard end kept
// from being judged are removed.
void removeDownloadLeftovers(const QString &folder);

} // namespace zq
