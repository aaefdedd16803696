#include "ShellFixture.h"
#include "app/WelcomeWindow.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/GridModel.h"

#include <QPointer>
#include <QPushButton>

using namespace zq;
using namespace zq::test;

namespace {

// ---- main menu -------------------------------------------------------------

struct MenuCase {
    int index;
    QString form;
};

// clang-format off
const MenuCase menuCases[] = {
    {7, formOf(WindowId::Saturday6)}, {5, formOf(WindowId::Saturday12)}, {4, formOf(WindowId::Saturday20)},
    {19, formOf(WindowId::SaturdayFilter)}, {18, formOf(WindowId::SaturdayAuto)},
    {0, formOf(WindowId::Year6)}, {1, formOf(WindowId::Year12)}, {2, formOf(WindowId::Year20)},
    {20, formOf(WindowId::YearFilter)},
    {8, formOf(WindowId::Wednesday6)}, {9, formOf(WindowId::Wednesday12)}, {10, formOf(WindowId::Wednesday20)},
    {21, formOf(WindowId::WednesdayFilter)}, {14, formOf(WindowId::WednesdayAuto)},
    {12, "frmdatpf"}, {11, "Form1"},
};
// clang-format on

class MenuEntryTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEntryTest, OpensItsWindowOnceAndClosesTheMenu)
{
    const MenuCase c = GetParam();
    choose(c.index);
    EXPECT_EQ(openNames(), QStringList{c.form});
    QWidget *first = shell->findWindow(c.form);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), nullptr);

    choose(c.index);
    EXPECT_EQ(countOpen(c.form), 1);
    EXPECT_EQ(shell->findWindow(c.form), first);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, MenuEntryTest, ::testing::ValuesIn(menuCases),
                         [](const auto &info) { return info.param.form.toStdString(); });

TEST_F(ShellTest, MenuHoldsTheEntriesWithTheirExactTextsAndPlaces)
{
    shell->showMainMenu(nullptr);
    MainMenu *m = menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Menü");
    const struct {
        int index;
        int top;
        const char *text;
    } expected[] = {
        {6, 480, "Menü schließen"}, {13, 840, "Beenden"}, {7, 1680, " Generator - 6 "},
        {5, 2040, "Generator -  12 "}, {4, 2400, "Generator -  20 "},
        {19, 2760, "Filtergenerator - 49"}, {18, 3120, "Faulpelzseite"},
        {0, 4440, " Generator - 6 "}, {14, 7920, "Faulpelzseite"}, {12, 8880, "Datenbankpflege"},
        {11, 9240, "Vorwort"},
    };
    for (const auto &e : expected) {
        TextButton *b = m->entry(e.index);
        EXPECT_EQ(b->text(), QString::fromUtf8(e.text)) << e.index;
        EXPECT_EQ(b->y(), twipsToPx(e.top, m)) << e.index;
        EXPECT_FALSE(b->isHidden()) << e.index;
        EXPECT_EQ(b->background(), bgrColor(TextButton::restBack));
    }
    for (int hidden : {3, 15, 16, 17})
        EXPECT_TRUE(m->entry(hidden)->isHidden()) << hidden;
}

TEST_F(ShellTest, HiddenEntriesDoNothing)
{
    shell->showMainMenu(nullptr);
    for (int hidden : {3, 15, 16, 17})
        menu()->dispatchMenuEntry(hidden);
    settle();
    EXPECT_EQ(openNames(), QStringList{"frmmenü"});
}

TEST_F(ShellTest, WelcomeMenuThenCloseMenuEndsTheProgram)
{
    shell->start();
    clickOn(qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"))->entry(0));
    settle();
    clickOn(menu()->entry(6));
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, MenuReloadsAfterItClosed)
{
    shell->showMainMenu(nullptr);
    QPointer<MainMenu> first = menu();
    clickOn(first->entry(6));
    settle();
    EXPECT_FALSE(first);
    shell->showMainMenu(nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->entry(6)->background(), bgrColor(TextButton::restBack));
}

TEST_F(ShellTest, ClosingTheMenusOwnerTakesTheMenuAlongAndEnds)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    shell->showMainMenu(sam);
    sam->close();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_EQ(ended, 1);
}

class MaintenanceClosedByTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(MaintenanceClosedByTest, ChoosingAnAnalysisWindowOrTheForewordClosesMaintenance)
{
    choose(12);
    QPointer<QWidget> maintenance = shell->findWindow("frmdatpf");
    ASSERT_TRUE(maintenance);
    choose(12); // chosen again: kept
    EXPECT_EQ(shell->findWindow("frmdatpf"), maintenance.data());
    choose(GetParam());
    EXPECT_EQ(shell->findWindow("frmdatpf"), nullptr);
    EXPECT_FALSE(maintenance);
    EXPECT_EQ(openNames().size(), 1);
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, MaintenanceClosedByTest, ::testing::Values(7, 14, 20, 11));

TEST_F(ShellTest, MaintenanceMenuButtonShowsTheMenuWithoutOwnerAndStaysOpen)
{
    choose(12);
    auto *maintenance = qobject_cast<MaintenanceWindow *>(shell->findWindow("frmdatpf"));
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->windowTitle(), "Datenbankpflege");
    for (const HistoryGrid *h : maintenance->state().loadOrder()) {
        EXPECT_EQ(h->model.rows(), 1);
        EXPECT_EQ(h->model.cols(), 8);
    }
    maintenance->menuButton()->click();
    settle();
    EXPECT_EQ(openNames(), (QStringList{"frmdatpf", "frmmenü"}));
    EXPECT_EQ(menu()->parentWidget(), nullptr);
}

TEST_F(ShellTest, MenuBeendenClosesEveryWindowWithoutAsking)
{
    choose(7);
    choose(12);
    shell->openHelp(HelpKind::Databases);
    shell->showMainMenu(nullptr);
    clickOn(menu()->entry(13));
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shell->exiting());
}

} // namespace
