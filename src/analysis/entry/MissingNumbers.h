#pragma once

namespace zq {

class AnalysisWindow;

// The guard of a "go" row: one message per empty slot, in slot order
// ("Es fehlt die k. Zahl "). True when at least one slot was empty, and the
// row must stop; the missing-number flag is then set.
bool CheckMissingNumbers(AnalysisWindow &w);

} // namespace zq
