#pragma once
// The saved group: the record labels beside the slots, the copies between
// the two rows, and the comparison of the slots with the labels.

namespace zq {

class AnalysisWindow;

// Label k takes the text of slot k, for every slot (49 in the filter windows).
void CopyInputsToLabels(AnalysisWindow &w);
// Slot k takes the text of label k. Nothing is re-marked or recounted.
void CopyLabelsToInputs(AnalysisWindow &w);
// Sets the hit flag of every slot whose text equals, as exact text, one of
// the labels and writes the number of such slots into the hit count. The
// filter windows compare test fields 1..20 with labels 1..20 only and leave
// the flags of fields 21..49 as they are.
void CountLabelMatches(AnalysisWindow &w);

} // namespace zq
