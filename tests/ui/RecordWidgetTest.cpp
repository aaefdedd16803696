// The record buttons as the user sees them: captions, tooltips, and a press
// that reaches its operation.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"
#include "WidgetLookup.h"

#include "analysis/AnalysisWindow.h"
#include "ui/AnalysisWindowView.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;

namespace {

using zq::test::settle;

using zq::test::buttonWith;

// One window of the parameter set. unmarkCaption is matched exactly, leading blank included, and
// containerTooltip says whether the container button has a tooltip.
struct RecordCase {
    WindowId id;
    const char *unmarkCaption;
    bool containerTooltip;
};

// Names the test case after the window.
void PrintTo(const RecordCase &c, std::ostream *os) { *os << windowName(c.id); }

class RecordWidgets : public test::ShellFolderTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordWidgets, CaptionsTooltipsAndAPressThatIsRefused)
{
    const RecordCase &c = GetParam();
    openShell();
    // Built straight on the fixture's shell, not through the menu.
    auto *view = new AnalysisWindowView(profileOf(c.id), *shell);
    view->show();
    settle();

    QAbstractButton *toContainer = buttonWith(view, QStringLiteral("In den Sammelcontainer"));
    QAbstractButton *mark = buttonWith(view, QStringLiteral("merken"));
    // In most of these windows the caption starts with a blank.
    QAbstractButton *unmark = buttonWith(view, QString::fromUtf8(c.unmarkCaption));
    ASSERT_TRUE(toContainer && mark && unmark);
    EXPECT_EQ(toContainer->toolTip(),
              c.containerTooltip ? QStringLiteral("Ausgewählter Datensatz wird in der Datenbank "
                                                  "\"Sammelcontainer \" gespeichert.")
                                 : QString());
    EXPECT_EQ(mark->toolTip(), QStringLiteral("Ergebnisse der ausgewählten Datensätze werden blau markiert."));
    EXPECT_EQ(unmark->toolTip(), QStringLiteral("Blaue Markierung wird entfernt."));

    // No record is selected, so the press is refused with a single message and nothing is marked.
    mark->click();
    settle();
    EXPECT_EQ(host.messageTexts(), QStringList{QStringLiteral("Sie haben keinen Datensatz ausgewählt")});
}

// Year6 has the caption without the leading blank, and only Saturday20 and YearFilter have a
// container tooltip.
INSTANTIATE_TEST_SUITE_P(Windows, RecordWidgets,
                         ::testing::Values(RecordCase{WindowId::Year6, "Markierung entfernen", false},
                                           RecordCase{WindowId::Saturday6, " Markierung entfernen", false},
                                           RecordCase{WindowId::Saturday20, " Markierung entfernen", true},
                                           RecordCase{WindowId::YearFilter, " Markierung entfernen", true}),
                         test::printedName);

} // namespace
