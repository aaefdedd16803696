// The captions and tooltips the controls of a new window start with, and its
// locked set.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "DatabaseFixture.h"
#include "WindowIds.h"
#include "analysis/AnalysisWindow.h"

#include <gtest/gtest.h>

#include <set>

using namespace zq;
using zq::test::WindowFixture;

namespace {

// Every field of the window that shows a text, in no particular order.
std::vector<const Field *> textFields(const AnalysisWindow &w)
{
    std::vector<const Field *> out{
        &w.frame.closeButton, &w.frame.restoreSizeButton, &w.frame.maximiseButton, &w.frame.quitButton,
        &w.frame.menuButton, &w.frame.helpPicture, &w.frame.quitButtonSmall, &w.entry.clearButton,
        &w.entry.slideButton, &w.entry.randomButton, &w.check.checkButton, &w.check.checkDrawButton,
        &w.check.removeMarksButton, &w.records.countButton, &w.records.recheckBoardButton,
        &w.records.clearBoardButton, &w.records.toContainerButton, &w.records.recheckContainerButton,
        &w.records.markButton, &w.records.unmarkButton, &w.records.deleteButton, &w.goRows.checkAllButton,
        &w.goRows.rowTitle, &w.goRows.remainingChecksTitle, &w.goRows.remainingCombinationsTitle,
        &w.filter.testCount, &w.filter.parkAllButton, &w.filter.fillAllButton, &w.filter.sweepAddButton,
        &w.filter.sweepParkButton, &w.filter.newHistoryButton, &w.filter.newContainerButton,
        &w.filter.coveringOn, &w.filter.coveringOff, &w.autoRun.openContainerButton,
        &w.autoRun.closeContainerButton, &w.autoRun.historyTitle};
    for (const FieldRow *row : {&w.entry.parkButtons, &w.entry.restoreButtons, &w.entry.plusButtons,
                                &w.entry.minusButtons, &w.goRows.buttons, &w.autoRun.runButtons})
        for (const auto &f : *row)
            out.push_back(f.get());
    return out;
}

class NewWindow : public ::testing::TestWithParam<WindowId> {};

// Each number placeholder is filled: a slot's number, the go rows' count.
TEST_P(NewWindow, NoTextKeepsAPlaceholder)
{
    WindowFixture t(GetParam());
    for (const Field *f : textFields(*t.w)) {
        EXPECT_FALSE(f->text().contains(QLatin1Char('%'))) << f->text().toStdString();
        EXPECT_FALSE(f->tooltip().contains(QLatin1Char('%'))) << f->tooltip().toStdString();
    }
    if (!t.profile().isAuto() && !t.profile().isFilter()) {
        EXPECT_EQ(t.w->goRows.buttons.back()->tooltip(),
                  QString::fromUtf8(t.profile().variation.goTooltip).arg(t.profile().slotCount));
        EXPECT_EQ(t.w->entry.parkButtons.back()->text(), QStringLiteral("%1.").arg(t.profile().slotCount));
    }
}

// A run disables each control once and enables it once.
TEST_P(NewWindow, TheLockedSetHoldsEachControlOnce)
{
    WindowFixture t(GetParam());
    const std::vector<Field *> &locked = t.w->lockedFields();
    EXPECT_EQ(std::set<Field *>(locked.begin(), locked.end()).size(), locked.size());
}

INSTANTIATE_TEST_SUITE_P(Windows, NewWindow, ::testing::ValuesIn(test::allWindows()),
                         test::printedName);

// What tells the two automatic-run windows apart: the small stop button on
// the large one, the title above the history grid during a run and the
// container's open button.
TEST(AutomaticRunWindow, ShowsItsOwnStopButtonAndTitles)
{
    struct Case {
        WindowId id;
        bool smallStop;
        const char *historyTitle;
        const char *openContainer;
    };
    const Case cases[] = {
        {WindowId::SaturdayAuto, true, "Samstagslotto ab 1955", " Sammelcontainer öffnen"},
        {WindowId::WednesdayAuto, false, " Mittwochslotto ", " Sammelcontainer  öffnen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(windowName(c.id));
        WindowFixture t(c.id);
        const AnalysisWindow &w = *t.w;
        EXPECT_EQ(w.frame.quitButtonSmall.visible(), c.smallStop);
        EXPECT_EQ(w.frame.quitButtonSmall.text(), QStringLiteral("Command2"));
        EXPECT_EQ(w.autoRun.historyTitle.text(), QString::fromUtf8(c.historyTitle));
        EXPECT_FALSE(w.autoRun.historyTitle.visible());
        EXPECT_EQ(w.autoRun.openContainerButton.text(), QString::fromUtf8(c.openContainer));
        EXPECT_FALSE(w.autoRun.openContainerButton.enabled());
    }
}

} // namespace
