/*
 * Keeps two maps in step: each window to its file key, and each key to every window that uses it.
 * Peers are found by key, and a window can be removed without knowing its path.
 */
#include "analysis/ContainerRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace zq {

void ContainerRegistry::add(AnalysisWindow &w, const QString &containerFile)
{
    // Two spellings of the same file give one key, so their windows become peers.
    const QString key = QDir::cleanPath(QFileInfo(containerFile).absoluteFilePath());
    keys_.insert(&w, key);
    windows_.insert(key, &w);
}

void ContainerRegistry::remove(AnalysisWindow &w)
{
    // A window that was never added takes an empty key, and nothing is removed.
    windows_.remove(keys_.take(&w), &w);
}

std::vector<AnalysisWindow *> ContainerRegistry::peers(const AnalysisWindow &w) const
{
    std::vector<AnalysisWindow *> out;
    const auto key = keys_.constFind(&w);
    if (key == keys_.cend())
        return out;
    const auto range = windows_.equal_range(*key);
    for (auto it = range.first; it != range.second; ++it) {
        if (*it != &w)
            out.push_back(*it);
    }
    return out;
}

} // namespace zq
