#include "analysis/check/ResultRecord.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/databases/WindowDatabases.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"

#include <QSet>

#include <algorithm>

namespace zq {
namespace {

// Format of statistics cell c of a new record: centred, the "6 er" and
// "5 er" counts red, "4 er" and "3 er" blue; sized: at 11 points.
CellFormat recordStatFormat(const RecordLayout &layout, int c, bool sized)
{
    CellFormat f;
    f.align = CellAlign::Centre;
    if (sized)
        f.fontSize = 11;
    if (const int k = layout.winClassAt(c); k >= 5)
        f.fore = bgr::red;
    else if (k >= 3)
        f.fore = bgr::blue;
    return f;
}

// The check's result as a record: the statistics ("Zahlenanzahl" in the
// filter windows, "Gewinntreffer", "6 er" .. "3 er") and the slots.
Record resultRecord(const AnalysisWindow &w)
{
    Record rec;
    if (w.profile().record.hasTestCount())
        rec.stats << w.filter.testCount.text();
    const WinCounters &c = w.check.counters;
    for (const Field *f : {&c.total, &c.six, &c.five, &c.four, &c.three})
        rec.stats << f->text();
    for (const auto &slot : w.entry.numberGroup)
        rec.numbers << slot->text();
    return rec;
}

// "Gewinntreffer" := the sum of the four counters.
void SumWinCounts(AnalysisWindow &w)
{
    WinCounters &c = w.check.counters;
    c.total.setText(plainDecimal(numericValue(c.six.text()) + numericValue(c.five.text())
                                 + numericValue(c.four.text()) + numericValue(c.three.text())));
}

// True when a slot is empty or two slots hold the same text.
bool groupInvalid(const AnalysisWindow &w)
{
    QSet<QString> seen;
    for (const auto &slot : w.entry.numberGroup) {
        const QString &t = slot->text();
        if (t.isEmpty() || seen.contains(t))
            return true;
        seen.insert(t);
    }
    return false;
}

QString boardWarningText(const QString &count)
{
    return QStringLiteral("Es befinden sich über  ") + count
           + QStringLiteral("   Datensätze in der Anzeigetafel , bitte leeren Sie die Anzeigetafel.")
           + QStringLiteral("Diese Meldung wird nun permanent während des restlichen Durchlaufs angezeigt.");
}

void countBoardRecords(AnalysisWindow &w)
{
    countRecordsWithWarning(w, w.board, w.profile().record.boardCountColumn, boardWarningText);
}

} // namespace

void insertResultRecord(AnalysisWindow &w, GridModel &g, bool sized)
{
    const RecordLayout &layout = w.profile().record;
    MSFlexGrid_InsertRow(g, 1, 1);
    layout.write(g, 1, resultRecord(w));
    for (int c = 0; c < layout.statCount; ++c)
        g.setFormat(1, c, recordStatFormat(layout, c, sized));
}

void countRecordsWithWarning(AnalysisWindow &w, GridModel &g, int col, QString (*warningText)(const QString &))
{
    if (std::min(g.rows() - 1, MaxScanRows) >= RecordWarnCount) {
        // The walk stops for the warning as it reaches row 5000.
        g.setRow(0);
        g.setCol(col);
        w.records.recordCountField.setText(plainDecimal(qint64(RecordWarnCount)));
        w.host().message(warningText(w.records.recordCountField.text()));
    }
    CountGridRecords(w, g, col);
}

void AddResultToBoard(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    GridModel &g = w.board;
    // The total is the sum of the four counters, "0" when no draw was
    // compared: never a total that an earlier check or record left behind.
    SumWinCounts(w);
    insertResultRecord(w, g, p.traits.largeRecordStatistics);
    if (p.isAuto()) {
        g.setRow(1);
        g.setCol(p.record.lastNumberColumn());
        return;
    }
    if (!p.isFilter() && groupInvalid(w))
        g.setText(1, p.record.totalColumn(), QStringLiteral("ungültig"));
    countBoardRecords(w);
}

} // namespace zq
