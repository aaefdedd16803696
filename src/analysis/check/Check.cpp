#include "analysis/check/Check.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/Host.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/DrawHits.h"
#include "analysis/check/HistoryScan.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/entry/RunCounter.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/records/BoardRecords.h"
#include "analysis/records/ContainerRecords.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "store/GridFile.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <QElapsedTimer>

#include <algorithm>

namespace zq {
namespace {

constexpr int trefferColumn = 7;
// A long run lets events through at most this often: often enough for the
// views to repaint (they do so about 30 times a second) and for a close to
// stop the run, rarely enough to cost nothing.
constexpr qint64 yieldIntervalMs = 15;

bool isWinClass(const QString &count)
{
    return count.size() == 1 && count[0] >= QLatin1Char('3') && count[0] <= QLatin1Char('6');
}

void emptyCounters(AnalysisWindow &w)
{
    for (Field *f : {&w.counters.six, &w.counters.five, &w.counters.four, &w.counters.three, &w.counters.total})
        f->setText(QString());
}

// The draw of the history grid's current row into the draw fields; the
// current column ends on the row's "Treffer" cell.
void loadDrawRow(AnalysisWindow &w)
{
    GridModel &g = w.history;
    const int r = g.row();
    const int lastCol = g.cols() - 1;
    w.draw.date.setText(g.textRef(r, 0));
    for (int k = 1; k <= 6; ++k)
        w.draw.numbers[size_t(k - 1)].setText(g.textRef(r, std::min(k, lastCol)));
    g.setCol(std::min(trefferColumn, lastCol));
}

// One pass of a scan over row r.
void compareRow(AnalysisWindow &w, int r, bool markWins, DrawHitIndex &hits)
{
    GridModel &g = w.history;
    g.setRow(r);
    loadDrawRow(w);
    hits.count(w);
    const QString count = w.draw.hitCount.text();
    g.setText(r, trefferColumn, count);
    const bool win = isWinClass(count);
    TallyWinClasses(w);
    StepRowCounter(w);
    // The sum changes only with a tally; the run emptied it at its start.
    if (win || w.counters.total.text().isEmpty())
        SumWinCounts(w);
    FollowHistoryRow(w, int(numericValue(w.drawCounter.text())));
    ApplyTrefferCellStyle(g, r);
    if (markWins && win) {
        if (g.row() != r)
            g.setRow(r);
        MarkHistoryRow(w);
    }
}

bool failHistoryFile(AnalysisWindow &w)
{
    w.drawCounter.setText(QString());
    w.setHourglass(false);
    w.host().message(historyFileFailureText(w.profile().historyFile));
    return false;
}

// Reads the history file in again; false when it is missing or unreadable.
bool reloadHistory(AnalysisWindow &w) { return LoadHistoryGrid(w) == ReadStatus::Read; }

// The automatic-run windows' run: no wait text, no working row, every row
// below the header compared, the pointer left to the caller.
bool checkAutoWindow(AnalysisWindow &w)
{
    emptyCounters(w);
    w.drawCounter.setText(QStringLiteral("0"));
    if (!reloadHistory(w))
        return failHistoryFile(w);
    CopyInputsToLabels(w);
    CountLabelMatches(w);
    w.setHourglass(true);
    emptyCounters(w);
    w.history.setText(0, trefferColumn, QStringLiteral("Treffer"));
    if (!scanHistory(w, 0, false))
        return false;
    AddResultToBoard(w);
    return true;
}

} // namespace

QString historyFileFailureText(const char *fileName)
{
    return QStringLiteral("Die Ziehungsdatei \"%1\" fehlt oder kann nicht gelesen werden.")
        .arg(QString::fromUtf8(fileName));
}

void beginHistoryRun(AnalysisWindow &w)
{
    w.history.setHeightTwips(historyRunHeight);
    w.waitText.setText(QString::fromUtf8(w.profile().waitText));
    w.waitText.setVisible(true);
    emptyCounters(w);
    w.drawCounter.setText(QStringLiteral("1"));
}

bool reloadHistoryForRun(AnalysisWindow &w, int restHeight)
{
    if (reloadHistory(w))
        return true;
    w.history.setHeightTwips(restHeight);
    w.waitText.setVisible(false);
    return failHistoryFile(w);
}

void insertWorkingRow(AnalysisWindow &w)
{
    w.history.setRow(0);
    w.history.setCol(trefferColumn);
    w.history.setText(0, trefferColumn, QStringLiteral("Treffer"));
    MSFlexGrid_InsertRow(w.history, 1, 1);
}

bool scanHistory(AnalysisWindow &w, int cursor, bool markWins)
{
    GridModel &g = w.history;
    // The slots cannot change while the window is locked: their duplicate
    // marks are the same at every row.
    if (!w.profile().isFilter())
        MarkDuplicateInputs(w);
    // For the same reason the slots holding each drawn number's text are
    // looked up once; the hit flags are written whenever the run lets events
    // through and at its end.
    DrawHitIndex hits(w);
    QElapsedTimer sinceYield;
    for (int pass = 0; pass < MaxScanRows && cursor < g.rows() - 1; ++pass) {
        ++cursor;
        compareRow(w, cursor, markWins, hits);
        if (!sinceYield.isValid() || (pass % 32 == 0 && sinceYield.elapsed() >= yieldIntervalMs)) {
            hits.writeFlags(w);
            if (!w.yieldEvents())
                return false;
            sinceYield.start();
        }
    }
    hits.writeFlags(w);
    return true;
}

void endHistoryRun(AnalysisWindow &w, int restHeight)
{
    GridModel &g = w.history;
    g.setHeightTwips(restHeight);
    w.waitText.setVisible(false);
    // The draw counter is the index of the last row compared: the working
    // row goes there, and the grid ends with it.
    const int last = std::clamp(int(numericValue(w.drawCounter.text())), 1, std::max(1, g.rows() - 1));
    g.moveRow(1, last);
    g.setRows(last);
    w.drawCounter.setText(plainDecimal(numericValue(w.drawCounter.text()) - 1));
    g.setRow(g.rows() - 1);
    g.setCol(trefferColumn);
    w.setHourglass(false);
}

bool CheckGroupAgainstHistory(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return checkAutoWindow(w);

    if (p.traits.hourglass.checkStart)
        scope.showHourglass();
    beginHistoryRun(w);
    if (!reloadHistoryForRun(w, p.historyRestHeight))
        return false;
    CopyInputsToLabels(w);
    CountLabelMatches(w);
    if (p.yearAnalysis)
        w.history.setRows(YearAnalysisRows);
    insertWorkingRow(w);
    const bool completed = scanHistory(w, 1, false);
    if (completed)
        AddResultToBoard(w);
    endHistoryRun(w, p.historyRestHeight);
    return completed;
}

bool CheckOnce(AnalysisWindow &w)
{
    if (!w.profile().isAuto())
        CountRuns(w);
    return CheckGroupAgainstHistory(w);
}

bool CheckOnceLocked(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isFilter())
        return CheckFilterOnceLocked(w);
    if (p.isAuto())
        return CheckOnce(w);
    AnalysisWindow::RunScope scope(w, {.lock = true, .hourglass = true});
    CountRuns(w);
    return CheckGroupAgainstHistory(w);
}

