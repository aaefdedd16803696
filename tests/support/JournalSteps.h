#pragma once
// Ends every change of files together after a given step while it lives, as
// a hard end there would, or runs what a test does at a step.

#include "store/FileJournal.h"

#include <array>

namespace zq::test {

// The four points a hard end can fall between in a change of two files.
struct HardEnd {
    const char *name;
    JournalStep step;
    int renamed;
    // The journal was written: the next start finishes the change.
    bool finishedAtStart() const { return step != JournalStep::TemporariesWritten; }
    // The next start has files to rename, and says so.
    bool saidAtStart() const { return step == JournalStep::JournalWritten || renamed == 1; }
};
inline constexpr std::array<HardEnd, 4> hardEnds{{
    {"temporaries written", JournalStep::TemporariesWritten, 0},
    {"journal written", JournalStep::JournalWritten, 0},
    {"first file renamed", JournalStep::Renamed, 1},
    {"second file renamed", JournalStep::Renamed, 2},
}};

class StepHook {
public:
    explicit StepHook(JournalHook hook) { setJournalStepHook(std::move(hook)); }
    static JournalHook endAfter(JournalStep last, int renamed = 0)
    {
        return [last, renamed](JournalStep step, int done) { return !(step == last && done == renamed); };
    }
    ~StepHook() { setJournalStepHook({}); }
    StepHook(const StepHook &) = delete;
    StepHook &operator=(const StepHook &) = delete;
};

} // namespace zq::test
