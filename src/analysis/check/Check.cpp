#include "analysis/check/Check.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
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

#include <algorithm>
#include <array>

namespace zq {
namespace {

constexpr int trefferColumn = 7;
// A scan looks at the clock once in this many draws.
constexpr int yieldCheckEvery = 32;

bool isWinClass(const QString &count)
{
    return count.size() == 1 && count[0] >= QLatin1Char('3') && count[0] <= QLatin1Char('6');
}

void emptyCounters(AnalysisWindow &w)
{
    WinCounters &c = w.check.counters;
    for (Field *f : {&c.six, &c.five, &c.four, &c.three, &c.total})
        f->setText(QString());
}

// The draw of history row r into the draw fields.
void loadDrawFields(AnalysisWindow &w, int r)
{
    const GridModel &g = w.history;
    const int lastCol = g.cols() - 1;
    w.check.draw.date.setText(g.textRef(r, 0));
    for (int k = 1; k <= 6; ++k)
        w.check.draw.numbers[size_t(k - 1)].setText(g.textRef(r, std::min(k, lastCol)));
}

// A counter field while a scan runs: its value as a number, and whether its
// text is still the one the scan found.
struct RunningCount {
    Field *field;
    qint64 value;
    bool empty;
    bool written = false;

    explicit RunningCount(Field &f) : field(&f), value(numericValue(f.text())), empty(f.text().isEmpty()) {}
    void addOne()
    {
        ++value;
        empty = false;
        written = true;
    }
    // An empty text becomes "0".
    void zeroIfEmpty()
    {
        if (empty) {
            empty = false;
            written = true;
        }
    }
    void set(qint64 v)
    {
        value = v;
        empty = false;
        written = true;
    }
    void show() const
    {
        if (written)
            field->setText(plainDecimal(value));
    }
};

// The scan over the history grid. Each draw's "Treffer" cell is written and
// styled at once; the counters, the draw counter, the draw fields, the hit
// flags and the grid's cursor are kept here and shown whenever the scan lets
// events through and at its end, each as it stands after the draw last
// compared. Nothing else can look at them in between: the window is locked,
// and only a yield lets anything happen.
class HistoryScan {
public:
    HistoryScan(AnalysisWindow &w, bool markWins)
        : w_(w), g_(w.history), markWins_(markWins), hits_(w),
          six_(w.check.counters.six), five_(w.check.counters.five), four_(w.check.counters.four),
          three_(w.check.counters.three), total_(w.check.counters.total), draws_(w.check.drawCounter)
    {
    }

    // Compares every row below cursor, at most MaxScanRows; false when the
    // run must stop.
    bool run(int cursor)
    {
        int pass = 0;
        auto more = [&] { return pass < MaxScanRows && cursor < g_.rows() - 1; };
        while (more()) {
            {
                GridModel::Batch batch(g_);
                do {
                    compare(++cursor);
                    ++pass;
                } while (pass % yieldCheckEvery != 1 && more());
            }
            show();
            // After the first draw, then every yieldCheckEvery draws.
            if (pass % yieldCheckEvery == 1 && !w_.yieldEventsWhenDue())
                return false;
        }
        return true;
    }

private:
    void compare(int r)
    {
        const int count = hits_.countRow(w_, r);
        g_.setText(r, trefferColumn, hitCountText(count));
        const bool win = count >= 3 && count <= 6;
        if (win) {
            RunningCount *classes[] = {&three_, &four_, &five_, &six_};
            classes[count - 3]->addOne();
        }
        draws_.addOne();
        six_.zeroIfEmpty();
        five_.zeroIfEmpty();
        // The sum changes only with a tally; the run emptied it at its start.
        if (win || total_.empty)
            total_.set(six_.value + five_.value + four_.value + three_.value);
        ApplyTrefferCellStyle(g_, r);
        marked_ = markWins_ && win;
        if (marked_) {
            g_.setRow(r);
            MarkHistoryRow(w_);
        }
        last_ = r;
    }

    // The fields and the cursor as the draws compared so far leave them.
    void show()
    {
        if (last_ < 0)
            return;
        const int r = last_;
        for (const RunningCount *c : {&six_, &five_, &four_, &three_, &total_, &draws_})
            c->show();
        loadDrawFields(w_, r);
        w_.check.draw.hitCount.setText(g_.textRef(r, trefferColumn));
        hits_.writeFlags(w_);
        // Each draw's row becomes current and is followed into view; the
        // view scrolls the least, so following the last row gives the top
        // row that following each one in turn gives.
        g_.setRow(r);
        g_.setCol(marked_ ? 0 : std::min(trefferColumn, g_.cols() - 1));
        FollowHistoryRow(w_, int(draws_.value));
        if (marked_)
            g_.setRow(r);
    }

