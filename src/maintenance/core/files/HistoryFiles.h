#pragma once
// The three history files of the program folder. The two Saturday files hold
// the same draws and change together: every change of both goes through one
// journal, so that a hard end leaves both old or both new.

#include "store/FileJournal.h"

#include <QString>
#include <QStringList>

namespace zq {

inline constexpr char saturday2000File[] = "LottoSam2000.dat";
inline constexpr char saturday1955File[] = "LottoSam1955_2.dat";
inline constexpr char wednesdayFile[] = "LottoMit1999.dat";
// The journal of a change of both Saturday files.
inline constexpr char saturdayJournalFile[] = "LottoSam.journal";

// The two Saturday files in the order a change renames them.
QStringList saturdayPair();

// Where the download keeps a fetched history file until it is judged.
QString downloadedFileName(const QString &fileName);

// Writes both Saturday files as one change: the 2000 file's bytes, then the
// 1955 file's.
JournalWrite writeSaturdayPair(const QString &folder, const QByteArray &bytes2000, const QByteArray &bytes1955,
                               const JournalHook &hook = {});

// A box's text for a change of the pair left to its journal (Pending): the
// file that failed and why, and when the change is finished.
QString pairPendingText(const JournalWrite &w);

// Before any window reads a history file at program start, and when the
// maintenance window opens: a change of the Saturday files that a hard end
// cut short is finished, or, when it cannot be, left as it is. Answers a
// text for a box: what was finished, or why it could not be; empty when
// there was nothing to tell.
QString finishSaturdayChange(const QString &folder);

// At program start: history files a download fetched but a hard end kept
// from being judged are removed.
void removeDownloadLeftovers(const QString &folder);

} // namespace zq
