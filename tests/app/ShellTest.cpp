// The program shell: welcome window, main menu, help and foreword windows,
// program exit, text buttons, hover highlight, the Qt host and the folder
// chooser.

#include "UiSettle.h"
#include "WindowIds.h"
#include "ScriptedHost.h"

#include "app/HelpWindows.h"
#include "app/MainMenu.h"
#include "app/WelcomeWindow.h"
#include "maintenance/MaintenanceWindow.h"
#include "store/GridModel.h"
#include "ui/FolderChooser.h"
#include "ui/HoverHighlight.h"
#include "ui/QtHost.h"
#include "app/ProgramShell.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zq;

namespace {

// Runs queued calls and deferred deletes until nothing is left.
using zq::test::formOf;
using zq::test::settle;

// Delivers the event synchronously through sendEvent, so the widget's handler has run when this
// returns and no event loop is needed. `button` is the button that changed and `held` the buttons
// down after the event: a press passes LeftButton for both, a release passes NoButton as held.
void sendMouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Half the size as floating point, so a 101 by 30 widget gives (50.5, 15).
QPointF centre(const QWidget *w)
{
    return QPointF(w->width() / 2.0, w->height() / 2.0);
}

// Press then release at the centre, both sent directly. Queued calls and deferred deletes the
// click causes stay pending until the caller runs settle, which some tests use to look at a window
// before it is deleted.
void clickOn(QWidget *w)
{
    sendMouse(w, QEvent::MouseButtonPress, centre(w), Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, centre(w), Qt::LeftButton, Qt::NoButton);
}

// Gives each test a fresh ProgramShell over a new temporary folder and a scripted host; `ended`
// counts the shell's programEnded signals.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the folder can't be made the test stops here, and shell stays null.
        ASSERT_TRUE(dir.isValid());
        shell = std::make_unique<ProgramShell>(host, dir.path());
        // The lambda captures the fixture without a context object; this holds because TearDown
        // destroys the shell before the fixture goes.
        QObject::connect(shell.get(), &Shell::programEnded, [this] { ++ended; });
    }
    void TearDown() override
    {
        // Destroying the shell first and then settling runs the deletes and queued calls it leaves
        // behind, so nothing from one test reaches the next.
        shell.reset();
        settle();
    }

    // Keeps the order of openWindows, which is the order of opening; tests compare whole lists, so
    // any extra window fails them.
    QStringList openNames() const
    {
        QStringList out;
        for (QWidget *w : shell->openWindows())
            out << w->objectName();
        return out;
    }
    // Counts by name, so a second copy of the same window would show as 2.
    int countOpen(const QString &name) const
    {
        return int(openNames().count(name));
    }
    // Null when no menu is open, which tests use to check that the menu closed.
    MainMenu *menu() const
    {
        return qobject_cast<MainMenu *>(shell->findWindow(QStringLiteral("frmmenü")));
    }
    // Shows the menu without owner and clicks one of its entries.
    void choose(int index)
    {
        shell->showMainMenu(nullptr);
        MainMenu *m = menu();
        // An ASSERT in this helper returns only from choose, not from the calling test.
        ASSERT_NE(m, nullptr);
        clickOn(m->entry(index));
        // The window opening and the menu closing may be deferred, so they are settled before the
        // caller checks anything.
        settle();
    }

    // host and dir are declared before shell, so they are built before it and destroyed after it.
    test::ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
    int ended = 0;
};

// ---- welcome window --------------------------------------------------------

TEST_F(ShellTest, StartShowsOnlyTheWelcomeWindowWithItsPulseRunning)
{
    shell->start();
    // The whole list is compared, so the welcome window must be the only window.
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
    // One step from the starting phase gives red 246, matching reds[0] in the pulse test.
    welcome->cycleWelcomeColour();
    EXPECT_EQ(welcome->dotColour(), QColor(246, 0, 255));
}

TEST_F(ShellTest, WelcomeMenuLeavesExactlyTheMenuWithoutOwner)
{
    shell->start();
    // QPointer turns null when the window is deleted, so the test can watch the deferred delete
    // without a dangling pointer.
    QPointer<WelcomeWindow> welcome = qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"));
    ASSERT_TRUE(welcome);
    clickOn(welcome->entry(0));
    ASSERT_TRUE(welcome); // deleted only later
    // The pulse stops at the click, before the window is deleted.
    EXPECT_FALSE(welcome->pulseRunning());
    settle();
    EXPECT_FALSE(welcome);
    ASSERT_EQ(openNames(), QStringList{"frmmenü"});
    EXPECT_EQ(menu()->parentWidget(), nullptr);
    // The program goes on because the menu replaced the welcome window.
    EXPECT_EQ(ended, 0);
}

