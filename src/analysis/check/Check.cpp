#include "analysis/check/Check.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "analysis/WindowFrame.h"
#include "analysis/check/DrawHits.h"
#include "analysis/check/HistoryScan.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/check/RunCounter.h"
#include "analysis/check/ResultRecord.h"
#include "analysis/databases/ContainerRecords.h"
#include "analysis/savedgroup/SavedGroup.h"
#include "store/GridFile.h"
#include "store/HistoryLayout.h"
#include "store/TextNumber.h"
#include "analysis/databases/WindowDatabases.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace zq {
namespace {

constexpr int trefferColumn = HistoryLayout::trefferColumn;
// The "Treffer" colours the kernel does not name, BGR.
constexpr int trefferGrey = 0xE0E0E0;
constexpr int trefferOrange = 0xC0E0FF;
constexpr int trefferCyan = 0xFFFF00;
// A scan looks at the clock once in this many draws.
constexpr int yieldCheckEvery = 32;

// The "Treffer" cell's format for a hit count: every property set, one
// format per win class and one for any other count.
const CellFormat &trefferStyle(int count)
{
    static const std::array<CellFormat, 5> styles = [] {
        std::array<CellFormat, 5> t;
        const std::int32_t colours[5][2] = {{trefferGrey, bgr::blue},
                                            {trefferCyan, bgr::black},
                                            {trefferOrange, bgr::black},
                                            {bgr::yellow, bgr::black},
                                            {bgr::red, bgr::white}};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].back = colours[i][0];
            t[i].fore = colours[i][1];
            t[i].align = CellAlign::Centre;
            t[i].fontSize = 11;
            t[i].bold = true;
        }
        return t;
    }();
    return styles[count >= 3 && count <= 6 ? size_t(count - 2) : 0];
}

// Hit counts a scan writes as presets; a larger count shows as this one.
constexpr int maxTrefferPreset = 64;

// Every hit count's "Treffer" cell, text and format.
const std::shared_ptr<const CellPresets> &trefferPresets()
{
    static const auto presets = [] {
        auto p = std::make_shared<CellPresets>();
        for (int n = 0; n <= maxTrefferPreset; ++n)
            p->push_back({hitCountText(n), trefferStyle(n)});
        return std::shared_ptr<const CellPresets>(std::move(p));
    }();
    return presets;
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
    w.check.draw.date.setText(g.textRef(r, HistoryLayout::dateColumn));
    for (int k = 1; k <= HistoryLayout::numberCount; ++k)
        w.check.draw.numbers[size_t(k - 1)].setText(g.textRef(r, std::min(HistoryLayout::numberColumn(k), lastCol)));
}

// A counter field while a scan runs: its value as a number, and whether its
// text is still the one the scan found.
struct RunningCount {
    Field *field;
    qint64 value;
    bool empty;
    bool written = false;

