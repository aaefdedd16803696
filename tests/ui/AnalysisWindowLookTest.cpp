// How the analysis windows show themselves, their captions and tooltips, and
// how they take the mouse wheel, window by window.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"
#include "WidgetLookup.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowProfile.h"
#include "ui/AnalysisWindowView.h"
#include "ui/GridView.h"
#include "ui/PictureButton.h"
#include "ui/Twips.h"
#include "ui/WheelHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zq;

namespace {

using zq::test::settle;

// One wheel notch is 120 in Qt's angle delta, and a negative vertical delta is the wheel turned
// towards the user. The test expects each such notch to raise a reached grid's top row by one: 5
// becomes 7 after two.
constexpr int towardsUser = -120;
// One notch away from the user; the test expects it to lower a reached grid's top row by one, as
// from 7 to 6 below.
constexpr int awayFromUser = 120;

// Sends one synchronous wheel event at (4, 4) in the widget's own coordinates.
void wheel(QWidget *w, int delta)
{
    QWidget *target = w;
    // A scroll area gets its wheel input through its viewport, so the event goes there rather than
    // to the frame.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        target = area->viewport();
    const QPointF pos(4, 4);
    // The delta goes into angleDelta only, with no pixel delta, no scroll phase and no inverted
    // direction.
    QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &ev);
}

using zq::test::gridNamed;

// A local overload: every button lookup in this file finds PictureButton children only, so a plain
// QAbstractButton with the same caption or tooltip is never returned.
PictureButton *buttonWith(QWidget *view, const QString &textOrTooltip)
{
    return zq::test::buttonWith<PictureButton>(view, textOrTooltip);
}

// Parameterised by WindowId. SetUp starts the shell. TearDown unhooks the wheel before the base
// fixture destroys the shell and settles, and it does so even in tests that never hooked it.
class WindowLook : public test::ShellFolderTest, public ::testing::WithParamInterface<WindowId> {
protected:
    void SetUp() override { openShell(); }
    void TearDown() override
    {
        UnhookMouseWheel();
        ShellFolderTest::TearDown();
    }

    // Opens the parameter's window through its profile's menu index, then settles so that geometry
    // and pending events are in place before a test inspects widgets.
    AnalysisWindowView *open()
    {
        // qobject_cast yields nullptr both when no window comes back and when the window is of
        // another type.
        auto *view = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(profileOf(GetParam()).menuIndex));
        settle();
        return view;
    }
};

// The windows of 6, 12 or 20 numbers: frame column, "1-49" and go rows.
class NumberWindowLook : public WindowLook {};
// The automatic-run windows.
class AutoWindowLook : public WindowLook {};

// Which grids the wheel scrolls: those among the first places of the
// window's order of controls. The seconds list never changes by wheel.
TEST_P(WindowLook, TheWheelScrollsExactlyTheGridsItReaches)
{
    const WindowId id = GetParam();
    // For each window, whether the wheel moves each of the three grids, in the order of names
    // below. at() throws std::out_of_range for a window missing here, so every window in the
    // profile table needs a row.
    const std::map<WindowId, std::array<bool, 3>> reached = {
        {WindowId::Saturday6, {true, true, true}},     {WindowId::Saturday20, {true, true, true}},
        {WindowId::Wednesday20, {true, true, true}},   {WindowId::YearFilter, {true, true, true}},
        {WindowId::WednesdayFilter, {true, true, true}}, {WindowId::SaturdayAuto, {true, true, true}},
        {WindowId::WednesdayAuto, {true, true, true}}, {WindowId::Year6, {false, true, true}},
        {WindowId::Wednesday6, {false, true, true}},   {WindowId::Saturday12, {false, true, true}},
        {WindowId::Wednesday12, {false, true, true}},  {WindowId::Year20, {false, true, true}},
        {WindowId::Year12, {false, true, false}},      {WindowId::SaturdayFilter, {false, true, false}},
    };
    AnalysisWindowView *view = open();
    ASSERT_NE(view, nullptr);
    AnalysisWindow &w = view->model();
    // With 200 visible rows every grid has room, so top rows from 5 to 8 lie well inside its rows.
    for (GridModel *g : {&w.history, &w.board, &w.container}) {
        g->setRows(200);
        g->setVisible(true);
    }
    settle();
    // The hook is installed on the settled view; TearDown removes it.
    HookWindowWheel(view);

    // Index i pairs a grid's accessible name, as gridNamed matches it, with reached.at(id)[i].
    const char *names[3] = {"Ziehungen", "Anzeigetafel", "Sammelcontainer"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        GridView *grid = gridNamed(view, QString::fromUtf8(names[i]));
        ASSERT_NE(grid, nullptr);
        GridModel *m = grid->model();
        // Traced for a reached grid: it starts at 5, two notches towards the user give 7, and one
        // away gives 6. An unreached grid stays at 5 throughout.
        m->setTopRow(5);
        wheel(grid, towardsUser);
        wheel(grid, towardsUser);
        EXPECT_EQ(m->topRow(), reached.at(id)[size_t(i)] ? 7 : 5);
        wheel(grid, awayFromUser);
        EXPECT_EQ(m->topRow(), reached.at(id)[size_t(i)] ? 6 : 5);
        // Over the grid's own scroll bars the same: a grid out of reach does
        // not move at all.
        grid->flush();
        // The scroll bar must reach beyond row 7; otherwise the final step to 8 could fail for
        // lack of range rather than because of how the wheel is handled.
        ASSERT_GT(grid->verticalScrollBar()->maximum(), 7);
        // One notch on each scroll bar. A reached grid is expected to go from 6 to 8, one row per
        // notch even on the horizontal bar; an unreached grid stays at 5.
        wheel(grid->verticalScrollBar(), towardsUser);
        wheel(grid->horizontalScrollBar(), towardsUser);
        grid->flush();
        EXPECT_EQ(m->topRow(), reached.at(id)[size_t(i)] ? 8 : 5);
    }

    // The first QComboBox child is taken as the seconds list, and it is focused so the wheel is
    // tried on a focused combo.
    QComboBox *seconds = view->findChild<QComboBox *>();
    ASSERT_NE(seconds, nullptr);
    seconds->setFocus();
    // Three notches towards the user and one away. Afterwards both the combo and the model's
    // entry.seconds field must read 1 Sekunden.
    for (int delta : {towardsUser, towardsUser, awayFromUser, towardsUser})
        wheel(seconds, delta);
    EXPECT_EQ(seconds->currentText(), QStringLiteral("1 Sekunden"));
    EXPECT_EQ(w.entry.seconds.text(), QStringLiteral("1 Sekunden"));
}