void LoadDrawRowAndCompare(AnalysisWindow &w)
{
    loadDrawRow(w);
    if (!w.profile().isFilter())
        MarkDuplicateInputs(w);
    CountDrawHits(w);
}

void TallyWinClasses(AnalysisWindow &w)
{
    const QString &count = w.draw.hitCount.text();
    if (!isWinClass(count))
        return;
    Field *counters[] = {&w.counters.three, &w.counters.four, &w.counters.five, &w.counters.six};
    Field &f = *counters[count[0].unicode() - u'3'];
    f.setText(addTexts(f.text(), QStringLiteral("1")));
}

void StepRowCounter(AnalysisWindow &w)
{
    w.drawCounter.setText(addTexts(w.drawCounter.text(), QStringLiteral("1")));
    if (w.counters.six.text().isEmpty())
        w.counters.six.setText(QStringLiteral("0"));
    if (w.counters.five.text().isEmpty())
        w.counters.five.setText(QStringLiteral("0"));
}

void SumWinCounts(AnalysisWindow &w)
{
    const WinCounters &c = w.counters;
    w.counters.total.setText(plainDecimal(numericValue(c.six.text()) + numericValue(c.five.text())
                                          + numericValue(c.four.text()) + numericValue(c.three.text())));
}

void ApplyTrefferCellStyle(GridModel &history, int row)
{
    CellFormat f = history.format(row, trefferColumn);
    f.back = trefferGrey;
    f.fore = trefferBlue;
    f.align = CellAlign::Centre;
    f.fontSize = 11;
    f.bold = true;
    const QString &text = history.textRef(row, trefferColumn);
    const char16_t winClass = isWinClass(text) ? text[0].unicode() : u'\0';
    if (winClass == u'6') {
        f.back = trefferRed;
        f.fore = 0xFFFFFF;
    } else if (winClass == u'5') {
        f.back = trefferYellow;
        f.fore = 0x000000;
    } else if (winClass == u'4') {
        f.back = trefferOrange;
        f.fore = 0x000000;
    } else if (winClass == u'3') {
        f.back = trefferCyan;
        f.fore = 0x000000;
    }
    history.setFormat(row, trefferColumn, f);
}

void bindCheckOperations(AnalysisWindow &w)
{
    if (w.profile().isAuto())
        return;
    w.checkButton.setAction([&w] { CheckOnceLocked(w); });
    w.clearBoardButton.setAction([&w] { ClearBoard(w); });
}

} // namespace zq
