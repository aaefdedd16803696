/*
 * Maps each open window to the cleaned absolute path of its container file, so that windows
 * sharing one file can find each other. A window must be removed under the same container path it
 * was added with, because the key is computed again on removal.
 */
#include "analysis/databases/ContainerRegistry.h"

#include "analysis/AnalysisWindow.h"

#include <QDir>
#include <QFileInfo>

namespace zq {

QString containerKey(const AnalysisWindow &w)
{
    return QDir::cleanPath(QFileInfo(w.dataPath(w.profile().containerFile)).absoluteFilePath());
}

void ContainerRegistry::add(AnalysisWindow &w)
{
    windows_.insert(containerKey(w), &w);
}

void ContainerRegistry::remove(AnalysisWindow &w)
{
    windows_.remove(containerKey(w), &w);
}

std::vector<AnalysisWindow *> ContainerRegistry::peers(const AnalysisWindow &w) const
{
    std::vector<AnalysisWindow *> out;
    // All windows registered under the same key are gathered, except the asking window itself.
    const auto range = windows_.equal_range(containerKey(w));
    for (auto it = range.first; it != range.second; ++it) {
        if (*it != &w)
            out.push_back(*it);
    }
    return out;
}

} // namespace zq
