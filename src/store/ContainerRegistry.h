#pragma once
// The live analysis windows by container file. Two windows can show the same
// container file; after one of them saves it, the others read it again.

#include <QString>
#include <vector>

namespace zq {

class AnalysisWindow;

// Called by the window itself when it is made and when it goes.
void registerContainerWindow(AnalysisWindow &w);
void unregisterContainerWindow(AnalysisWindow &w);

// The file key of a window's container: its absolute, cleaned path.
QString containerKey(const AnalysisWindow &w);
// Every live window whose container is the file of w, w excluded.
std::vector<AnalysisWindow *> containerPeers(const AnalysisWindow &w);

} // namespace zq
