#pragma once
// The hits of one draw: which slots hold, as exact text, one of the six
// drawn numbers of the window's draw fields.

namespace zq {

class AnalysisWindow;

// Sets the hit flag of every slot (the filter windows: every test field)
// whose text equals one of the six draw numbers to "1" and empties the
// others, then writes the number of set flags as plain decimal into the hit
// count ("0" when none). An empty slot never hits, not even an empty draw
// number (a row without a draw). Changes
// no slot.
void CountDrawHits(AnalysisWindow &w);

} // namespace zq
