/*
 * Drives the help and foreword windows through their own buttons and checks which windows are left
 * open afterwards. Each test opens a window through the shell and finds it by its form name. It
 * clicks a button and calls settle(), then compares openNames() and the fixture's ended counter
 * with what must remain.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"
#include "app/HelpWindows.h"

#include <QPushButton>

using namespace zq;
using namespace zq::test;

namespace {

// ---- help and foreword -----------------------------------------------------

TEST_F(ShellTest, HelpWindowsSwitchToOneAnother)
{
    shell->openHelp(HelpKind::Filters);
    auto *filters = qobject_cast<HelpWindow *>(shell->findWindow("frmfrfrm"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->windowTitle(), "Filterhilfe");
    EXPECT_EQ(filters->palette().color(QPalette::Window), bgrColor(0x80C0FF));

    // The button is found by its caption rather than by an object name. If several buttons carry
    // the caption, the last one found wins; if none does, the ASSERT below stops the test.
    QPushButton *toDatabases = nullptr;
    for (QPushButton *b : filters->findChildren<QPushButton *>())
        if (b->text() == "Hilfe zu den Datenbanken")
            toDatabases = b;
    ASSERT_NE(toDatabases, nullptr);
    EXPECT_EQ(toDatabases->palette().color(QPalette::Button), bgrColor(0x00FFFF));
    toDatabases->click();
    settle();
    // Only the databases help is left, so switching closed the filters help while it opened the
    // databases help.
    ASSERT_EQ(openNames(), QStringList{"frmfmfrn"});

    QStringList offered;
    for (QPushButton *b : shell->findWindow("frmfmfrn")->findChildren<QPushButton *>())
        offered << b->text();
    // findChildren promises no order, so the captions are sorted before they are compared with a
    // list that is written in sorted order.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Hilfe zu Generatoren -  6, - 12, - 20",
                                    "Hilfe zu den Filtergeneratoren 49", "Schließen"}));
}

TEST_F(ShellTest, HelpWindowExistsOnceAndCloses)
{
    shell->openHelp(HelpKind::Generators);
    // A second request for the same help must reuse the open window, as the single entry in
    // openNames() shows.
    shell->openHelp(HelpKind::Generators);
    EXPECT_EQ(openNames(), QStringList{"frmmrf6a949Sa"});
    EXPECT_EQ(shell->findWindow("frmmrf6a949Sa")->windowTitle(), "Hilfe");
    qobject_cast<HelpWindow *>(shell->findWindow("frmmrf6a949Sa"))->closeHelpWindow();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    // Closing the last open window ends the program exactly once.
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, ForewordMenuLeavesTheMenuOpenAndTheForewordClosed)
{
    choose(11);
    auto *foreword = qobject_cast<ForewordWindow *>(shell->findWindow("Form1"));
    ASSERT_NE(foreword, nullptr);
    EXPECT_EQ(foreword->windowTitle(), "Vorwort");
    foreword->menuButton()->click();
    settle();
    // The foreword's menu button closes the foreword and leaves only the menu.
    ASSERT_EQ(openNames(), QStringList{"frmmenü"});
    // The menu has no parent, so it does not depend on the foreword that was just closed.
    EXPECT_EQ(menu()->parentWidget(), nullptr);
    EXPECT_EQ(ended, 0);
}

} // namespace
