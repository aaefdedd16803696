/*
 * Checks the shell's main menu. Each visible entry opens its window at most once and closes the
 * menu, and the entries keep their captions, places and colours. Hidden entries do nothing, and
 * the menu, its owner and the maintenance window close together in set ways. menuCases pairs each
 * menu index with the form name the shell finds the window by and a name for printing, and the
 * parameterised tests draw their cases from it.
 */
#include "CaseNames.h"
#include "QtPrinters.h"
#include "ShellFixture.h"
#include "app/WelcomeWindow.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/core/MaintenanceState.h"
#include "store/GridModel.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

// ---- main menu -------------------------------------------------------------

struct MenuCase {
    int index;
    QString form;
    const char *name; // the window's identity
};

// gtest finds this overload by argument-dependent lookup in the same namespace, so a failing case
// shows the window's name instead of raw bytes.
void PrintTo(const MenuCase &c, std::ostream *os) { *os << c.name; }

// Analysis entries take their form and printed name from the WindowId, so the table follows formOf
// and windowName instead of repeating their strings.
MenuCase analysisEntry(int index, WindowId id) { return {index, formOf(id), windowName(id)}; }

// clang-format off
const MenuCase menuCases[] = {
    analysisEntry(7, WindowId::Saturday6), analysisEntry(5, WindowId::Saturday12),
    analysisEntry(4, WindowId::Saturday20), analysisEntry(19, WindowId::SaturdayFilter),
    analysisEntry(18, WindowId::SaturdayAuto),
    analysisEntry(0, WindowId::Year6), analysisEntry(1, WindowId::Year12), analysisEntry(2, WindowId::Year20),
    analysisEntry(20, WindowId::YearFilter),
    analysisEntry(8, WindowId::Wednesday6), analysisEntry(9, WindowId::Wednesday12),
    analysisEntry(10, WindowId::Wednesday20), analysisEntry(21, WindowId::WednesdayFilter),
    analysisEntry(14, WindowId::WednesdayAuto),
    {12, "frmdatpf", "Maintenance"}, {11, "Form1", "Foreword"},
};
// clang-format on

// The entry of the menu at the index.
MenuCase menuEntry(int index)
{
    // The result is dereferenced without a check, so index must be one of the indices listed in
    // menuCases.
    return *std::find_if(std::begin(menuCases), std::end(menuCases),
                         [index](const MenuCase &c) { return c.index == index; });
}

// Joins the shell fixture with a MenuCase parameter, so each row of the table runs as its own test
// on a fresh shell.
class MenuEntryTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEntryTest, OpensItsWindowOnceAndClosesTheMenu)
{
    const MenuCase c = GetParam();
    choose(c.index);
    EXPECT_EQ(openNames(), QStringList{c.form});
    QWidget *first = shell->findWindow(c.form);
    ASSERT_NE(first, nullptr);
    // Every window opened from the menu is a top-level window, not a child of the menu.
    EXPECT_EQ(first->parentWidget(), nullptr);

    // Choosing the same entry again must not open a second window. The count stays at 1, the same
    // pointer is found and the menu is gone again.
    choose(c.index);
    EXPECT_EQ(countOpen(c.form), 1);
    EXPECT_EQ(shell->findWindow(c.form), first);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, MenuEntryTest, ::testing::ValuesIn(menuCases), test::printedName);

TEST_F(ShellTest, MenuHoldsTheEntriesWithTheirExactTextsAndPlaces)
{
    shell->showMainMenu(nullptr);
    MainMenu *m = menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Menü");
    // Tops are given in twips and converted with twipsToPx against the menu itself, so the
    // comparison is made in the menu's own pixels.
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
    // Only the listed indices are checked here. Others in menuCases, such as 1, 8 or 20, are
    // covered only by the opening tests.
    for (const auto &e : expected) {
        TextButton *b = m->entry(e.index);
        EXPECT_EQ(b->text(), QString::fromUtf8(e.text)) << e.index;
        EXPECT_EQ(b->y(), twipsToPx(e.top, m)) << e.index;
        EXPECT_FALSE(b->isHidden()) << e.index;
        EXPECT_EQ(b->background(), bgrColor(TextButton::restBack));
    }
    // Indices 3, 15, 16 and 17 exist as entries but are hidden.
    for (int hidden : {3, 15, 16, 17})
        EXPECT_TRUE(m->entry(hidden)->isHidden()) << hidden;
}