TEST_F(ShellTest, WelcomeBeendenClosesEverythingWithoutAskingAndEnds)
{
    shell->start();
    // A second window open shows that Beenden closes more than the welcome window.
    shell->openHelp(HelpKind::Generators);
    auto *welcome = qobject_cast<WelcomeWindow *>(shell->findWindow("frmer"));
    clickOn(welcome->entry(1));
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    // No question was recorded, so nothing asked for confirmation.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, ClosingTheWelcomeWindowClosesEveryWindow)
{
    shell->start();
    shell->openHelp(HelpKind::Filters);
    // Closing the welcome window also takes the help window, leaving none, so the program ends.
    shell->findWindow("frmer")->close();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_EQ(ended, 1);
}

TEST(PulseTest, ColourSequenceStartsAt246RepeatsAfter52TicksAndStaysInRange)
{
    std::vector<int> reds;
    int phase = 0;
    // 156 ticks, three periods of 52.
    for (int i = 0; i < 52 * 3; ++i) {
        phase = advancePulsePhase(phase);
        reds.push_back(pulseRed(phase));
    }
    // The annotated phases show each tick adds 10 to the phase and that 510 wraps to 0, so one
    // cycle is phases 10 to 510 plus phase 0. Red falls from 246 to 6 at phase 250, then rises
    // from 4 at 260 to 254 at 510, and phase 0 gives 255.
    EXPECT_EQ(reds[0], 246);
    EXPECT_EQ(reds[1], 236);
    EXPECT_EQ(reds[24], 6);   // phase 250
    EXPECT_EQ(reds[25], 4);   // phase 260
    EXPECT_EQ(reds[50], 254); // phase 510
    EXPECT_EQ(reds[51], 255); // phase 0
    for (std::size_t i = 0; i < reds.size(); ++i) {
        EXPECT_LE(reds[i], 255);
        EXPECT_GE(reds[i], 0);
        // Starts comparing at 52 so that i - 52, an unsigned index, never wraps.
        if (i >= 52) {
            EXPECT_EQ(reds[i], reds[i - 52]) << i;
        }
    }
    // 52 is the least period.
    std::set<int> distinct(reds.begin(), reds.begin() + 52);
    // 52 different values in the first 52 ticks means no shorter period exists.
    EXPECT_EQ(distinct.size(), 52u);
}

// ---- text button -----------------------------------------------------------

class TextButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parent is never shown; it only owns the button and deletes it with the fixture.
        parent.resize(400, 200);
        button = new TextButton(QStringLiteral("Menü"), 300, 300, 1455, &parent);
        QObject::connect(button, &TextButton::clicked, [this] { ++clicks; });
        // d is the press offset converted from twips to pixels for this button.
        d = twipsToPx(TextButton::pressTwips, button);
        // With an offset under one pixel the pressed and rest positions would match and the press
        // checks would prove nothing.
        ASSERT_GE(d, 1);
    }
    // The rest position moved d pixels right and d pixels down.
    QPoint pressedPos() const { return button->restPos() + QPoint(d, d); }
    // 20 pixels past the bottom right corner, surely off the button.
    QPointF outside() const { return QPointF(button->width() + 20, button->height() + 20); }

    QWidget parent;
    TextButton *button = nullptr;
    int clicks = 0;
    int d = 0;
};

TEST_F(TextButtonTest, RestsInItsColoursAndNeverTakesTheFocus)
{
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::black));
    EXPECT_EQ(button->height(), twipsToPx(255, button));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->accessibleName(), "Menü");
    // The key goes straight to the button; the text stays and no click is counted.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(button, &key);
    EXPECT_EQ(button->text(), "Menü");
    EXPECT_EQ(clicks, 0);
}

TEST_F(TextButtonTest, PressAndReleaseOverItClicksAndShowsLightGreyUntilTheNextMove)
{
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    // Hovering without a button held shows hoverBack with white text.
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::white));

    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos());
    EXPECT_TRUE(button->isPressedDown());
    // Moving while held over the button keeps the single offset; it does not add d again.
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos()); // no second press offset

    sendMouse(button, QEvent::MouseButtonRelease, centre(button), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(button->pos(), button->restPos());
    // After the release the button shows releasedBack with black text until the mouse moves again.
    EXPECT_EQ(button->background(), bgrColor(TextButton::releasedBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::black));
    EXPECT_EQ(clicks, 1);

    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
}