// Converts a rectangle given in twips to pixels for w, passing left, top, width and height through
// twipsToPx one at a time.
QRect twips(const QWidget *w, int left, int top, int width, int height)
{
    return {twipsToPx(left, w), twipsToPx(top, w), twipsToPx(width, w), twipsToPx(height, w)};
}

// Returns the first label whose text equals the given text exactly, blanks included, or nullptr
// when none does.
QLabel *captionOf(QWidget *view, const QString &text)
{
    for (QLabel *l : view->findChildren<QLabel *>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// Every caption stands whole on its button, in a readable size; only the
// tiny button on the stop sign is smaller than its caption.
TEST_P(WindowLook, CaptionsAreShownWhole)
{
    AnalysisWindowView *view = open();
    ASSERT_NE(view, nullptr);
    int captions = 0;
    // For every PictureButton with a caption, the caption's advance in captionFont must fit
    // captionRect's width, and the font must be at least 6.5 points.
    for (PictureButton *b : view->findChildren<PictureButton *>()) {
        // Empty captions belong to picture-only buttons; Command2 is the one caption left out of
        // the fit check.
        if (b->text().isEmpty() || b->text() == QStringLiteral("Command2"))
            continue;
        SCOPED_TRACE(b->text().toStdString());
        const QFont f = b->captionFont();
        EXPECT_LE(QFontMetricsF(f).horizontalAdvance(b->text()), b->captionRect().width());
        EXPECT_GE(f.pointSizeF(), 6.5);
        ++captions;
    }
    // At least ten captions must be checked, so the test cannot pass on a window whose buttons
    // were not found.
    EXPECT_GE(captions, 10);
    // Only the non-automatic windows are expected to have a Schließen button, and it must carry an
    // icon.
    if (!profileOf(GetParam()).isAuto()) {
        PictureButton *close = buttonWith(view, QString::fromUtf8("Schließen"));
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->icon().isNull()) << "a small window picture above the caption";
    }
}

// The wait text of a run is shown whole, in bold.
TEST_P(WindowLook, TheWaitTextIsShownWhole)
{
    AnalysisWindowView *view = open();
    ASSERT_NE(view, nullptr);
    AnalysisWindow &w = view->model();
    // Uses the profile's own wait text, so each window is measured with the text it shows during a
    // run.
    const QString text = QString::fromUtf8(w.profile().waitText);
    w.check.waitText.setText(text);
    w.check.waitText.setVisible(true);
    settle();
    // The loop keeps the last visible label with that text; hidden labels with the same text are
    // ignored.
    QLabel *shown = nullptr;
    for (QLabel *l : view->findChildren<QLabel *>())
        if (l->text() == text && l->isVisible())
            shown = l;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->font().bold());
    // The text fits when its advance in the label's own font is no wider than the label.
    EXPECT_LE(QFontMetricsF(shown->font()).horizontalAdvance(text), shown->width());
    EXPECT_GE(shown->font().pointSizeF(), 6.0);
    // Hidden again so the view is left as it was opened before teardown.
    w.check.waitText.setVisible(false);
}

// The board's colours: cells, text, fixed text, selection, selected text and
// the area beyond the cells (-1: the system's).
TEST_P(WindowLook, TheBoardHasItsWindowsColours)
{
    // The colour fields in the order the test's comment lists them, where -1 stands for the system
    // colour.
    struct Colours {
        std::int32_t cells, text, fixedText, selection, selectionText, beyond;
    };
    // These are the defaults. The switch replaces all six for the three Year number windows and
    // only beyond for the two automatic windows.
    Colours want{-1, -1, -1, -1, -1, 0x808080};
    switch (GetParam()) {
    case WindowId::Year6: want = {0xFFFFFF, 0, -1, -1, -1, 0xC0C0C0}; break;
    case WindowId::Year12: want = {0xFFFFFF, 0, -1, 0x800000, 0x400040, 0xC0C0C0}; break;
    case WindowId::Year20: want = {0xFFFFFF, 0x400040, 0, -1, 0, 0xC0C0C0}; break;
    case WindowId::SaturdayAuto:
    case WindowId::WednesdayAuto: want.beyond = 0x404040; break;
    default: break;
    }
    AnalysisWindowView *view = open();
    GridView *board = gridNamed(view, QStringLiteral("Anzeigetafel"));
    ASSERT_NE(board, nullptr);
    const GridColours &c = board->colours();
    EXPECT_EQ(c.cells, want.cells);
    EXPECT_EQ(c.text, want.text);
    EXPECT_EQ(c.fixedText, want.fixedText);
    EXPECT_EQ(c.selection, want.selection);
    EXPECT_EQ(c.selectionText, want.selectionText);
    EXPECT_EQ(c.beyond, want.beyond);
    // The container's area beyond its cells is expected to be the same in every window, whatever
    // the board uses.
    EXPECT_EQ(gridNamed(view, QStringLiteral("Sammelcontainer"))->colours().beyond, 0x808080);
}

