#include "analysis/records/BoardRecords.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Colours.h"
#include "analysis/Host.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/records/ContainerRecords.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <QSet>

#include <algorithm>

namespace zq {
namespace {

constexpr int markColumn = 25;

} // namespace

// Format of the statistics cell c (0..4) of a new record.
CellFormat recordStatFormat(int c, bool sized)
{
    CellFormat f;
    f.align = CellAlign::Centre;
    if (sized)
        f.fontSize = 11;
    if (c == 1 || c == 2)
        f.fore = bgr::red;
    else if (c == 3 || c == 4)
        f.fore = bgr::blue;
    return f;
}

bool groupInvalid(const AnalysisWindow &w)
{
    QSet<QString> seen;
    for (const auto &slot : w.numberGroup) {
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

void countRecordsWithWarning(AnalysisWindow &w, GridModel &g, QString (*warningText)(const QString &))
{
    if (std::min(g.rows() - 1, MaxScanRows) >= RecordWarnCount) {
        // The walk stops for the warning as it reaches row 5000.
        g.setRow(0);
        g.setCol(markColumn);
        w.recordCountField.setText(plainDecimal(numericValue(w.stepOne.text()) * RecordWarnCount));
        w.host().message(warningText(w.recordCountField.text()));
    }
    CountGridRecords(w, g, markColumn);
}

void countBoardRecords(AnalysisWindow &w)
{
    countRecordsWithWarning(w, w.board, boardWarningText);
}

void AddResultToBoard(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isFilter()) {
        AddFilterResultToBoard(w);
        return;
    }
    GridModel &g = w.board;
    MSFlexGrid_InsertRow(g, 1, 1);
    const bool sized = p.traits.largeRecordStatistics;
    const Field *stats[] = {&w.counters.total, &w.counters.six, &w.counters.five, &w.counters.four,
                            &w.counters.three};
    for (int c = 0; c < 5; ++c) {
        g.setText(1, c, stats[c]->text());
        g.setFormat(1, c, recordStatFormat(c, sized));
    }
    for (size_t k = 0; k < w.numberGroup.size(); ++k)
        g.setText(1, 5 + int(k), w.numberGroup[k]->text());
    if (p.isAuto()) {
        g.setRow(1);
        g.setCol(24);
        return;
    }
    if (groupInvalid(w))
        g.setText(1, 0, QStringLiteral("ungültig"));
    countBoardRecords(w);
}

void ClearBoard(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return;
    if (!SelectedRecordGuard(w, w.board))
        return;
    for (auto &f : w.recordStatCopies)
        f->setText(QString());
    for (Field *f : {&w.counters.six, &w.counters.five, &w.counters.four, &w.counters.three, &w.drawCounter})
        f->setText(QString());
    if (w.host().question(QString::fromUtf8(p.traits.clearBoardQuestion),
        QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK")))
        ResetBoardRows(w);
}

void ResetBoardRows(AnalysisWindow &w)
{
    w.board.setRows(1);
    w.board.setRow(0);
}

} // namespace zq
