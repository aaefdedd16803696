#pragma once
// Ends every change of files together after a given step while it lives, as
// a hard end there would, or runs what a test does at a step.

#include "store/FileJournal.h"

namespace zq::test {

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
