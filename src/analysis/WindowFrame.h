#pragma once
// The frame of an analysis window: loading, closing, ending the program,
// the menu and help requests, the window size buttons, following a history row.

namespace zq {

class AnalysisWindow;

void LoadAnalysisWindow(AnalysisWindow &w);
// The frame buttons' operations.
void bindFrameOperations(AnalysisWindow &w);
void ConfirmCloseWindow(AnalysisWindow &w);
void ConfirmExitProgram(AnalysisWindow &w);
// The quit button of the automatic-run windows.
void StopOrExitProgram(AnalysisWindow &w);
void ShowMainMenu(AnalysisWindow &w);
void OpenHelpWindow(AnalysisWindow &w);
void MaximiseWindow(AnalysisWindow &w);
void RestoreWindowSize(AnalysisWindow &w);
// Makes history row n current and visible, leaving the current row where the
// Up and Down keys would have left it.
void FollowHistoryRow(AnalysisWindow &w, int n);

} // namespace zq
