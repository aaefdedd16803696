#pragma once
// A loaded analysis window with its operations bound, over a small draw
// history written into a temporary folder, for the tests of the check.

#include "DatabaseFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/WindowFrame.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

// A draw: date and six numbers.
struct Draw {
    QString date;
    QStringList numbers;
};

// The rows of a history file: header and draws, eight columns, as shipped.
inline GridRows historyRows(const std::vector<Draw> &draws)
{
    GridRows rows{{"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", ""}};
    for (const Draw &d : draws) {
        QStringList r{d.date};
        r << d.numbers;
        while (r.size() < 8)
            r << QString();
        rows.push_back(r);
    }
    return rows;
}

// Six draws, newest first, with 6, 5, 4, 3, 2 and 0 hits for any group that
// holds 1..6 and none of 40..49.
inline const std::vector<Draw> classDraws = {
    {"06.01.2024", {"1", "2", "3", "4", "5", "6"}},
    {"30.12.2023", {"1", "2", "3", "4", "5", "40"}},
    {"23.12.2023", {"1", "2", "3", "4", "41", "42"}},
    {"16.12.2023", {"1", "2", "3", "43", "44", "45"}},
    {"09.12.2023", {"1", "2", "46", "47", "48", "49"}},
    {"02.12.2023", {"40", "41", "42", "43", "44", "45"}},
};

// n draws 1..6 apart from the last number, which counts the draw.
inline std::vector<Draw> numberedDraws(int n)
{
    std::vector<Draw> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({QStringLiteral("%1.01.2000").arg(i), {"40", "41", "42", "43", "44", QString::number(i)}});
    return out;
}

// The numbers 1..n as slot texts.
inline QStringList oneTo(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// A loaded window with every operation bound.
struct CheckWindow : WindowFixture {
    // history nullptr: no history file.
    explicit CheckWindow(WindowId id, const std::vector<Draw> *history = nullptr) : WindowFixture(id)
    {
        if (history)
            writeHistory(*history);
        bindOperations(*w);
        LoadAnalysisWindow(*w);
        host.hourglass.clear();
    }
    QString historyPath() const { return folder.path(w->profile().historyFile); }
    void writeHistory(const std::vector<Draw> &draws) { writeFile(historyPath(), gridBytes(historyRows(draws))); }
    // The "Treffer" cells of the history grid, rows 1.. .
    QStringList treffer() const
    {
        QStringList out;
        for (int r = 1; r < w->history.rows(); ++r)
            out << w->history.text(r, 7);
        return out;
    }
    // "6 er", "5 er", "4 er", "3 er", "Gewinntreffer".
    QStringList counters() const
    {
        const WinCounters &c = w->check.counters;
        return {c.six.text(), c.five.text(), c.four.text(), c.three.text(), c.total.text()};
    }
    QStringList boardRow(int r, int from, int to) const
    {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << w->board.text(r, c);
        return out;
    }
};

} // namespace zq::test