// Parking labels: bold olive, 9.75 points in the 20-number and filter
// windows, 8.25 in the 6- and 12-number windows, over the slot; the park
// buttons show their picture above the number.
TEST_P(WindowLook, ParkingLabelsAreBoldOlive)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    AnalysisWindow &w = view->model();
    // Automatic windows have no park labels, so the test ends after checking that.
    if (p.isAuto()) {
        EXPECT_TRUE(w.entry.parkLabels.empty());
        return;
    }
    // Parks 17 from the first slot: its text is set, its park button clicked, and events are
    // settled so the label shows.
    w.entry.numberGroup[0]->setText(QStringLiteral("17"));
    w.entry.parkButtons[0]->click();
    settle();
    // The last label with text 17 is taken as the parked one.
    QLabel *parked = nullptr;
    for (QLabel *l : view->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("17"))
            parked = l;
    ASSERT_NE(parked, nullptr);
    EXPECT_TRUE(parked->font().bold());
    // Large means 9.75 points, for the 20-number group and the filter windows. The windows left
    // after the automatic return, the 6- and 12-number groups, get 8.25.
    const bool large = p.group == WindowGroup::Twenty || p.isFilter();
    EXPECT_DOUBLE_EQ(parked->font().pointSizeF(), large ? 9.75 : 8.25);
    EXPECT_EQ(parked->palette().color(QPalette::WindowText), bgrColor(0x008080));
    EXPECT_EQ(parked->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Park buttons are captioned 1 in filter windows and 1. elsewhere, matching expectedTexts. The
    // first one's left edge must equal the parked label's.
    PictureButton *park = buttonWith(view, p.isFilter() ? QStringLiteral("1") : QStringLiteral("1."));
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->iconSize(), QSize(15, 15));
    EXPECT_EQ(parked->x(), park->x());
}

// A parking label stays bold when it is parked again after a restore, and
// the slots are bold.
TEST_P(WindowLook, ParkingLabelsAndSlotsStayBold)
{
    AnalysisWindowView *view = open();
    AnalysisWindow &w = view->model();
    // The slots are the square text boxes.
    size_t squares = 0;
    // A slot is recognised as a square QLineEdit and must be bold. Their count must equal
    // numberGroup's size, so no other square edit may exist in the window.
    for (QLineEdit *slot : view->findChildren<QLineEdit *>()) {
        if (slot->width() == slot->height()) {
            EXPECT_TRUE(slot->font().bold());
            ++squares;
        }
    }
    EXPECT_EQ(squares, w.entry.numberGroup.size());
    // Windows without park labels stop after the slot check.
    if (w.entry.parkLabels.empty())
        return;
    // Two rounds of parking and restoring; the second proves the label still shows, and is bold,
    // after a restore.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w.entry.numberGroup[0]->setText(QStringLiteral("17"));
        w.entry.parkButtons[0]->click();
        settle();
        QLabel *parked = captionOf(view, QStringLiteral("17"));
        ASSERT_NE(parked, nullptr);
        EXPECT_TRUE(parked->isVisible());
        EXPECT_TRUE(parked->font().bold());
        w.entry.restoreButtons[0]->click();
        settle();
    }
}

// The clear button at its place left of slot 1, a picture without caption.
TEST_P(WindowLook, TheClearButtonStandsLeftOfTheFirstSlot)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    // Found by tooltip, since the clear button has no caption.
    PictureButton *clear = buttonWith(view, QStringLiteral("Alle Einträge löschen"));
    if (p.isAuto()) {
        EXPECT_EQ(clear, nullptr);
        return;
    }
    ASSERT_NE(clear, nullptr);
    QRect want;
    // The expected geometry in twips depends on the group. The default branch serves the filter
    // windows, because automatic ones returned above, and gives SaturdayFilter a height of 330
    // twips instead of 375.
    switch (p.group) {
    case WindowGroup::Six:
    case WindowGroup::Twelve: want = twips(view, 6360, 1800, 375, 375); break;
    case WindowGroup::Twenty: want = twips(view, 4080, 1800, 375, 375); break;
    default:
        want = twips(view, 360, 1560, 615, GetParam() == WindowId::SaturdayFilter ? 330 : 375);
        break;
    }
    EXPECT_EQ(clear->geometry(), want);
    EXPECT_TRUE(clear->text().isEmpty());
    EXPECT_FALSE(clear->icon().isNull());
    // It does not look like the quit button, and nothing else stands there.
    PictureButton *quit = buttonWith(view, QStringLiteral("Programm beenden"));
    ASSERT_NE(quit, nullptr);
    // Different cacheKeys show the two buttons do not hold one and the same icon.
    EXPECT_NE(clear->icon().cacheKey(), quit->icon().cacheKey());
    // Only the view's visible direct children are compared, because those share the clear button's
    // coordinate system.
    for (QWidget *other : view->findChildren<QWidget *>()) {
        if (other != clear && other->parentWidget() == view && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(clear->geometry())) << other->metaObject()->className();
        }
    }
}

