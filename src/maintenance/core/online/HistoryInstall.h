#pragma once
// Whether a downloaded history file may replace the one in the program
// folder. It is judged as it will be written, its control characters
// dropped: a grid of 7 or 8 columns with exactly the rows and cells its head
// names, a header row that holds something, and below it at least one row
// and nothing but draws; a draw is a real date written dd.mm.yyyy and six
// different numbers 1..49 written as the history files write them ("7", not
// "07"). It replaces the old file only when that file can be read and holds
// no more draws.

#include "store/GridFile.h"

#include <QByteArray>
#include <QString>

namespace zq {

enum class InstallResult {
    Installed,         // the target holds the downloaded draws
    CutShort,          // fewer rows or cells than the file's head names
    NotHistory,        // no whole history grid
    NoDraw,            // a row below the header that is no draw
    Shrinks,           // fewer draws than the target holds: it is unchanged
    TargetUnreadable,  // the target exists but cannot be read: it is unchanged
    SaveFailed,        // the target could not be written: it is unchanged
};

// A downloaded history file as judged.
struct JudgedHistory {
    InstallResult result = InstallResult::NotHistory;  // Installed: fit to go in
    QString reason;     // all but Installed and SaveFailed: why, in German, naming the file
    QByteArray bytes;   // Installed: the file as it will be written
    int draws = 0;
};

// Judges a downloaded file's bytes, named by the history file it is for.
JudgedHistory judgeHistoryBytes(const QByteArray &downloaded, const QString &fileName);
// Judges it against the file it would replace: refused when that file
// exists but cannot be read, or holds more draws.
void judgeAgainstTarget(JudgedHistory &judged, const QString &target);

// What an install did.
struct HistoryInstall {
    InstallResult result = InstallResult::NotHistory;
    QString reason;   // as JudgedHistory::reason
    SaveError error;  // SaveFailed: why
};

// Takes a downloaded history file over the target when both judgements let
// it; the downloaded file is removed in every case.
HistoryInstall InstallHistoryFile(const QString &downloaded, const QString &target);
// The same for a file judged already by judgeHistoryBytes.
HistoryInstall installJudged(JudgedHistory judged, const QString &target);

} // namespace zq
