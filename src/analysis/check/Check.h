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
class GridModel;

// "prüfen": hourglass, lock, count the run, check, unlock. In the filter
// windows this is CheckFilterOnceLocked (filter/FilterCheck.h), in the
// automatic-run windows, which have no such button, CheckOnce.
bool CheckOnceLocked(AnalysisWindow &w);
// Counts the run (not in the automatic-run windows) and
// checks, locking nothing; the form in which other operations check.
bool CheckOnce(AnalysisWindow &w);
// The check itself: no run count, no lock.
bool CheckGroupAgainstHistory(AnalysisWindow &w);

// The history grid's current row into the draw fields, the
// duplicate marks renewed (not in the filter windows), the hits counted.
// Leaves the row's "Treffer" cell current.
void LoadDrawRowAndCompare(AnalysisWindow &w);

// The counter whose class equals the hit count, exactly "6",
// "5", "4" or "3", goes up by one.
void TallyWinClasses(AnalysisWindow &w);
// The draw counter up by one; an empty "6 er" or "5 er" counter
// becomes "0".
void StepRowCounter(AnalysisWindow &w);
// "Gewinntreffer" := the sum of the four counters.
void SumWinCounts(AnalysisWindow &w);

// Bold, centred, size 11: "6" white on red, "5" black on yellow, "4" black on
// light orange, "3" black on cyan, any other text blue on light grey.
void ApplyTrefferCellStyle(GridModel &history, int row);

// Why a check found no draw in the history file, as the last read of the
// file went: it is missing or cannot be read, or, read, it holds no draws.
QString historyFileFailureText(const char *fileName, ReadStatus status = ReadStatus::Missing);

// "prüfen" and "Anzeigetafel leeren".
void bindCheckOperations(AnalysisWindow &w);

// Check colours, BGR.
inline constexpr int trefferGrey = 0xE0E0E0;
inline constexpr int trefferBlue = 0xFF0000;
inline constexpr int trefferRed = 0x0000FF;
inline constexpr int trefferYellow = 0x00FFFF;
inline constexpr int trefferOrange = 0xC0E0FF;
inline constexpr int trefferCyan = 0xFFFF00;
inline constexpr int historyRunHeight = 12000;

} // namespace zq