// The frame buttons lie inside the window at its opening size and cover no
// slot column (the filter windows keep theirs in the right column).
TEST_P(NumberWindowLook, FrameButtonsAreInTheOpeningWindow)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    settle();
    const QRect client = view->rect();
    std::vector<QRect> slotColumns;
    // Slot edits are those whose top is at 1800 twips. Each yields a column at the edit's x and
    // width, running from 480 to 3075 twips, so 2595 twips high.
    for (QLineEdit *e : view->findChildren<QLineEdit *>())
        if (e->y() == twipsToPx(1800, view))
            slotColumns.push_back(QRect(e->x(), twipsToPx(480, view), e->width(), twipsToPx(3075 - 480, view)));
    // Exactly one column per slot, so a slot placed off that line fails here.
    ASSERT_EQ(int(slotColumns.size()), p.slotCount);
    // The five frame buttons are looked up by tooltip; the last two tooltips come from the
    // window's profile.
    for (const QString &name : {QStringLiteral("Menüauswahl"), QStringLiteral("Fenster schließen"),
                                QStringLiteral("Programm beenden"), QString::fromUtf8(p.restoreSizeTooltip),
                                QString::fromUtf8(p.maximiseTooltip)}) {
        SCOPED_TRACE(name.toStdString());
        PictureButton *b = buttonWith(view, name);
        ASSERT_NE(b, nullptr);
        // Each must lie inside the client rectangle at the opening size and clear of every slot
        // column.
        EXPECT_TRUE(client.contains(b->geometry())) << b->x() << "," << b->y() << " in " << client.width() << "x"
                                                    << client.height();
        for (const QRect &column : slotColumns)
            EXPECT_FALSE(column.intersects(b->geometry()));
    }
}

// "Ergebnis von", the draw counter and "Ziehungen": on the counters' line in
// the 20-number and filter windows, on a line of their own above it in the
// 6-number windows, stacked above its right end in the 12-number windows.
TEST_P(WindowLook, TheDrawCounterStandsWhereItsGroupPutsIt)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    QLabel *from = captionOf(view, QStringLiteral("Ergebnis von"));
    QLabel *draws = captionOf(view, QStringLiteral("Ziehungen"));
    QLabel *three = captionOf(view, QStringLiteral("3 er"));
    // Automatic windows have no Ergebnis von caption; only its absence is checked.
    if (p.isAuto()) {
        EXPECT_EQ(from, nullptr);
        return;
    }
    ASSERT_TRUE(from && draws && three);
    // Six-number group: Ergebnis von sits above 3 er, level with Ziehungen. Twelve-number group:
    // Ergebnis von, then Ziehungen, stacked above 3 er and sharing its right edge. All others: all
    // three on one line, with Ergebnis von to the right of 3 er.
    switch (p.group) {
    case WindowGroup::Six:
        EXPECT_LT(from->geometry().bottom(), three->y());
        EXPECT_EQ(from->y(), draws->y());
        break;
    case WindowGroup::Twelve:
        EXPECT_LT(from->geometry().bottom(), draws->y());
        EXPECT_LT(draws->geometry().bottom(), three->y());
        EXPECT_EQ(from->geometry().right(), three->geometry().right());
        break;
    default:
        EXPECT_EQ(from->y(), three->y());
        EXPECT_EQ(draws->y(), three->y());
        EXPECT_GT(from->x(), three->x());
        break;
    }
    EXPECT_EQ(from->palette().color(QPalette::WindowText), bgrColor(0x008080));
    EXPECT_TRUE(from->font().bold());
}

// "1-49" stands in the window's top row.
TEST_P(NumberWindowLook, SlidingButtonAtTheTop)
{
    AnalysisWindowView *view = open();
    PictureButton *slide = buttonWith(view, QStringLiteral("1-49"));
    ASSERT_NE(slide, nullptr);
    // Top at 120 twips and a size of 1455 by 255 twips, converted through the same helper as the
    // other geometry checks.
    EXPECT_EQ(slide->y(), twipsToPx(120, view));
    EXPECT_EQ(slide->size(), twips(view, 0, 0, 1455, 255).size());
}

// The automatic-run windows' run counter: right-aligned at 6240, 1680, with
// " von N " left-aligned beside it, both bold olive.
TEST_P(AutoWindowLook, RunCounterLabelsOfTheAutomaticWindows)
{
    AnalysisWindowView *view = open();
    // Sample texts are set on the model and settled, so the labels can be found by them.
    view->model().check.runCounter.setText(QStringLiteral("37"));
    view->model().autoRun.runOfLabel.setText(QStringLiteral(" von 50 "));
    settle();
    QLabel *counter = captionOf(view, QStringLiteral("37"));
    QLabel *of = captionOf(view, QStringLiteral(" von 50 "));
    ASSERT_TRUE(counter && of);
    // Both labels sit on the line at 1680 twips and are 255 twips high: the counter 735 wide at
    // 6240, the of-label 1215 wide at 6960.
    EXPECT_EQ(counter->geometry(), twips(view, 6240, 1680, 735, 255));
    EXPECT_EQ(of->geometry(), twips(view, 6960, 1680, 1215, 255));
    EXPECT_TRUE(counter->alignment() & Qt::AlignRight);
    EXPECT_TRUE(of->alignment() & Qt::AlignLeft);
    for (QLabel *l : {counter, of}) {
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), bgrColor(0x008080));
    }
    // No slot edit may overlap the counter.
    for (QLineEdit *slot : view->findChildren<QLineEdit *>())
        EXPECT_FALSE(slot->geometry().intersects(counter->geometry()));
}

