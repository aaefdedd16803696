#pragma once
// Gives every control of an analysis window the operation its click runs.

namespace zq {

class AnalysisWindow;

void bindOperations(AnalysisWindow &w);

// Each subsystem gives its controls their operations.
void bindDatabaseOperations(AnalysisWindow &w); // databases: counts, selection, container
void bindEntryOperations(AnalysisWindow &w);    // number entry
void bindCheckOperations(AnalysisWindow &w);    // the check and the display board
void bindSortOperations(AnalysisWindow &w);     // bucket sort
void bindRandomOperations(AnalysisWindow &w);   // random groups and repeat runs
void bindRecordOperations(AnalysisWindow &w);   // keeping records in the container
void bindSweepOperations(AnalysisWindow &w);    // the filter windows' sweeps
void bindVariationOperations(AnalysisWindow &w); // go rows, their chain, re-checks

} // namespace zq
