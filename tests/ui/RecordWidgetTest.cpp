// The record buttons as the user sees them: captions, tooltips, and a press
// that reaches its operation.

#include "WindowIds.h"
#include "UiSettle.h"
#include "ScriptedHost.h"
#include "WidgetLookup.h"

#include "analysis/AnalysisWindow.h"
#include "ui/AnalysisWindowView.h"
#include "app/ProgramShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

using zq::test::settle;

using zq::test::buttonWith;

TEST(RecordWidgets, CaptionsTooltipsAndAPressThatIsRefused)
{
    struct Case {
        WindowId id;
        const char *unmarkCaption;
        bool containerTooltip;
    };
    const Case cases[] = {{WindowId::Year6, "Markierung entfernen", false},
                          {WindowId::Saturday6, " Markierung entfernen", false},
                          {WindowId::Saturday20, " Markierung entfernen", true},
                          {WindowId::YearFilter, " Markierung entfernen", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        ScriptedHost host;
        QTemporaryDir dir;
        {
            ProgramShell shell(host, dir.path());
            auto *view = new AnalysisWindowView(profileOf(c.id), shell);
            view->show();
            settle();

            QAbstractButton *toContainer = buttonWith(view, QStringLiteral("In den Sammelcontainer"));
            QAbstractButton *mark = buttonWith(view, QStringLiteral("merken"));
            QAbstractButton *unmark = buttonWith(view, QString::fromUtf8(c.unmarkCaption));
            ASSERT_TRUE(toContainer && mark && unmark);
            EXPECT_EQ(toContainer->toolTip(),
                      c.containerTooltip ? QStringLiteral("Ausgewählter Datensatz wird in der Datenbank "
                                                          "\"Sammelcontainer \" gespeichert.")
                                         : QString());
            EXPECT_EQ(mark->toolTip(),
                      QStringLiteral("Ergebnisse der ausgewählten Datensätze werden blau markiert."));
            EXPECT_EQ(unmark->toolTip(), QStringLiteral("Blaue Markierung wird entfernt."));

            mark->click();
            settle();
            EXPECT_EQ(host.messageTexts(), QStringList{QStringLiteral("Sie haben keinen Datensatz ausgewählt")});
        }
        settle();
    }
}

} // namespace
