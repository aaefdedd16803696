/*
 * Draws and checks one random group. ShuffleSlots reseeds the host's generator, writes a fresh
 * DrawShufflePermutation into the slots and yields, over and over, until the seconds field's
 * seconds have passed on the host clock. GenerateRandomGroup then places the slots into the
 * buckets, sorts them and runs CheckOnce. Outside the automatic windows it first shows the
 * hourglass, locks the window and empties the statistics copies and counters. In the automatic
 * windows a successful check is followed by CountRuns.
 */
#include "analysis/random/RandomGroup.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Host.h"
#include "analysis/check/Check.h"
#include "analysis/check/RunCounter.h"
#include "analysis/sort/BucketSort.h"
#include "store/TextNumber.h"

#include <algorithm>
#include <numeric>

namespace zq {
namespace {

constexpr qsizetype slotWidth = 2;

qint64 clockSecond(const QDateTime &t)
{
    const qint64 ms = t.toMSecsSinceEpoch();
    // This is floor division: ms = -1 gives (-1 - 999) / 1000 = -1 rather than 0, so second marks
    // count alike on both sides of the epoch.
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

} // namespace

std::array<int, 49> DrawShufflePermutation(Host &host)
{
    std::array<int, 49> left{};
    std::iota(left.begin(), left.end(), 1);
    std::array<int, 49> perm{};
    size_t remaining = left.size();
    // The first `remaining` places of left hold the numbers not yet drawn; each draw closes the
    // gap by shifting the rest down one place.
    for (size_t p = 0; p < perm.size(); ++p, --remaining) {
        // Clamped before the conversion: a value past size_t would be undefined.
        const double r = host.random();
        const double at = r > 0.0 ? r * double(remaining) : 0.0;
        // Example: r = 0.5 with 49 remaining gives at = 24.5 and i = 24, so 25 is drawn first. An
        // at of remaining - 1 or more takes the last undrawn place.
        const size_t i = at < double(remaining - 1) ? size_t(at) : remaining - 1;
        perm[p] = left[i];
        // This moves left[i+1 .. remaining-1] down one place over the drawn number; the stale last
        // element lies past the new remaining and is not read again.
        std::copy(left.begin() + qsizetype(i) + 1, left.begin() + qsizetype(remaining), left.begin() + qsizetype(i));
    }
    return perm;
}

qint64 ClockSecondsBetween(const QDateTime &start, const QDateTime &now)
{
    return clockSecond(now) - clockSecond(start);
}

bool ShuffleSlots(AnalysisWindow &w)
{
    Host &host = w.host();
    const qint64 seconds = numericValue(w.entry.seconds.text());
    QDateTime start = host.now();
    // Only the first 49 slots are filled, one for each permutation entry.
    const size_t n = std::min(w.entry.numberGroup.size(), size_t(49));
    for (;;) {
        host.randomize();
        const std::array<int, 49> perm = DrawShufflePermutation(host);
        for (size_t k = 0; k < n; ++k)
            w.entry.numberGroup[k]->setText((QString::number(perm[k]) + QStringLiteral("  ")).left(slotWidth));
        // After a false yield the window must not be touched, so the function returns before
        // reading the clock.
        if (!w.yieldEvents())
            return false;
        const QDateTime now = host.now();
        if (!start.isValid() || !now.isValid())
            return true; // no clock: one pass
        const qint64 passed = ClockSecondsBetween(start, now);
        if (passed < 0)
            start = now; // the clock was set back: count from here
        else if (passed >= seconds)
            return true;
    }
}

bool GenerateRandomGroup(AnalysisWindow &w)
{
    AnalysisWindow::RunScope scope(w);
    const bool autoRun = w.profile().isAuto();
    if (!autoRun) {
        scope.showHourglass();
        scope.lock();
        w.goRows.missingNumber = false;
        for (auto &f : w.records.statCopies)
            f->setText(QString());
        WinCounters &c = w.check.counters;
        for (Field *f : {&c.six, &c.five, &c.four, &c.three})
            f->setText(QString());
    }
    if (!ShuffleSlots(w))
        return false;
    ClearBucketsAndPlace(w);
    SortGroup(w);
    const bool added = CheckOnce(w);
    // A stop during the check outweighs its result, and the run counter is left untouched.
    if (w.mustStop())
        return false;
    if (autoRun && added)
        CountRuns(w);
    return added;
}

} // namespace zq
