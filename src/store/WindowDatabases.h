#pragma once
// Loading and saving a window's draw history, display board and container.

namespace zq {

class AnalysisWindow;

void LoadHistoryGrid(AnalysisWindow &w);
void LoadBoardGrid(AnalysisWindow &w);
void LoadContainerGrid(AnalysisWindow &w);

} // namespace zq