TEST_F(TextButtonTest, EdgesCountAsOnTheButton)
{
    // Point (width, height) lies outside rect() in Qt terms, yet the button counts it as on; one
    // pixel further right is off.
    const QPointF corner(button->width(), button->height());
    sendMouse(button, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
    sendMouse(button, QEvent::MouseMove, corner + QPointF(1, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
}

TEST_F(TextButtonTest, DraggingOffSpringsBackAndReleasingElsewhereDispatchesNothing)
{
    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    // Dragging off with the button held drops the offset and the hover colours.
    sendMouse(button, QEvent::MouseMove, outside(), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), button->restPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::black));

    // Back over it with the button still held: pressed again.
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));

    sendMouse(button, QEvent::MouseMove, outside(), Qt::NoButton, Qt::LeftButton);
    // The release happens off the button, so no click is counted even though the press was on it.
    sendMouse(button, QEvent::MouseButtonRelease, outside(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(button->pos(), button->restPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TextButtonTest, LeavingWithoutAButtonHeldRestoresTheRestColours)
{
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    // A Leave event with no button held returns the rest colours and position.
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(button->pos(), button->restPos());
}

// ---- main menu -------------------------------------------------------------

struct MenuCase {
    // The menu entry to click and the object name of the window it should open.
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
    // The first choice opens the window without owner and closes the menu.
    choose(c.index);
    EXPECT_EQ(openNames(), QStringList{c.form});
    QWidget *first = shell->findWindow(c.form);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), nullptr);

    // choose shows the menu again; a second choice of the same entry keeps the same window and
    // opens no second copy.
    choose(c.index);
    EXPECT_EQ(countOpen(c.form), 1);
    EXPECT_EQ(shell->findWindow(c.form), first);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(ended, 0);
}

// Each test is named after the form it opens.
INSTANTIATE_TEST_SUITE_P(AllEntries, MenuEntryTest, ::testing::ValuesIn(menuCases),
                         [](const auto &info) { return info.param.form.toStdString(); });

TEST_F(ShellTest, MenuHoldsTheEntriesWithTheirExactTextsAndPlaces)
{
    shell->showMainMenu(nullptr);
    MainMenu *m = menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Menü");
    // Tops are in twips and converted against the menu. Entries 0 and 7 share one text at
    // different heights.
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
    // Entries 3, 15, 16 and 17 exist but stay hidden.
    for (int hidden : {3, 15, 16, 17})
        EXPECT_TRUE(m->entry(hidden)->isHidden()) << hidden;
}

TEST_F(ShellTest, HiddenEntriesDoNothing)
{
    shell->showMainMenu(nullptr);
    // Hidden buttons can't be clicked, so the entries are dispatched directly; afterwards only the
    // menu is open, so they neither open a window nor close the menu.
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
    // Entry 6 closes the menu; as the last window its close ends the program.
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
    // The closed menu is deleted, not just hidden.
    EXPECT_FALSE(first);
    shell->showMainMenu(nullptr);
    ASSERT_NE(menu(), nullptr);
    // The new menu starts in rest colours, not with the colour the click left on the old one.
    EXPECT_EQ(menu()->entry(6)->background(), bgrColor(TextButton::restBack));
}

TEST_F(ShellTest, TwoAnalysisWindowsStayOpenSideBySide)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    ASSERT_NE(sam, nullptr);
    // A menu shown from a window gets that window as owner.
    shell->showMainMenu(sam); // the window's "Menü"
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->parentWidget(), sam);
    clickOn(menu()->entry(8));
    settle();
    // Entry 8 opens its window beside the first; the menu closes, as only the two windows remain.
    EXPECT_EQ(openNames(), (QStringList{formOf(WindowId::Saturday6), formOf(WindowId::Wednesday6)}));
}