TEST_F(ShellTest, HiddenEntriesDoNothing)
{
    shell->showMainMenu(nullptr);
    // dispatchMenuEntry is called directly because a hidden button cannot be clicked. Afterwards
    // nothing but the menu may be open.
    for (int hidden : {3, 15, 16, 17})
        menu()->dispatchMenuEntry(hidden);
    settle();
    EXPECT_EQ(openNames(), QStringList{"frmmenü"});
}

TEST_F(ShellTest, WelcomeMenuThenCloseMenuEndsTheProgram)
{
    shell->start();
    // Entry 0 of the welcome window brings up the menu. Entry 6 of the menu, with no other window
    // left, ends the program.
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
    // QPointer turns null once the menu is destroyed, which EXPECT_FALSE(first) relies on; a raw
    // pointer would be left dangling.
    QPointer<MainMenu> first = menu();
    clickOn(first->entry(6));
    settle();
    EXPECT_FALSE(first);
    shell->showMainMenu(nullptr);
    ASSERT_NE(menu(), nullptr);
    // The reopened menu's entry shows restBack again rather than the look it had when it was
    // clicked.
    EXPECT_EQ(menu()->entry(6)->background(), bgrColor(TextButton::restBack));
}

TEST_F(ShellTest, ClosingTheMenusOwnerTakesTheMenuAlongAndEnds)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    // The menu gets the analysis window as its owner. Closing that window takes the menu along,
    // and with nothing left open the program ends.
    shell->showMainMenu(sam);
    sam->close();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_EQ(ended, 1);
}

class MaintenanceClosedByTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MaintenanceClosedByTest, ChoosingAnAnalysisWindowOrTheForewordClosesMaintenance)
{
    choose(12);
    QPointer<QWidget> maintenance = shell->findWindow("frmdatpf");
    ASSERT_TRUE(maintenance);
    // Choosing maintenance while it is open keeps the very same window.
    choose(12); // chosen again: kept
    EXPECT_EQ(shell->findWindow("frmdatpf"), maintenance.data());
    choose(GetParam().index);
    EXPECT_EQ(shell->findWindow("frmdatpf"), nullptr);
    // The QPointer is null, so the maintenance window was destroyed and not merely hidden. Only
    // the newly chosen window is left.
    EXPECT_FALSE(maintenance);
    EXPECT_EQ(openNames().size(), 1);
    EXPECT_EQ(ended, 0);
}

// One case of each kind: a Saturday generator, a Wednesday automatic window, a year filter window
// and the foreword.
INSTANTIATE_TEST_SUITE_P(Entries, MaintenanceClosedByTest,
                         ::testing::Values(menuEntry(7), menuEntry(14), menuEntry(20), menuEntry(11)),
                         test::printedName);

TEST_F(ShellTest, MaintenanceMenuButtonShowsTheMenuWithoutOwnerAndStaysOpen)
{
    choose(12);
    auto *maintenance = qobject_cast<MaintenanceWindow *>(shell->findWindow("frmdatpf"));
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->windowTitle(), "Datenbankpflege");
    // Every history grid in the maintenance state's load order starts with one row of 8 columns.
    for (const HistoryGrid *h : maintenance->state().loadOrder()) {
        EXPECT_EQ(h->model.rows(), 1);
        EXPECT_EQ(h->model.cols(), 8);
    }
    maintenance->menuButton()->click();
    settle();
    // A menu shown from maintenance has no owner, and maintenance stays open beside it.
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
    // Nothing is asked before the windows close, and exiting() is false again once the program has
    // ended.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shell->exiting());
}

} // namespace
