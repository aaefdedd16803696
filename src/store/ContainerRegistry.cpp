/*
 * Keeps a process-wide multi-map from each window's cleaned absolute container path to the windows
 * registered under it, so that windows sharing one file can find each other.
 */
#include "store/ContainerRegistry.h"

#include "analysis/AnalysisWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMultiHash>

namespace zq {
namespace {

QMultiHash<QString, AnalysisWindow *> &registry()
{
    static QMultiHash<QString, AnalysisWindow *> windows;
    return windows;
}

} // namespace

QString containerKey(const AnalysisWindow &w)
{
    return QDir::cleanPath(QFileInfo(w.dataPath(w.profile().containerFile)).absoluteFilePath());
}

void registerContainerWindow(AnalysisWindow &w)
{
    registry().insert(containerKey(w), &w);
}

void unregisterContainerWindow(AnalysisWindow &w)
{
    // Removes only this window's pair; the key is computed again from the window, as at
    // registration.
    registry().remove(containerKey(w), &w);
}

std::vector<AnalysisWindow *> containerPeers(const AnalysisWindow &w)
{
    std::vector<AnalysisWindow *> out;
    const auto range = registry().equal_range(containerKey(w));
    for (auto it = range.first; it != range.second; ++it) {
        if (*it != &w)
            out.push_back(*it);
    }
    return out;
}

} // namespace zq