TEST_F(ShellTest, ClosingTheMenusOwnerTakesTheMenuAlongAndEnds)
{
    choose(7);
    QWidget *sam = shell->findWindow(formOf(WindowId::Saturday6));
    shell->showMainMenu(sam);
    // Closing the owner closes the owned menu too, so no window is left and the program ends.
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
    // Choosing maintenance while it is open keeps the same window.
    choose(12); // chosen again: kept
    EXPECT_EQ(shell->findWindow("frmdatpf"), maintenance.data());
    choose(GetParam());
    EXPECT_EQ(shell->findWindow("frmdatpf"), nullptr);
    EXPECT_FALSE(maintenance);
    // Only the newly chosen window remains: maintenance and the menu are both gone.
    EXPECT_EQ(openNames().size(), 1);
    EXPECT_EQ(ended, 0);
}

// Entries 7, 14, 20 and 11 open, by the menu cases, the Saturday 6, Wednesday auto, year filter
// and foreword windows.
INSTANTIATE_TEST_SUITE_P(Entries, MaintenanceClosedByTest, ::testing::Values(7, 14, 20, 11));

TEST_F(ShellTest, MaintenanceMenuButtonShowsTheMenuWithoutOwnerAndStaysOpen)
{
    choose(12);
    auto *maintenance = qobject_cast<MaintenanceWindow *>(shell->findWindow("frmdatpf"));
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->windowTitle(), "Datenbankpflege");
    // Over the fresh temporary folder every grid holds one row of eight columns.
    for (int i = 0; i < MaintenanceWindow::gridCount; ++i) {
        EXPECT_EQ(maintenance->grid(i).rows(), 1);
        EXPECT_EQ(maintenance->grid(i).cols(), 8);
    }
    maintenance->menuButton()->click();
    settle();
    // The menu button opens the menu beside maintenance, listed after it, and maintenance stays
    // open.
    EXPECT_EQ(openNames(), (QStringList{"frmdatpf", "frmmenü"}));
    EXPECT_EQ(menu()->parentWidget(), nullptr);
}

TEST_F(ShellTest, MenuBeendenClosesEveryWindowWithoutAsking)
{
    choose(7);
    choose(12);
    shell->openHelp(HelpKind::Databases);
    shell->showMainMenu(nullptr);
    // Entry 13 is Beenden.
    clickOn(menu()->entry(13));
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ended, 1);
    // This path ends the program without setting exiting, unlike the forced exit below.
    EXPECT_FALSE(shell->exiting());
}

TEST_F(ShellTest, ForcedExitClosesAllWindowsAndEndsAtOnce)
{
    choose(7);
    choose(19);
    choose(12);
    shell->openHelp(HelpKind::Generators);
    shell->showMainMenu(shell->findWindow(formOf(WindowId::SaturdayFilter)));
    // The Saturday 6 window, the filter window, maintenance, help and the menu owned by the filter
    // window.
    ASSERT_EQ(shell->openWindows().size(), 5u);
    // The forced exit closes the windows and signals the end synchronously.
    shell->exitProgram(true);
    EXPECT_TRUE(shell->openWindows().empty());
    EXPECT_EQ(ended, 1); // without waiting for the event loop
    EXPECT_TRUE(shell->exiting());
    settle();
    // Settling afterwards adds no second end signal.
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, WindowsAreListedInTheOrderOfOpening)
{
    choose(12);
    // Choosing the foreword closes maintenance, so maintenance is missing from the list below.
    choose(11);
    shell->openHelp(HelpKind::Filters);
    choose(0);
    EXPECT_EQ(openNames(), (QStringList{"Form1", "frmfrfrm", formOf(WindowId::Year6)}));
}

// ---- help and foreword -----------------------------------------------------

TEST_F(ShellTest, HelpWindowsSwitchToOneAnother)
{
    shell->openHelp(HelpKind::Filters);
    auto *filters = qobject_cast<HelpWindow *>(shell->findWindow("frmfrfrm"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->windowTitle(), "Filterhilfe");
    // The help window uses its own background colour, set through bgrColor.
    EXPECT_EQ(filters->palette().color(QPalette::Window), bgrColor(0x80C0FF));

    QPushButton *toDatabases = nullptr;
    // Finds the button by its text; if several matched, the last one would win.
    for (QPushButton *b : filters->findChildren<QPushButton *>())
        if (b->text() == "Hilfe zu den Datenbanken")
            toDatabases = b;
    ASSERT_NE(toDatabases, nullptr);
    EXPECT_EQ(toDatabases->palette().color(QPalette::Button), bgrColor(0x00FFFF));
    toDatabases->click();
    settle();
    // The switch closes the filter help, leaving the database help as the only window.
    ASSERT_EQ(openNames(), QStringList{"frmfmfrn"});

    QStringList offered;
    for (QPushButton *b : shell->findWindow("frmfmfrn")->findChildren<QPushButton *>())
        offered << b->text();
    // Sorting makes the comparison independent of the order findChildren returns; the button set
    // offers the other two helps and a close button, but not the window itself.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Hilfe zu Generatoren -  6, - 12, - 20",
                                    "Hilfe zu den Filtergeneratoren 49", "Schließen"}));
}

