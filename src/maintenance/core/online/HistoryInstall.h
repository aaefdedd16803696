#pragma once
// Whether a downloaded history file may replace the one in the program
// folder. It is judged as it will be written, its control characters
// dropped: a grid of 7 or 8 columns with exactly the rows and cells its head
// names, a header row that holds something, and below it at least one row
// and nothing but draws; a draw is a real date written dd.mm.yyyy and six
// different numbers 1..49 written as the history files write them ("7", not
// "07"). It replaces the old file only when that file can be read and holds
// no more draws.

#include "maintenance/core/files/HistoryFiles.h"
#include "store/CachedGridFile.h"
#include "store/GridFile.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zq {

enum class InstallResult {
    Installed,         // judged good: the file may go in
    CutShort,          // the transfer or the file was cut: fewer rows or cells than its head names
    NotHistory,        // no whole history grid
    NoDraw,            // a row below the header that is no draw
    Shrinks,           // fewer draws than the target holds: it is unchanged
    TargetUnreadable,  // the target exists but cannot be read: it is unchanged
    SaveFailed,        // the fetched file could not be kept in the program folder
};

// A downloaded history file as judged.
struct JudgedHistory {
    InstallResult result = InstallResult::NotHistory;  // Installed: fit to go in
    QString reason;     // all but Installed: why, in German, naming the file
    QByteArray bytes;   // Installed: the file as it will be written
    int draws = 0;
    QString fileName;   // the history file it is for
    FileStamp target;   // the file it replaces, as judgeAgainstTarget read it
};

// Judges a downloaded file's bytes, named by the history file it is for.
JudgedHistory judgeHistoryBytes(const QByteArray &downloaded, const QString &fileName);
// Judges it against the file of its name in the folder, which it would
// replace: refused when that file exists but cannot be read, or holds more
// draws.
void judgeAgainstTarget(JudgedHistory &judged, const QString &folder);

// What an install did.
struct HistoryInstall {
    // Installed when no judgement refused the files; else the refused
    // file's result, name and reason.
    InstallResult result = InstallResult::Installed;
    QString fileName;
    QString reason;
    // Installed: what writing them did.
    HistoryWrite write;

    bool installed() const
    {
        return result == InstallResult::Installed && write.status == ChangeStatus::Written;
    }
};

// Takes downloaded history files, judged good by judgeHistoryBytes, over
// their files in the folder as one change: both Saturday files together or
// the Wednesday file alone. Each file is judged against the one it replaces,
// and only when all pass are they written (writeHistoryFiles, which settles
// nothing: a Saturday journal that stands refuses the pair).
HistoryInstall installHistoryFiles(const QString &folder, std::vector<JudgedHistory> judged);

} // namespace zq
