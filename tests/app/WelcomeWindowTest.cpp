/*
 * Checks the welcome window through the shared shell fixture. Start shows it alone with its pulse
 * running. Its two entries either hand over to a main menu without owner or close everything and
 * end the program, and closing it closes every other window. A separate test steps the pulse
 * colour functions through three full cycles to pin their values, their range and their 52-tick
 * period.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"
#include "app/WelcomeWindow.h"

#include <QPointer>

using namespace zq;
using namespace zq::test;

namespace {

// ---- welcome window --------------------------------------------------------

TEST_F(ShellTest, StartShowsOnlyTheWelcomeWindowWithItsPulseRunning)
{
    shell->start();
    ASSERT_EQ(openNames(), QStringList{"frmer"});
    auto *welcome = qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"));
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->windowTitle(), "Zahlenquirl");
    EXPECT_TRUE(welcome->pulseRunning());
    EXPECT_EQ(welcome->entry(0)->text(), "Menü");
    EXPECT_EQ(welcome->entry(1)->text(), "Beenden");
    // The elliptic region: the corners take no clicks, the centre does.
    EXPECT_FALSE(welcome->mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(welcome->mask().contains(welcome->rect().center()));
    // One step from the starting phase gives red 246, the same first value the pulse test below
    // expects, with green 0 and blue 255.
    welcome->cycleWelcomeColour();
    EXPECT_EQ(welcome->dotColour(), QColor(246, 0, 255));
}

TEST_F(ShellTest, WelcomeMenuLeavesExactlyTheMenuWithoutOwner)
{
    shell->start();
    QPointer<WelcomeWindow> welcome = qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"));
    ASSERT_TRUE(welcome);
    // The click stops the pulse at once, but the window itself goes only when settle runs its
    // deferred delete, which the QPointer then shows as null.
    clickOn(welcome->entry(0));
    ASSERT_TRUE(welcome); // deleted only later
    EXPECT_FALSE(welcome->pulseRunning());
    settle();
    EXPECT_FALSE(welcome);
    ASSERT_EQ(openNames(), QStringList{"frmmenü"});
    EXPECT_EQ(menu()->parentWidget(), nullptr);
    EXPECT_EQ(ended, 0);
}

TEST_F(ShellTest, WelcomeBeendenClosesEverythingWithoutAskingAndEnds)
{
    shell->start();
    shell->openHelp(HelpKind::Generators);
    auto *welcome = qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"));
    clickOn(welcome->entry(1));
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    // No question was recorded, so Beenden ends without asking for confirmation.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, ClosingTheWelcomeWindowClosesEveryWindow)
{
    shell->start();
    shell->openHelp(HelpKind::Filters);
    shell->findWindow("frmer")->close();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_EQ(ended, 1);
}

TEST(PulseTest, ColourSequenceStartsAt246RepeatsAfter52TicksAndStaysInRange)
{
    std::vector<int> reds;
    int phase = 0;
    // Three periods of 52 ticks, so every value after the first period can be compared with the
    // one 52 ticks before.
    for (int i = 0; i < 52 * 3; ++i) {
        phase = advancePulsePhase(phase);
        reds.push_back(pulseRed(phase));
    }
    EXPECT_EQ(reds[0], 246);
    EXPECT_EQ(reds[1], 236);
    EXPECT_EQ(reds[24], 6);   // phase 250
    EXPECT_EQ(reds[25], 4);   // phase 260
    EXPECT_EQ(reds[50], 254); // phase 510
    EXPECT_EQ(reds[51], 255); // phase 0
    for (std::size_t i = 0; i < reds.size(); ++i) {
        EXPECT_LE(reds[i], 255);
        EXPECT_GE(reds[i], 0);
        if (i >= 52) {
            EXPECT_EQ(reds[i], reds[i - 52]) << i;
        }
    }
    // 52 is the least period.
    std::set<int> distinct(reds.begin(), reds.begin() + 52);
    // 52 distinct values in the first 52 ticks means nothing repeats within a cycle, so no shorter
    // period exists.
    EXPECT_EQ(distinct.size(), 52u);
}

} // namespace
