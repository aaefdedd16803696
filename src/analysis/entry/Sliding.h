#pragma once

namespace zq {

class AnalysisWindow;

// "1-49": every slot takes the text of the slot to its right, and the last
// slot the successor of the number that now stands left of it, 1 after
// "49", kept to two characters. Nothing is re-marked or recounted.
void SlideGroupByOne(AnalysisWindow &w);

} // namespace zq
