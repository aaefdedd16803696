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

// Check colours, BGR.
inline constexpr int trefferGrey = 0xE0E0E0;
inline constexpr int trefferBlue = 0xFF0000;
inline constexpr int trefferRed = 0x0000FF;
inline constexpr int trefferYellow = 0x00FFFF;
inline constexpr int trefferOrange = 0xC0E0FF;
inline constexpr int trefferCyan = 0xFFFF00;
inline constexpr int historyRunHeight = 12000;

} // namespace zq
