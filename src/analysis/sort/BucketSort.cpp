/*
 * Sorts the slots through one bucket per value. BucketPlaceInputs writes each slot's plain decimal
 * text into bucket v for its number v. ExtractMinBucket brings the text of the smallest filled
 * bucket into bucket 1. EmitSortedGroup takes bucket 1 again and again, into the sorted copy or,
 * through the parking labels, back into the slots. SortGroup runs the last two after
 * ClearBucketsAndPlace has filled the buckets, and the filter windows skip the sort.
 */
#include "analysis/sort/BucketSort.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/entry/Parking.h"
#include "store/TextNumber.h"

#include <algorithm>
#include <utility>

namespace zq {

int PlacementChainLength(const WindowProfile &p)
{
    return p.isFilter() ? 20 : p.slotCount;
}

void BucketPlaceInputs(AnalysisWindow &w)
{
    const int n = std::min(PlacementChainLength(w.profile()), int(w.entry.numberGroup.size()));
    for (int k = 0; k < n; ++k) {
        Field &slot = *w.entry.numberGroup[size_t(k)];
        // The slot is rewritten as its plain decimal value, so that it can equal
        // QString::number(v) below.
        slot.setText(plainDecimal(numericValue(slot.text())));
        // Values outside 1..buckets.size() find no bucket, and equal values share one bucket, so
        // duplicates collapse into one.
        for (int v = 1; v <= int(w.entry.buckets.size()); ++v) {
            if (slot.text() == QString::number(v)) {
                w.entry.buckets[size_t(v - 1)] = slot.text();
                break; // a plain decimal text equals at most one number
            }
        }
    }
}

void ClearBucketsAndPlace(AnalysisWindow &w)
{
    for (QString &b : w.entry.buckets)
        b.clear();
    BucketPlaceInputs(w);
}

void ExtractMinBucket(AnalysisWindow &w)
{
    auto &b = w.entry.buckets;
    // When bucket 1 is empty, it takes the first filled bucket after it; the loop stops as soon as
    // bucket 1 holds text.
    for (size_t j = 1; j < b.size() && b[0].isEmpty(); ++j)
        b[0] = b[j];
    // Clears the source bucket. Example: with buckets 3 "3" and 8 "8", bucket 1 becomes "3" and
    // bucket 3 is emptied, so the next extract gives "8".
    for (size_t j = 1; j < b.size(); ++j) {
        if (b[j] == b[0])
            b[j].clear();
    }
}

namespace {

// Take i: bucket 1 into `target`, then the next smallest into bucket 1
// unless this was the last take.
void takeFromBucketOne(AnalysisWindow &w, QString &target, bool last)
{
    // The take empties bucket 1, so the next ExtractMinBucket can fill it with the next smallest
    // value.
    target = std::exchange(w.entry.buckets[0], QString());
    if (!last)
        ExtractMinBucket(w);
}

} // namespace

void EmitSortedGroup(AnalysisWindow &w)
{
    const WindowProfile &p = w.profile();
    if (p.isFilter())
        return;
    if (p.isAuto()) {
        const size_t n = w.entry.sortedGroupCopy.size();
        for (size_t i = 0; i < n; ++i)
            takeFromBucketOne(w, w.entry.sortedGroupCopy[i], i + 1 == n);
        return;
    }
    const size_t n = std::min(w.entry.numberGroup.size(), w.entry.parkLabels.size());
    for (size_t i = 0; i < n; ++i) {
        QString value;
        // Once the buckets run out, later takes give empty text, so the surplus labels end empty.
        takeFromBucketOne(w, value, i + 1 == n);
        w.entry.parkLabels[i]->setText(value);
    }
    for (size_t k = 1; k <= n; ++k)
        RestoreSlotNumber(w, int(k));
}

void SortGroup(AnalysisWindow &w)
{
    if (w.profile().isFilter())
        return;
    // This first extract fills bucket 1 before the first take.
    ExtractMinBucket(w);
    EmitSortedGroup(w);
}

void bindSortOperations(AnalysisWindow &)
{
    // The sort has no button: it runs only when another operation calls it.
}

} // namespace zq
