#pragma once
// A loaded window with every operation bound over a small draw history and,
// where given, board and container files, for the tests of the go rows and
// the record re-checks; and an independent count of what a check records.

#include "CheckFixture.h"
#include "RecordFixture.h"

#include <QSignalSpy>
#include <QStringList>

namespace zq::test {

struct VariationWindow : WindowFixture {
    VariationWindow(WindowId id, const std::vector<Draw> &draws, const GridRows &boardRecords = {},
                    const GridRows &containerRecords = {})
        : WindowFixture(id)
    {
        writeFile(folder.path(profile().historyFile), gridBytes(historyRows(draws)));
        if (!boardRecords.empty())
            writeFile(folder.path(profile().boardFile), recordFile(boardRecords));
        if (!containerRecords.empty())
            writeFile(containerFile(), recordFile(containerRecords));
        bindOperations(*w);
        LoadAnalysisWindow(*w);
        host.hourglass.clear();
    }
    QString containerFile() const { return folder.path(profile().containerFile); }
    QByteArray recordFile(const GridRows &records) const
    {
        GridRows rows{headerRow(profile())};
        rows.insert(rows.end(), records.begin(), records.end());
        return gridBytes(rows, profile().record.containerColumnCount);
    }
    // Cells from..to of board row r.
    QStringList boardRow(int r, int from, int to) const
    {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << w->board.text(r, c);
        return out;
    }
    QStringList statCopies() const
    {
        QStringList out;
        for (const auto &f : w->records.statCopies)
            out << f->text();
        return out;
    }
    // Every control of the locked set, and both record grids, enabled.
    bool unlocked() const
    {
        for (const Field *f : w->lockedFields())
            if (!f->enabled())
                return false;
        return w->board.enabled() && w->container.enabled();
    }
};

// What a check of the group over the draws writes into a record's cells 0..4
// (before an "ungültig"): the total, then "6 er" .. "3 er"; "6 er" and "5 er"
// read "0" and the others stay empty while no draw had that many hits.
inline QStringList expectedStats(const QStringList &group, const std::vector<Draw> &draws)
{
    int classes[7] = {};
    for (const Draw &d : draws) {
        int hits = 0;
        for (const QString &slot : group)
            hits += !slot.isEmpty() && d.numbers.contains(slot) ? 1 : 0;
        ++classes[hits > 6 ? 0 : hits];
    }
    auto count = [&](int c, bool zero) {
        return classes[c] || (zero && !draws.empty()) ? QString::number(classes[c]) : QString();
    };
    return {QString::number(classes[3] + classes[4] + classes[5] + classes[6]), count(6, true), count(5, true),
            count(4, false), count(3, false)};
}

} // namespace zq::test