TEST_F(ShellTest, HelpWindowExistsOnceAndCloses)
{
    shell->openHelp(HelpKind::Generators);
    // A second request finds the open window, so only one exists.
    shell->openHelp(HelpKind::Generators);
    EXPECT_EQ(openNames(), QStringList{"frmmrf6a949Sa"});
    EXPECT_EQ(shell->findWindow("frmmrf6a949Sa")->windowTitle(), "Hilfe");
    qobject_cast<HelpWindow *>(shell->findWindow("frmmrf6a949Sa"))->closeHelpWindow();
    settle();
    EXPECT_TRUE(openNames().isEmpty());
    // The help window was the only window, so its close ends the program.
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, ForewordMenuLeavesTheMenuOpenAndTheForewordClosed)
{
    choose(11);
    auto *foreword = qobject_cast<ForewordWindow *>(shell->findWindow("Form1"));
    ASSERT_NE(foreword, nullptr);
    EXPECT_EQ(foreword->windowTitle(), "Vorwort");
    // The foreword's menu button closes the foreword and shows the menu without owner; the program
    // goes on because the menu is open.
    foreword->menuButton()->click();
    settle();
    ASSERT_EQ(openNames(), QStringList{"frmmenü"});
    EXPECT_EQ(menu()->parentWidget(), nullptr);
    EXPECT_EQ(ended, 0);
}

