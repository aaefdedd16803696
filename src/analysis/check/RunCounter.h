#pragma once

namespace zq {

class AnalysisWindow;

// The run counter := its value plus the step "1", as plain decimal.
void CountRuns(AnalysisWindow &w);

} // namespace zq
