#pragma once
// A window over board and container files, every operation bound, for the
// tests of keeping results.

#include "DatabaseFixture.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"

#include <QStringList>
#include <memory>

namespace zq::test {

// The header row that the loaders write.
inline QStringList headerRow(const WindowProfile &p)
{
    QStringList h;
    if (p.isFilter())
        h << QString::fromUtf8("Zahlenanzahl");
    h << QStringLiteral("Gewinntreffer") << QStringLiteral("6 er") << QStringLiteral("5 er") << QStringLiteral("4 er") << QStringLiteral("3 er");
    for (int k = 1; k <= p.slotCount; ++k)
        h << QStringLiteral("Z-%1").arg(k);
    return h;
}

// A loaded window, all operations bound, over board and container files.
struct RecordWindow : WindowFixture {
    RecordWindow(WindowId id, const GridRows &boardRecords, const GridRows &containerRecords)
        : WindowFixture(id)
    {
        if (!boardRecords.empty())
            writeFile(folder.path(w->profile().boardFile), fileBytes(boardRecords));
        if (!containerRecords.empty())
            writeFile(containerFile(), fileBytes(containerRecords));
        bindOperations(*w);
        LoadAnalysisWindow(*w);
        if (w->profile().isAuto()) {
            w->autoRun.openContainerButton.setEnabled(true); // as a finished run leaves it
            w->autoRun.openContainerButton.click();
        }
        host.hourglass.clear();
    }
    QString containerFile() const { return folder.path(w->profile().containerFile); }
    QByteArray fileNow() const { return readFile(containerFile()); }
    // A container file as this window writes it: header and records.
    QByteArray fileBytes(const GridRows &records) const
    {
        GridRows rows{headerRow(w->profile())};
        rows.insert(rows.end(), records.begin(), records.end());
        return gridBytes(rows, w->profile().record.containerColumnCount);
    }
    void clickBoard(int r)
    {
        w->board.setRow(r);
        w->boardClicked();
    }
    void clickContainer(int r)
    {
        w->container.setRow(r);
        w->containerClicked();
    }
};

} // namespace zq::test