// While a go row runs its labels (row, both countdowns and their titles)
// stand clear of every button, slot, grid and other caption of the window.
TEST_P(NumberWindowLook, GoRunLabelsStandClearOfTheControls)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    AnalysisWindow &w = view->model();
    // Every window of NumberWindowLook is expected to have go rows.
    ASSERT_FALSE(w.goRows.buttons.empty());
    w.goRows.rowNumber.setText(QStringLiteral("12"));
    w.goRows.remainingChecks.setText(QStringLiteral("39"));
    w.goRows.remainingCombinations.setText(QStringLiteral("457"));
    // All six go-row fields get sample numbers and are shown at once, so every label is laid out
    // and visible together.
    for (Field *f : {&w.goRows.rowTitle, &w.goRows.rowNumber, &w.goRows.remainingChecksTitle, &w.goRows.remainingChecks,
                     &w.goRows.remainingCombinationsTitle, &w.goRows.remainingCombinations})
        f->setVisible(true);
    settle();
    std::vector<QLabel *> labels;
    // Two titles come from the profile's variation; the rest are fixed texts or the sample numbers
    // set above.
    for (const QString &text : {QString::fromUtf8(p.variation.rowTitle), QStringLiteral("12"),
                                QStringLiteral("Verbleibende Prüfungen"), QStringLiteral("39"),
                                QString::fromUtf8(p.variation.combinationsTitle), QStringLiteral("457")}) {
        QLabel *l = captionOf(view, text);
        ASSERT_NE(l, nullptr) << text.toStdString();
        labels.push_back(l);
    }
    // Each label is checked against every visible sibling button, edit, grid, label or combo box,
    // so the six labels are also checked against one another.
    for (QLabel *l : labels)
        for (QWidget *other : view->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(other) || qobject_cast<QLineEdit *>(other)
                || qobject_cast<GridView *>(other) || qobject_cast<QLabel *>(other)
                || qobject_cast<QComboBox *>(other);
            if (other == l || !control || !other->isVisible() || other->parentWidget() != l->parentWidget())
                continue;
            // A caption takes the room of its letters only.
            QRect taken = other->geometry();
            // Labels with a filled background keep their whole rectangle, since they paint all of
            // it. alignedRect places the text's size inside the geometry according to the label's
            // alignment.
            if (auto *caption = qobject_cast<QLabel *>(other); caption && !caption->autoFillBackground())
                taken = QStyle::alignedRect(Qt::LeftToRight, caption->alignment(),
                                            caption->fontMetrics().size(0, caption->text()), taken);
            EXPECT_FALSE(l->geometry().intersects(taken))
                << l->text().toStdString() << " over " << other->metaObject()->className() << " \""
                << other->property("text").toString().toStdString() << "\" "
                << other->toolTip().toStdString();
        }
}

// The covering options stand on the window's tint, and "Neu" of the
// container above the container's right end.
TEST_P(WindowLook, FilterOptionsOnTheTintAndNeuAboveTheContainer)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    const QList<QRadioButton *> options = view->findChildren<QRadioButton *>();
    // Only the Saturday and Wednesday filter windows have the two covering options. Every other
    // window, the Year filter one included, must have no radio button.
    if (GetParam() != WindowId::SaturdayFilter && GetParam() != WindowId::WednesdayFilter) {
        EXPECT_TRUE(options.empty());
        return;
    }
    ASSERT_EQ(options.size(), 2);
    // The left edge is 960 twips in the Saturday filter window and 1080 in the Wednesday one.
    const int left = GetParam() == WindowId::SaturdayFilter ? 960 : 1080;
    for (QRadioButton *r : options) {
        EXPECT_EQ(r->x(), twipsToPx(left, view));
        // The background is filled with the profile's button colour through bgrColor, so each
        // option paints the window's tint behind itself.
        EXPECT_TRUE(r->autoFillBackground());
        EXPECT_EQ(r->palette().color(QPalette::Window), bgrColor(std::int32_t(p.buttonColour)));
    }
    // Neu is found by its tooltip, matched exactly as the window shows it.
    PictureButton *neu = buttonWith(view, QStringLiteral("Alle gelben Markierungen werden erntfernt."));
    GridView *container = gridNamed(view, QStringLiteral("Sammelcontainer"));
    ASSERT_TRUE(neu && container);
    // The right edges must be equal, and Neu's bottom must be at or above the container's top but
    // no more than 600 twips above it.
    EXPECT_EQ(neu->geometry().right(), container->geometry().right());
    EXPECT_LE(neu->geometry().bottom(), container->y());
    EXPECT_GE(neu->y(), container->y() - twipsToPx(600, view));
}

// The sweep buttons: arrow pictures without caption side by side, under one
// caption spanning both in the Saturday filter window, one each elsewhere.
TEST_P(WindowLook, SweepButtonsShowArrowsUnderTheirCaptions)
{
    const WindowProfile &p = profileOf(GetParam());
    AnalysisWindowView *view = open();
    PictureButton *park = buttonWith(view, QStringLiteral("Zahl abwechselnd ausscheiden lassen"));
    PictureButton *add = buttonWith(view, QStringLiteral("Zahl abwechselnd hinzufügen"));
    // Only filter windows have the sweep buttons; elsewhere neither tooltip may be found.
    if (!p.isFilter()) {
        EXPECT_FALSE(park || add);
        return;
    }
    ASSERT_TRUE(park && add);
    // Both buttons sit on the line at 3360 twips and are 975 by 375 twips, the add button to the
    // right of the park button.
    EXPECT_EQ(park->geometry(), twips(view, 13200, 3360, 975, 375));
    EXPECT_EQ(add->geometry(), twips(view, 14160, 3360, 975, 375));
    for (PictureButton *b : {park, add}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_FALSE(b->icon().isNull());
    }
    // Different cacheKeys show the two arrows are not the same icon.
    EXPECT_NE(park->icon().cacheKey(), add->icon().cacheKey());
    QLabel *both = captionOf(view, QStringLiteral("Durchlauf -     Durchlauf +"));
    QLabel *minus = captionOf(view, QStringLiteral("Durchlauf -"));
    QLabel *plus = captionOf(view, QStringLiteral("Durchlauf +"));
    // The Saturday filter window has one caption from 13200 twips, 1935 wide, so it ends at 15135
    // like the add button (14160 + 975). The other filter windows have one 975-twip caption over
    // each button.
    if (GetParam() == WindowId::SaturdayFilter) {
        ASSERT_NE(both, nullptr);
        EXPECT_FALSE(minus || plus);
        EXPECT_EQ(both->geometry(), twips(view, 13200, 3120, 1935, 255));
    } else {
        ASSERT_TRUE(minus && plus);
        EXPECT_EQ(both, nullptr);
        EXPECT_EQ(minus->geometry(), twips(view, 13200, 3120, 975, 255));
        EXPECT_EQ(plus->geometry(), twips(view, 14160, 3120, 975, 255));
    }
}