// ---- hover highlight -------------------------------------------------------

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        button = new QPushButton(QStringLiteral("Menü"), &window);
        button->setGeometry(10, 10, 100, 30);
        // The face starts as 0x00FFFF, so a test can tell this colour apart from both the hover
        // colour and the system face.
        setButtonFace(button, 0x00FFFF);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
    void enter()
    {
        // Local point (5, 5); the window point is (15, 15) because the button sits at (10, 10) in
        // its window.
        QEnterEvent e(QPointF(5, 5), QPointF(15, 15), button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(button, &e);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
    // The Button palette role is the colour the highlight changes.
    QColor face() const { return button->palette().color(QPalette::Button); }

    QWidget window;
    QPushButton *button = nullptr;
    int clicks = 0;
};

TEST_F(HoverTest, YellowOnFaceHighlightsAndLeavesTheSystemFace)
{
    auto *h = ButtonHoverHighlight::install(button, HoverStyle::YellowOnFace);
    enter();
    EXPECT_TRUE(h->isHighlighted());
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(face(), bgrColor(ButtonHoverHighlight::hoverBack));
    leave();
    EXPECT_FALSE(button->font().bold());
    // Leaving restores the application palette's face for the button, not the 0x00FFFF set in
    // SetUp.
    EXPECT_EQ(face(), QApplication::palette(button).color(QPalette::Button));
}

TEST_F(HoverTest, BoldStyleKeepsTheColour)
{
    ButtonHoverHighlight::install(button, HoverStyle::Bold);
    enter();
    EXPECT_TRUE(button->font().bold());
    // The bold style changes only the font, never the face.
    EXPECT_EQ(face(), bgrColor(0x00FFFF));
    leave();
    EXPECT_FALSE(button->font().bold());
    EXPECT_EQ(face(), bgrColor(0x00FFFF));
}

TEST_F(HoverTest, DisabledButtonNeverHighlights)
{
    auto *h = ButtonHoverHighlight::install(button, HoverStyle::YellowOnFace);
    button->setEnabled(false);
    enter();
    // Neither the enter event nor a move highlights a disabled button.
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(h->isHighlighted());
    EXPECT_FALSE(button->font().bold());
    EXPECT_EQ(face(), bgrColor(0x00FFFF));
}

TEST_F(HoverTest, MovingOffWithTheButtonHeldUnhighlightsAndAClickStillWorks)
{
    auto *h = ButtonHoverHighlight::install(button, HoverStyle::YellowOnFace);
    enter();
    clickOn(button);
    // The first click, made while highlighted, is counted.
    EXPECT_EQ(clicks, 1);
    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseMove, QPointF(button->width() + 1, 5), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_FALSE(h->isHighlighted());
    // At x = width the button counts as hovered again, so the edge is inclusive.
    sendMouse(button, QEvent::MouseMove, QPointF(button->width(), 5), Qt::NoButton,
              Qt::LeftButton); // the right edge counts as on the button
    EXPECT_TRUE(h->isHighlighted());
    sendMouse(button, QEvent::MouseButtonRelease, QPointF(button->width() + 50, 5), Qt::LeftButton,
              Qt::NoButton);
    // The release 50 pixels off gives no second click.
    EXPECT_EQ(clicks, 1);
}

// ---- Qt host ---------------------------------------------------------------

TEST(QtHostTest, HourglassIsBalanced)
{
    QtHost host;
    // Requires that no earlier code left an override cursor.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    host.setHourglass(true);
    host.setHourglass(true);
    // Two true calls set one wait cursor, and a single false below removes it completely.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A false with no cursor set leaves none.
    host.setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtHostTest, RandomNumbersLieInTheUnitInterval)
{
    QtHost host;
    host.randomize();
    double lo = 1, hi = 0;
    // For evenly spread draws, missing the lowest 1% in 20000 draws has probability 0.99^20000,
    // about e^-201, so the range checks below fail only if the values are bunched.
    for (int i = 0; i < 20000; ++i) {
        const double r = host.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // Both ends of the unit interval are reached within one hundredth.
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

TEST(QtHostTest, YieldReportsTheForcedExit)
{
    QTemporaryDir dir;
    QtHost host;
    ProgramShell shell(host, dir.path());
    // Before any exit, yielding reports that work may go on.
    EXPECT_TRUE(host.yieldEvents());
    EXPECT_FALSE(host.exiting());
    // The shell built over this host passes the forced exit on to it, after which yielding reports
    // false.
    shell.exitProgram(true);
    EXPECT_TRUE(host.exiting());
    EXPECT_FALSE(host.yieldEvents());
}

TEST(QtHostTest, QuestionIsTrueOnlyForOk)
{
    QtHost host;
    for (bool ok : {true, false}) {
        QString title, okText, cancelText;
        // A zero timer queued before the box opens runs inside the box's own event loop, where the
        // box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            okText = box->button(QMessageBox::Ok)->text();
            cancelText = box->button(QMessageBox::Cancel)->text();
            box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        // Each loop pass checks one answer: OK gives true, Abbrechen gives false.
        EXPECT_EQ(host.question("Wollen Sie das Programm wirklich beenden ?",
                                "Wenn ja , dann bestätigen Sie bitte mit OK"),
                  ok);
        EXPECT_EQ(title, "Wollen Sie das Programm wirklich beenden ?");
        EXPECT_EQ(okText, "OK");
        EXPECT_EQ(cancelText, "Abbrechen");
    }
}

TEST(QtHostTest, MessageWithoutTitleShowsTheProgramName)
{
    QtHost host;
    QString title;
    // Starts as Warning, so the check below fails if the box was never found.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    host.message("Sie haben keinen Datensatz ausgewählt");
    // A message given without a title shows the program name and no icon.
    EXPECT_EQ(title, "Zahlenquirl");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

// ---- folder chooser --------------------------------------------------------

TEST(FolderChooserTest, CancelGivesEmptyAndAcceptGivesThePath)
{
    QTemporaryDir dir;
    const QString prompt = "Wählen Sie den Ordner, in welchem Sie die Datei speichern möchten";
    for (bool accept : {false, true}) {
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            // Runs inside the dialog's modal loop, as in the host tests above.
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            shownTitle = dlg->windowTitle();
            if (accept) {
                dlg->setDirectory(dir.path());
                // Chooses the temporary folder itself as the answer.
                dlg->selectFile(dir.path());
                // Called through the QDialog base, where accept is public.
                static_cast<QDialog *>(dlg)->accept();
            } else {
                dlg->reject();
            }
        });
        const QString result = ChooseFolder(prompt);
        EXPECT_EQ(shownTitle, prompt);
        if (accept)
            EXPECT_EQ(QDir(result).canonicalPath(), QDir(dir.path()).canonicalPath());
        else
            EXPECT_TRUE(result.isEmpty());
    }
}

} // namespace
