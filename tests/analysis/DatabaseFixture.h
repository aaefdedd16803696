#pragma once
// Small grid files for the window database tests, written into a temporary
// folder, and a window made in that folder.

#include "GridFiles.h"
#include "ScriptedHost.h"
#include "WindowIds.h"
#include "analysis/AnalysisWindow.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zq::test {

// A record: the statistics cells, the numbers from column 5 (filter: 6) on,
// and the mark in column 25 (filter: 55).
inline QStringList record(const QString &total, const QStringList &numbers, const QString &mark = {},
                          bool filter = false)
{
    QStringList r;
    if (filter)
        r << QStringLiteral("49");
    r << total << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("2");
    r << numbers;
    const int markCol = filter ? 55 : 25;
    while (r.size() < markCol)
        r << QString();
    r << mark;
    return r;
}

// Column 0 (filter windows: column 1, the total) of every record row.
inline QStringList totals(const GridModel &g, bool filter = false)
{
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, filter ? 1 : 0);
    return out;
}

struct Folder {
    QTemporaryDir dir;
    QString path(const char *file) const { return QDir(dir.path()).filePath(QString::fromUtf8(file)); }
};

inline std::unique_ptr<AnalysisWindow> makeWindow(WindowId id, Host &host, const QString &folder,
                                                  ContainerRegistry *registry = nullptr)
{
    return std::make_unique<AnalysisWindow>(profileOf(id), host, folder, registry);
}

// A window of the given identity over a temporary folder with a scripted
// host: what every analysis test starts from. The window is neither loaded
// nor bound.
struct WindowFixture {
    ScriptedHost host;
    Folder folder;
    std::unique_ptr<AnalysisWindow> w;

    explicit WindowFixture(WindowId id, ContainerRegistry *registry = nullptr)
        : w(makeWindow(id, host, folder.dir.path(), registry))
    {
    }
    const WindowProfile &profile() const { return w->profile(); }
    // Every slot is set, the ones beyond texts empty.
    void setSlots(const QStringList &texts)
    {
        for (size_t k = 0; k < w->entry.numberGroup.size(); ++k)
            w->entry.numberGroup[k]->setText(texts.value(qsizetype(k)));
    }
    QStringList slotTexts() const
    {
        QStringList out;
        for (const auto &s : w->entry.numberGroup)
            out << s->text();
        return out;
    }
};

} // namespace zq::test