// Every caption and tooltip of the window, read from the built window: one
// table per window, texts exact to the blank.
// A caption with its tooltip, shown by `count` controls of the window.
struct Text {
    // The exact caption, empty for picture-only buttons.
    QString caption;
    // The exact tooltip, empty where the control shows none.
    QString tooltip;
    // How many controls show this pair, such as n for the slots' restore buttons.
    int count = 1;
};
using Texts = std::vector<Text>;

// What differs between the windows of a group.
struct WindowTexts {
    // Matched against the test parameter. Fields are nullptr only where expectedTexts never reads
    // them: automatic rows use only count and toContainerTip, and the filter branch returns before
    // it reads slideTip.
    WindowId id;
    const char *check;          // the check button's caption
    // Empty in the 6-number windows, whose check button has no tooltip.
    const char *checkTip;
    const char *count;          // the record-count button's caption
    const char *smaller;        // "Fenster verkleinern" tooltip
    const char *larger;         // "Fenster vergrößern" tooltip
    const char *restoreTip;     // the slots' restore buttons
    const char *slideTip;       // "1-49" of the 6-, 12- and 20-number windows
    // The caption of the button whose tooltip is Blaue Markierung wird entfernt.
    const char *unmark;
    // The caption of the button whose tooltip is Ausgewählter Datensatz wird gelöscht.
    const char *deleteCaption;
    // The tooltip of In den Sammelcontainer, empty in the 6-number windows.
    const char *toContainerTip;
};

// Texts shared by several rows. They are matched exactly, so one blank more or less, as between
// restore and restoreBlank, makes a different text.
const char *const toContainer = "Ausgewählter Datensatz wird in der Datenbank \"Sammelcontainer \" gespeichert.";
const char *const checkTip = "Eingetragene Zahlen werden geprüft";
const char *const restore = "Zahl zurück setzen oder löschen";
const char *const restoreBlank = " Zahl zurück setzen oder löschen";
const char *const slide = "1-49 wiederholend , von rechts nach links.";

