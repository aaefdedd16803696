#pragma once
// The bucket sort of the number group. A sort is always ClearBucketsAndPlace
// directly followed by SortGroup; the "go" rows run ClearBucketsAndPlace alone
// to normalise the slots. Bucket v (v = 1..49) is buckets[v - 1] and holds
// "v" or nothing; bucket 1 doubles as the hand-over cell of the read-out.

namespace zq {

class AnalysisWindow;
struct WindowProfile;

// Slots the placement chain runs over: the slot count, but test fields 1..20
// in the filter windows.
int PlacementChainLength(const WindowProfile &p);

// The placement chain, slot 1 first: each slot becomes the plain decimal
// text of its value ("07", "7," and "7  " become "7", an empty slot "0",
// "99" stays "99"), and a slot that then reads "1".."49" writes its text into
// that number's bucket. Never reads or empties a bucket; marks nothing.
void BucketPlaceInputs(AnalysisWindow &w);

// Empties all 49 buckets, then runs the placement chain.
void ClearBucketsAndPlace(AnalysisWindow &w);

// "Sor": when bucket 1 is empty it takes a copy of the first non-empty bucket
// of 2..49; then every bucket of 2..49 equal to bucket 1 (exact text) is
// emptied.
void ExtractMinBucket(AnalysisWindow &w);

// The read-out: one take per slot out of bucket 1, ascending. The 6-, 12- and
// 20-number windows write the takes into the parking labels and restore every
// slot from its label; the automatic-run windows write them into
// sortedGroupCopy and leave the slots alone. The filter windows have none.
void EmitSortedGroup(AnalysisWindow &w);

// The sort: ExtractMinBucket, then EmitSortedGroup. Does nothing in the
// filter windows.
void SortGroup(AnalysisWindow &w);

// The sort has no button.
void bindSortOperations(AnalysisWindow &w);

} // namespace zq
