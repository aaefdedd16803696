#pragma once
// The automatic-run windows' repeat runs "50 x" .. "2.000 x": N random groups
// one after another, each checked once and leaving one record on top of the
// display board.

#include <QString>

namespace zq {

class AnalysisWindow;

// " von 50 " .. " von 2.000 ": N with a point before its thousands.
QString RunTotalText(int n);

// One run of n random groups, a run of many checks: the hourglass shows from
// its start to its end, and events go through in each group's shuffle, not
// in its check. At its start the container is closed, the run buttons,
// "Wieviel Datensätze ?", the container's open button and the large stop
// button are disabled, the wait text and the history grid are shown,
// the run counter is emptied and " von N " written beside it; the small stop
// button ("Command2") is shown and enabled, so that the stop stays in reach.
// At its end the history grid and the wait text go, the buttons are enabled
// again and the small stop button is back as the window has it. A stop ends
// the run at once and touches the window no more but to unlock it; a check
// that fails on the history file ends it early. Answers whether all n groups
// were done.
bool RepeatRandomRuns(AnalysisWindow &w, int n);

// "Zufällige Kombination", or the automatic-run windows' run buttons.
void bindRandomOperations(AnalysisWindow &w);

} // namespace zq
