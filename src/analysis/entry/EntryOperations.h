#pragma once

namespace zq {

class AnalysisWindow;

// The slots' park, restore, "+" and "-" buttons, the clear button, "1-49"
// and the filter windows' two "1-49" buttons.
void bindEntryOperations(AnalysisWindow &w);

} // namespace zq
