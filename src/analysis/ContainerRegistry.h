#pragma once
// The live analysis windows by container file. Two windows can show the same
// container file; after one of them saves it, the others read it again.
// The shell owns one registry for the program; tests make their own.

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <vector>

namespace zq {

class AnalysisWindow;

class ContainerRegistry {
public:
    // Called by the window itself when it is made, with the path of its
    // container file, and when it goes.
    void add(AnalysisWindow &w, const QString &containerFile);
    void remove(AnalysisWindow &w);

    // Every live window whose container is the file of w, w excluded.
    std::vector<AnalysisWindow *> peers(const AnalysisWindow &w) const;

private:
    // By the absolute, cleaned path of the file.
    QMultiHash<QString, AnalysisWindow *> windows_;
    QHash<const AnalysisWindow *, QString> keys_;
};

} // namespace zq
