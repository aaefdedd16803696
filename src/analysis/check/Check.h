#pragma once
// The check: the window's group against every draw of its history. Each
// compared draw gets its hit count in its "Treffer" cell, coloured by win
// class; the "6 er" .. "3 er" counters, "Gewinntreffer" and the draw counter
// grow draw by draw; one result record goes on top of the display board.
//
// The checks answer true when they added their record. False means the run
// must stop here: the history file is missing or unreadable (the user has
// been told), or the window is closing or the program ending.

#include "store/GridFile.h"

#include <QString>

namespace zq {

class AnalysisWindow;

// "prüfen" of the 6-, 12- and 20-number windows: hourglass, lock, count the
// run, check, unlock. The filter windows' "prüfen" is CheckFilterOnceLocked
// (filter/FilterCheck.h); the automatic-run windows have no such button.
bool CheckOnceLocked(AnalysisWindow &w);
// Counts the run (not in the automatic-run windows) and
// checks, locking nothing; the form in which other operations check.
bool CheckOnce(AnalysisWindow &w);
// The check itself: no run count, no lock.
bool CheckGroupAgainstHistory(AnalysisWindow &w);

// Why a check found no draw in the history file, as the last read of the
// file went: it is missing or cannot be read, or, read, it holds no draws.
QString historyFileFailureText(const char *fileName, ReadStatus status = ReadStatus::Missing);

// Height of the history grid while a check runs (twips).
inline constexpr int historyRunHeight = 12000;

} // namespace zq