    explicit RunningCount(Field &f) : field(&f), value(numericValue(f.text())), empty(f.text().isEmpty()) {}
    void add(qint64 n)
    {
        value += n;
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
// and only a yield lets anything happen. While a scope holds the hourglass
// until it ends (a run of many checks, a re-check) the scan lets no events
// through: a run of many checks does, between its checks, so that the window
// shows finished checks only.
class HistoryScan {
public:
    HistoryScan(AnalysisWindow &w, bool markWins)
        : w_(w), g_(w.history), markWins_(markWins), yields_(!w.hourglassHeldUntilEnd()), hits_(w),
          six_(w.check.counters.six), five_(w.check.counters.five), four_(w.check.counters.four),
          three_(w.check.counters.three), total_(w.check.counters.total), draws_(w.check.drawCounter)
    {
        g_.usePresets(trefferColumn, trefferPresets());
    }

    // Compares every row below cursor, at most MaxScanRows; false when the
    // run must stop.
    bool run(int cursor)
    {
        int pass = 0;
        auto more = [&] { return pass < MaxScanRows && cursor < g_.rows() - 1; };
        while (more()) {
            // Up to the first draw, then yieldCheckEvery draws at a time.
            int n = 0;
            do
                ++n;
            while ((pass + n) % yieldCheckEvery != 1 && pass + n < MaxScanRows && cursor + n < g_.rows() - 1);
            {
                GridModel::Batch batch(g_);
                compare(cursor + 1, n);
            }
            cursor += n;
            pass += n;
            // After the first draw, then every yieldCheckEvery draws, the run
            // looks at the clock. The fields show what it stands at when
            // events go through, when it stops and at its end; the grid's
            // cursor follows the draws at every look.
            const bool look = pass % yieldCheckEvery == 1;
            const bool due = look && yields_ && w_.yieldDue();
            const bool stop = look && !due && w_.mustStop();
            if (due || stop || !more())
                showFields();
            follow();
            if (stop || (due && !w_.yieldEvents()))
                return false;
        }
        return true;
    }

private:
    // Compares rows first..first+n-1, at most yieldCheckEvery.
    void compare(int first, int n)
    {
        std::array<int, yieldCheckEvery> counts;
        hits_.countRows(w_, first, n, counts.data());
        // Each count's text and style, shared by every cell of that count;
        // the draws of each win class, 3 to 6.
        std::array<int, yieldCheckEvery> presets;
        std::array<int, 4> wins{};
        for (int i = 0; i < n; ++i) {
            const int count = counts[size_t(i)];
            presets[size_t(i)] = std::min(count, maxTrefferPreset);
            if (const unsigned k = unsigned(count - 3); k < wins.size())
                ++wins[k];
        }
        g_.setPresets(first, std::span<const int>(presets.data(), size_t(n)));
        RunningCount *classes[] = {&three_, &four_, &five_, &six_};
        bool anyWin = false;
        for (size_t k = 0; k < wins.size(); ++k) {
            if (wins[k]) {
                classes[k]->add(wins[k]);
                anyWin = true;
            }
        }
        marked_ = false;
        for (int i = 0; markWins_ && i < n; ++i) {
            const int r = first + i;
            marked_ = counts[size_t(i)] >= 3 && counts[size_t(i)] <= 6;
            if (marked_) {
                g_.setRow(r);
                MarkHistoryRow(w_);
            }
        }
        draws_.add(n);
        six_.zeroIfEmpty();
        five_.zeroIfEmpty();
        // The sum changes only with a tally; the run emptied it at its start.
        if (anyWin || total_.empty)
            total_.set(six_.value + five_.value + four_.value + three_.value);
        last_ = first + n - 1;
    }

    // The fields as the draws compared so far leave them.
    void showFields()
    {
        const int r = last_;
        for (const RunningCount *c : {&six_, &five_, &four_, &three_, &total_, &draws_})
            c->show();
        loadDrawFields(w_, r);
        w_.check.draw.hitCount.setText(g_.textRef(r, trefferColumn));
        hits_.writeFlags(w_);
    }

    // The row of the draw last compared becomes current and is followed
    // into view. The view scrolls the least, so following these rows gives
    // the top row that following each row in turn gives.
    void follow()
    {
        const int r = last_;
        g_.setRow(r);
        g_.setCol(marked_ ? 0 : std::min(trefferColumn, g_.cols() - 1));
        FollowHistoryRow(w_, int(draws_.value));
        if (marked_)
            g_.setRow(r);
    }

    AnalysisWindow &w_;
    GridModel &g_;
    const bool markWins_;
    const bool yields_;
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
    w.history.setText(0, trefferColumn, HistoryLayout::trefferHeader());
    if (!scanHistory(w, 0, false))
        return false;
    AddResultToBoard(w);
    return true;
}

} // namespace

QString historyFileFailureText(const char *fileName, ReadStatus status)
{
    const QString text = status == ReadStatus::Read
                             ? QStringLiteral("Die Ziehungsdatei %1 enthält keine Ziehungen.")
                             : QStringLiteral("Die Ziehungsdatei %1 fehlt oder kann nicht gelesen werden.");
    return text.arg(quoted(QString::fromUtf8(fileName)));
}

bool reportHistoryWithoutDraws(AnalysisWindow &w, AnalysisWindow::RunScope &run)
{
    w.check.drawCounter.setText(QString());
    run.hideHourglassEvenIfHeld();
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
    w.history.setText(0, trefferColumn, HistoryLayout::trefferHeader());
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
    AnalysisWindow::RunScope scope(w, {.lock = true});
    scope.showHourglass();
    CountRuns(w);
    return CheckGroupAgainstHistory(w);
}

} // namespace zq