// clang-format off
const WindowTexts windowTexts[] = {
    {WindowId::Saturday6,   "prüfen",  "",       " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, " Markierung entfernen", "Datensatz löschen",  ""},
    {WindowId::Year6,       " prüfen", "",       "Datensätze ?",  "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, "Markierung entfernen",  "Datensatz löschen",  ""},
    {WindowId::Wednesday6,  " prüfen", "",       "Datensätze ?",  "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, "Markierung entfernen",  "Datensatz löschen",  ""},
    {WindowId::Saturday12,  "prüfen",  checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Year12,      " prüfen", checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Wednesday12, "prüfen",  checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Saturday20,  "prüfen",  checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restore,      slide, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::Year20,      "prüfen",  checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::Wednesday20, " prüfen", checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restoreBlank,
     "1-49 wiederholend , von rechts nach links",                                                                                 " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::SaturdayFilter,  "prüfen", checkTip, " Datensätze ?", "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::YearFilter,      "prüfen", checkTip, " Datensätze ?", "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::WednesdayFilter, "prüfen", checkTip, "Datensätze ?",  "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::SaturdayAuto,  nullptr, nullptr, "Wieviel Datensätze ?", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, toContainer},
    {WindowId::WednesdayAuto, nullptr, nullptr, "Wieviel Datensätze ?", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, toContainer},
};
// clang-format on

// The go rows' texts of the 6-, 12- and 20-number windows.
struct GoTexts {
    // Matched against WindowTexts::id. Every 6-, 12- and 20-number window needs a row here, or
    // expectedTexts records a failure.
    WindowId id;
    const char *goTip;          // %1: the row
    const char *rowTitle;
    const char *combinations;   // title of the chain's count
    const char *statCopies;     // caption of a re-checked record's stored result
};

// %1 is replaced by the row number, from 1 to slotCount, in expectedTexts.
const char *const startRow = "Startet Durchlauf für Reihe %1";
const char *const rowGo = "Geprüft wird Reihe \"go\"";
const char *const combinations = "Verbleibende Kombinationen";

// clang-format off
const GoTexts goTexts[] = {
    {WindowId::Saturday6,   "Durchlauf für Reihe %1 starten", rowGo,                          combinations,                     "Ausgangsergebnis"},
    {WindowId::Year6,       "Durchlauf für Reihe %1 starten", "Geprüft wird Reihe \"gö\"",    "Verbleibende Kombinationen....", "Ausgangsergebnis"},
    {WindowId::Wednesday6,  "Durchlauf für Reihe %1 starten", rowGo,                          combinations,                     "Ausgangsergebnis"},
    {WindowId::Saturday12,  startRow,                         rowGo,                          combinations,                     "Ausgangsergebnis "},
    {WindowId::Year12,      startRow,                         rowGo,                          combinations,                     "Ausgangsergebnis "},
    {WindowId::Wednesday12, startRow,                         rowGo,                          combinations,                     "Ausgangsergebnis "},
    {WindowId::Saturday20,  startRow,                         rowGo,                          combinations,                     "Ausgangsergebnis"},
    {WindowId::Year20,      startRow,                         "Geprüft wird Reihe  \"go\"",   combinations,                     "Ausgangsergebnis"},
    {WindowId::Wednesday20, startRow,                         rowGo,                          combinations,                     "Ausgangsergebnis"},
};
// clang-format on

QString s(const char *text) { return QString::fromUtf8(text); }

// The whole table of one window.
Texts expectedTexts(const WindowTexts &c)
{
    // Builds the expected caption and tooltip pairs of one window. Their order does not matter,
    // because each pair is counted on its own.
    const WindowProfile &p = profileOf(c.id);
    // n is the slot count; per-slot controls expect either n of one pair or n numbered pairs.
    const int n = p.slotCount;
    Texts t;
    t.push_back({s(c.count), "Anzahl der Datensätze in den Datenbanken"});
    t.push_back({"In den Sammelcontainer", s(c.toContainerTip)});
    if (p.isAuto()) {
        t.push_back({"", "Programm beenden"});
        // Ten run buttons, each a caption plus the number used in its tooltip. For example, 50
        // gives the tooltip 50 x 20 Zahlenkombinationen. The 100 caption has two blanks.
        const char *runs[][2] = {{"50 x", "50"},     {"100  x", "100"},  {"150 x", "150"},     {"200 x", "200"},
                                 {"250 x", "250"},   {"500 x", "500"},   {"750 x", "750"},     {"1000 x", "1000"},
                                 {"1.500 x", "1500"}, {"2.000 x", "2000"}};
        for (const auto &run : runs)
            t.push_back({s(run[0]), s(run[1]) + " x 20 Zahlenkombinationen"});
        // The open caption differs by one blank between the two automatic windows, and only the
        // Saturday one has Command2.
        t.push_back({c.id == WindowId::SaturdayAuto ? " Sammelcontainer öffnen" : " Sammelcontainer  öffnen", ""});
        t.push_back({"Sammelcontainer  schließen", ""});
        if (c.id == WindowId::SaturdayAuto)
            t.push_back({"Command2", ""});
        t.push_back({"Anzeigetafel", ""});
        t.push_back({"Sammelcontainer", ""});
        return t;
    }
    // The frame.
    t.push_back({"Schließen", "Fenster schließen"});
    t.push_back({"", s(c.smaller)});
    t.push_back({"", s(c.larger)});
    t.push_back({"", "Programm beenden"});
    t.push_back({"Menü", "Menüauswahl"});
    // The slots' buttons, the clear button and the check.
    for (int k = 1; k <= n; ++k)
        t.push_back({p.isFilter() ? QString::number(k) : QStringLiteral("%1.").arg(k), "Zahl in Parkposition setzen"});
    // One restore button per slot, all sharing one tooltip, hence the count n. The park buttons
    // above are captioned 1 to n in filter windows and 1. to n. elsewhere, so 6. for the sixth
    // slot.
    t.push_back({"", s(c.restoreTip), n});
    t.push_back({"", "Alle Einträge löschen"});
    t.push_back({s(c.check), s(c.checkTip)});
    // The counters.
    for (const char *counter : {"6 er", "5 er", "4 er", "3 er"})
        t.push_back({counter, ""});
    t.push_back({"Ergebnis von", ""});
    t.push_back({"Ziehungen", ""});
    // The records.
    t.push_back({"Anzeigetafel leeren", "Anzeigetafel wird geleert"});
    t.push_back({"merken", "Ergebnisse der ausgewählten Datensätze werden blau markiert."});
    t.push_back({s(c.unmark), "Blaue Markierung wird entfernt."});
    t.push_back({s(c.deleteCaption), "Ausgewählter Datensatz wird gelöscht."});
    // Two controls show this caption with this tooltip.
    t.push_back({"Datensatz prüfen",
                 "Ausgewählter Datensatz wird geprüft und erneut in der Datenbank \"Anzeigetafel \" aufgelistet.", 2});
    // Filter windows return here, without plus, minus, the slide button or go rows.
    if (p.isFilter()) {
        t.push_back({"1-49", "1-49 in Parkposition"});
        t.push_back({"1-49", "1-49 eintragen"});
        t.push_back({"", "Zahl abwechselnd hinzufügen"});
        t.push_back({"", "Zahl abwechselnd ausscheiden lassen"});
        if (c.id == WindowId::SaturdayFilter) {
            t.push_back({"Durchlauf -     Durchlauf +", ""});
        } else {
            t.push_back({"Durchlauf -", ""});
            t.push_back({"Durchlauf +", ""});
        }
        for (const char *caption : {"Zahlenanzahl    :", "geprüft werden", "ausgeschieden"})
            t.push_back({caption, ""});
        // Year filter windows lack Neu and the covering options; the test lists these as absent.
        if (!p.yearAnalysis) {
            t.push_back({"Neu", "Alle  Markierungen werden entfernt"});
            t.push_back({"Neu", "Alle gelben Markierungen werden erntfernt."});
            t.push_back({"nicht abdeckend prüfen", "Es werden nur die Treffer markiert"});
            t.push_back({"Abdeckend prüfen", "Alle Ziehungen ,an denen die zu prüfenden Zahlenkonstellationen "
                                             "Gewinntreffer ergeben haben, werden schwarz markiert und bleiben bei "
                                             "jedem Durchlauf stehen. "});
        }
        return t;
    }
    // One plus and one minus button for each slot.
    t.push_back({"+", "plus 1", n});
    t.push_back({"-", "minus 1", n});
    t.push_back({"1-49", s(c.slideTip)});
    t.push_back({"Zufällige Kombination", "Es werden zufällige Kombinationen erstellt und geprüft"});
    t.push_back({"Anzeigetafel", ""});
    t.push_back({"Sammelcontainer", ""});
    // Only the 6-number windows have these two buttons.
    if (p.group == WindowGroup::Six) {
        t.push_back({"Markierungen entfernen", "Alle Markierungen entfernen"});
        t.push_back({"Prüfen", "Lottodatenbanksätze prüfen"});
    }
    // The go rows.
    const auto go = std::find_if(std::begin(goTexts), std::end(goTexts), [&](const GoTexts &g) { return g.id == c.id; });
    // A missing go row records a failure but still returns the texts built so far, so the rest of
    // the table is still checked.
    EXPECT_NE(go, std::end(goTexts));
    if (go == std::end(goTexts))
        return t;
    // Go buttons get a tooltip per row; in a 12-number window the third reads Startet Durchlauf
    // für Reihe 3.
    for (int k = 1; k <= n; ++k)
        t.push_back({"go", s(go->goTip).arg(k)});
    // With n = 20 this reads Alle 20 "go" Schaltflächen werden durchlaufen.
    t.push_back({"Alle (go) prüfen", QStringLiteral("Alle %1 \"go\" Schaltflächen werden durchlaufen").arg(n)});
    t.push_back({s(go->rowTitle), ""});
    t.push_back({"Verbleibende Prüfungen", ""});
    t.push_back({s(go->combinations), ""});
    t.push_back({s(go->statCopies), ""});
    return t;
}

// Buttons and labels showing this caption with this tooltip.
int shownBy(QWidget *view, const Text &text)
{
    // Counts buttons and labels whose caption and tooltip both match; each match adds 1 through
    // the bool-to-int conversion.
    int count = 0;
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>())
        count += b->text() == text.caption && b->toolTip() == text.tooltip;
    // QLabel and QAbstractButton are separate classes, so no widget is counted twice.
    for (QLabel *l : view->findChildren<QLabel *>())
        count += l->text() == text.caption && l->toolTip() == text.tooltip;
    return count;
}

TEST_P(WindowLook, CaptionsAndTooltipsAreExact)
{
    // Finds the parameter's row; ASSERT stops the test if the table lacks it.
    const auto row = std::find_if(std::begin(windowTexts), std::end(windowTexts),
                                  [](const WindowTexts &t) { return t.id == GetParam(); });
    ASSERT_NE(row, std::end(windowTexts));
    const WindowTexts &c = *row;
    const WindowProfile &p = profileOf(c.id);
    QWidget *view = open();
    ASSERT_NE(view, nullptr);

    // The counts must be exact. A control with the right caption but another tooltip does not
    // count, so such an entry fails with 0.
    for (const Text &t : expectedTexts(c))
        EXPECT_EQ(shownBy(view, t), t.count) << "caption \"" << t.caption.toStdString() << "\" tooltip \""
                                              << t.tooltip.toStdString() << "\"";

    // The help picture is named for assistive technology, without a tooltip.
    int helpPictures = 0;
    // No button at all may carry Hilfe as a tooltip. Buttons with that accessible name must have
    // no caption: exactly one in each non-automatic window, none in the automatic ones.
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>()) {
        EXPECT_NE(b->toolTip(), "Hilfe");
        if (b->accessibleName() == "Hilfe") {
            ++helpPictures;
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_TRUE(b->toolTip().isEmpty());
        }
    }
    EXPECT_EQ(helpPictures, p.isAuto() ? 0 : 1);

    // Texts the window does not show.
    QStringList absent;
    // Each absent text must appear nowhere, neither as a button or label caption nor as any
    // widget's tooltip.
    if (p.group == WindowGroup::Six)
        absent << checkTip;
    if (p.yearAnalysis && p.isFilter())
        absent << "Abdeckend prüfen" << "nicht abdeckend prüfen" << "Neu";
    if (p.isAuto())
        absent << "Menü" << "Schließen" << "Fenster schließen" << "Alle Einträge löschen";
    for (const QString &text : absent)
        for (QWidget *w : view->findChildren<QWidget *>()) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            const auto *l = qobject_cast<QLabel *>(w);
            // Only buttons and labels have a caption compared; other widgets are checked by
            // tooltip alone.
            const QString shown = b ? b->text() : l ? l->text() : QString();
            EXPECT_TRUE(shown != text && w->toolTip() != text) << text.toStdString();
        }
}

// WindowLook runs over every window in profile-table order; the other two suites run only over
// their groups.
INSTANTIATE_TEST_SUITE_P(Windows, WindowLook, ::testing::ValuesIn(test::allWindows()), test::printedName);
// The 6-, 12- and 20-number windows only; filter and automatic windows are left out.
INSTANTIATE_TEST_SUITE_P(Windows, NumberWindowLook,
                         ::testing::ValuesIn(test::windowsOf({WindowGroup::Six, WindowGroup::Twelve,
                                                              WindowGroup::Twenty})),
                         test::printedName);
// The automatic-run windows only.
INSTANTIATE_TEST_SUITE_P(Windows, AutoWindowLook, ::testing::ValuesIn(test::windowsOf({WindowGroup::Auto})),
                         test::printedName);

} // namespace
