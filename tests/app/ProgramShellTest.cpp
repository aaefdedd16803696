#include "ShellFixture.h"

using namespace zq;
using namespace zq::test;

namespace {

TEST_F(ShellTest, ForcedExitClosesAllWindowsAndEndsAtOnce)
{
    choose(7);
    choose(19);
    choose(12);
    shell->openHelp(HelpKind::Generators);
    shell->showMainMenu(shell->findWindow(formOf(WindowId::SaturdayFilter)));
    ASSERT_EQ(shell->openWindows().size(), 5u);
    shell->exitProgram(true);
    EXPECT_TRUE(shell->openWindows().empty());
    EXPECT_EQ(ended, 1); // without waiting for the event loop
    EXPECT_TRUE(shell->exiting());
    settle();
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, WindowsAreListedInTheOrderOfOpening)
{
    choose(12);
    choose(11);
    shell->openHelp(HelpKind::Filters);
    choose(0);
    EXPECT_EQ(openNames(), (QStringList{"Form1", "frmfrfrm", formOf(WindowId::Year6)}));
}

TEST_F(ShellTest, TwoAnalysisWindowsStayOpenSideBySide)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    ASSERT_NE(sam, nullptr);
    shell->showMainMenu(sam); // the window's "Menü"
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->parentWidget(), sam);
    clickOn(menu()->entry(8));
    settle();
    EXPECT_EQ(openNames(), (QStringList{formOf(WindowId::Saturday6), formOf(WindowId::Wednesday6)}));
}

} // namespace
