#pragma once
// Gives every control of an analysis window the operation its click runs:
// each subsystem binds its own controls in its bind...Operations function.

namespace zq {

class AnalysisWindow;

void bindOperations(AnalysisWindow &w);

} // namespace zq