    AnalysisWindow &w_;
    GridModel &g_;
    const bool markWins_;
    DrawHitIndex hits_;
    RunningCount six_, five_, four_, three_, total_, draws_;
    int last_ = -1;
    bool marked_ = false;
};

// Reads the history file in again; false when it is missing or unreadable.
bool reloadHistory(AnalysisWindow &w) { return LoadHistoryGrid(w) == ReadStatus::Read; }

// The automatic-run windows' run: no wait text, no working row, every row
// below the header compared, the pointer left to the caller.
bool checkAutoWindow(AnalysisWindow &w, AnalysisWindow::RunScope &run)
{
    emptyCounters(w);
    w.check.drawCounter.setText(QStringLiteral("0"));
    if (!reloadHistory(w))
        return reportHistoryWithoutDraws(w, run);
    CopyInputsToLabels(w);
    CountLabelMatches(w);
    run.showHourglassForCaller();
    emptyCounters(w);
    w.history.setText(0, trefferColumn, QStringLiteral("Treffer"));
    if (!scanHistory(w, 0, false))
        return false;
    AddResultToBoard(w);
    return true;
}

} // namespace

QString historyFileFailureText(const char *fileName, ReadStatus status)
{
    const QString text = status == ReadStatus::Read
                             ? QStringLiteral("Die Ziehungsdatei \"%1\" enthält keine Ziehungen.")
                             : QStringLiteral("Die Ziehungsdatei \"%1\" fehlt oder kann nicht gelesen werden.");
    return text.arg(QString::fromUtf8(fileName));
}

bool reportHistoryWithoutDraws(AnalysisWindow &w, AnalysisWindow::RunScope &run)
{
    w.check.drawCounter.setText(QString());
    run.hideHourglass();
    w.host().message(historyFileFailureText(w.profile().historyFile, w.historyFile.lastStatus()));
    return false;
}

void beginHistoryRun(AnalysisWindow &w)
{
    w.history.setHeightTwips(historyRunHeight);
    w.check.waitText.setText(QString::fromUtf8(w.profile().waitText));
    w.check.waitText.setVisible(true);
    emptyCounters(w);
    w.check.drawCounter.setText(QStringLiteral("1"));
}

bool reloadHistoryForRun(AnalysisWindow &w, AnalysisWindow::RunScope &run, int restHeight)
{
    if (reloadHistory(w))
        return true;
    w.history.setHeightTwips(restHeight);
    w.check.waitText.setVisible(false);
    return reportHistoryWithoutDraws(w, run);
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
    // The slots cannot change while the window is locked: their duplicate
    // marks are the same at every row, and the slots holding each drawn
    // number's text are looked up once.
    if (!w.profile().isFilter())
        MarkDuplicateInputs(w);
    return HistoryScan(w, markWins).run(cursor);
}

void endHistoryRun(AnalysisWindow &w, AnalysisWindow::RunScope &run, int restHeight)
{
    GridModel &g = w.history;
    g.setHeightTwips(restHeight);
    w.check.waitText.setVisible(false);
    // The draw counter is the index of the last row compared: the working
    // row goes there, and the grid ends with it.
    const int last = std::clamp(int(numericValue(w.check.drawCounter.text())), 1, std::max(1, g.rows() - 1));
    g.moveRow(1, last);
    g.setRows(last);
    w.check.drawCounter.setText(plainDecimal(numericValue(w.check.drawCounter.text()) - 1));
    g.setRow(g.rows() - 1);
    g.setCol(trefferColumn);
    run.hideHourglass();
}

bool CheckGroupAgainstHistory(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    const WindowProfile &p = w.profile();
    if (p.isAuto())
        return checkAutoWindow(w, scope);

    if (p.traits.hourglass.checkStart)
        scope.showHourglass();
    beginHistoryRun(w);
    if (!reloadHistoryForRun(w, scope, p.historyRestHeight))
        return false;
    CopyInputsToLabels(w);
    CountLabelMatches(w);
    if (p.yearAnalysis)
        w.history.setRows(YearAnalysisRows);
    insertWorkingRow(w);
    const bool completed = scanHistory(w, 1, false);
    if (completed)
        AddResultToBoard(w);
    endHistoryRun(w, scope, p.historyRestHeight);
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
    GridModel &g = w.history;
    loadDrawFields(w, g.row());
    g.setCol(std::min(trefferColumn, g.cols() - 1));
    if (!w.profile().isFilter())
        MarkDuplicateInputs(w);
    CountDrawHits(w);
}

void TallyWinClasses(AnalysisWindow &w)
{
    const QString &count = w.check.draw.hitCount.text();
    if (!isWinClass(count))
        return;
    WinCounters &c = w.check.counters;
    Field *classes[] = {&c.three, &c.four, &c.five, &c.six};
    Field &f = *classes[count[0].unicode() - u'3'];
    f.setText(addTexts(f.text(), QStringLiteral("1")));
}

void StepRowCounter(AnalysisWindow &w)
{
    w.check.drawCounter.setText(addTexts(w.check.drawCounter.text(), QStringLiteral("1")));
    if (w.check.counters.six.text().isEmpty())
        w.check.counters.six.setText(QStringLiteral("0"));
    if (w.check.counters.five.text().isEmpty())
        w.check.counters.five.setText(QStringLiteral("0"));
}

void SumWinCounts(AnalysisWindow &w)
{
    WinCounters &c = w.check.counters;
    c.total.setText(plainDecimal(numericValue(c.six.text()) + numericValue(c.five.text())
                                 + numericValue(c.four.text()) + numericValue(c.three.text())));
}

void ApplyTrefferCellStyle(GridModel &history, int row)
{
    // Every property is set, whatever the cell had: one format per class.
    static const std::array<CellFormat, 5> styles = [] {
        std::array<CellFormat, 5> t;
        const std::int32_t colours[5][2] = {{trefferGrey, trefferBlue},
                                            {trefferCyan, 0x000000},
                                            {trefferOrange, 0x000000},
                                            {trefferYellow, 0x000000},
                                            {trefferRed, 0xFFFFFF}};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].back = colours[i][0];
            t[i].fore = colours[i][1];
            t[i].align = CellAlign::Centre;
            t[i].fontSize = 11;
            t[i].bold = true;
        }
        return t;
    }();
    const QString &text = history.textRef(row, trefferColumn);
    const size_t style = isWinClass(text) ? size_t(text[0].unicode() - u'2') : 0;
    history.setFormat(row, trefferColumn, styles[style]);
}

void bindCheckOperations(AnalysisWindow &w)
{
    if (w.profile().isAuto())
        return;
    w.check.checkButton.setAction([&w] { CheckOnceLocked(w); });
    w.records.clearBoardButton.setAction([&w] { ClearBoard(w); });
}

} // namespace zq
