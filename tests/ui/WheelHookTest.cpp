/*
 * Exercises the window wheel hook. HookWindowWheel collects a window's eligible controls into a
 * single table of at most WheelHookCapacity entries, in creation order or in the order given by
 * setWheelOrder, and wheelHookedControls reads that table back. Synthetic vertical wheel events
 * then move a text box's caret by 50, a grid's top row by one or a combo box's top index by one,
 * and an event the hook handles comes back accepted. Hooking another window replaces the table and
 * a deleted control leaves a null entry. Because the table outlives each test, TearDown unhooks
 * after every test.
 */
#include "QtPrinters.h"
#include "store/GridModel.h"
#include "ui/GridView.h"
#include "ui/WheelHook.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace zq;

namespace {

// One notch each way. Back (positive) moves the caret and the top row towards the start, Forward
// towards the end.
constexpr int Back = 120;      // wheel turned away from the user
constexpr int Forward = -120;

// The widget under the mouse: a scroll area's viewport gets the wheel.
QWidget *wheelTarget(QWidget *w)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        return area->viewport();
    return w;
}

bool wheel(QWidget *w, int delta, Qt::Orientation o = Qt::Vertical)
{
    // A scroll area such as the grid gets the event on its viewport, as a real wheel over it
    // would.
    QWidget *target = wheelTarget(w);
    const QPointF pos(2, 2);
    const QPoint angle = o == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
    QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    // Cleared first, so the returned flag says only whether some handler accepted the event. The
    // tests read true as handled by the hook.
    ev.setAccepted(false);
    QApplication::sendEvent(target, &ev);
    return ev.isAccepted();
}

// 120 characters long, so with the caret at 60 one Forward step lands at 110, still inside the
// text.
const QString Text120(120, QLatin1Char('x'));

class WheelHookTest : public ::testing::Test {
protected:
    void TearDown() override { UnhookMouseWheel(); }

    std::vector<QLineEdit *> addEdits(QWidget *window, int n, int caret = 60)
    {
        std::vector<QLineEdit *> edits;
        for (int i = 0; i < n; ++i) {
            auto *e = new QLineEdit(Text120, window);
            e->setCursorPosition(caret);
            edits.push_back(e);
        }
        return edits;
    }
};

TEST_F(WheelHookTest, HooksTheFirst49EligibleControlsInCreationOrder)
{
    QWidget window;
    new QLabel(&window);
    const auto edits = addEdits(&window, 60);
    HookWindowWheel(&window);

    const auto hooked = wheelHookedControls();
    // There are 60 edits, but only WheelHookCapacity of them are kept. The label created before
    // them is not eligible and takes no entry.
    ASSERT_EQ(hooked.size(), size_t(WheelHookCapacity));
    for (int i = 0; i < WheelHookCapacity; ++i) {
        EXPECT_EQ(hooked[size_t(i)], edits[size_t(i)]);
        EXPECT_EQ(wheelKindOf(hooked[size_t(i)]), WheelKind::TextBox);
    }

    for (size_t i = 0; i < edits.size(); ++i) {
        const bool swallowed = wheel(edits[i], Forward);
        const bool inTable = i < size_t(WheelHookCapacity);
        EXPECT_EQ(swallowed, inTable) << "edit " << i;
        // Hooked edits swallow the wheel and step from 60 to 110. The rest neither accept it nor
        // move.
        EXPECT_EQ(edits[i]->cursorPosition(), inTable ? 110 : 60) << "edit " << i;
    }
}

TEST_F(WheelHookTest, WindowOrderDecidesWhichControlsAreHooked)
{
    QWidget window;
    auto edits = addEdits(&window, 60);
    std::vector<QWidget *> order(edits.rbegin(), edits.rend());
    setWheelOrder(&window, order);
    HookWindowWheel(&window);

    const auto hooked = wheelHookedControls();
    ASSERT_EQ(hooked.size(), size_t(WheelHookCapacity));
    EXPECT_EQ(hooked.front(), edits[59]);
    // With the order reversed, the entries run from edits[59] down to edits[11], 49 in all. So
    // edits[10] is left out and its caret stays at 60.
    EXPECT_EQ(hooked.back(), edits[11]);
    wheel(edits[10], Forward);
    wheel(edits[11], Forward);
    EXPECT_EQ(edits[10]->cursorPosition(), 60);
    EXPECT_EQ(edits[11]->cursorPosition(), 110);
}

TEST_F(WheelHookTest, InternalPartsOfControlsAreNotCounted)
{
    QWidget window;
    new QSpinBox(&window);                  // its editor is no control of the window
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("1 Sekunden"));
    combo->view();                          // creates the popup list
    auto *grid = new GridView(nullptr, &window);
    const auto edits = addEdits(&window, 50);
    window.show();
    HookWindowWheel(&window);

    const auto hooked = wheelHookedControls();
    ASSERT_EQ(hooked.size(), size_t(WheelHookCapacity));
    // No entries go to the spin box or its editor, to the combo's line edit and popup list, or to
    // the grid's parts. Combo and grid therefore take entries 0 and 1, the edits fill 2..48, and
    // edits[46] is the last one that fits.
    EXPECT_EQ(hooked[0], combo);
    EXPECT_EQ(hooked[1], grid);
    EXPECT_EQ(wheelKindOf(hooked[0]), WheelKind::ComboBox);
    EXPECT_EQ(wheelKindOf(hooked[1]), WheelKind::Grid);
    EXPECT_EQ(hooked[48], edits[46]);
}

TEST_F(WheelHookTest, GridTopRowStepsWithinItsBounds)
{
    QWidget window;
    GridModel model(10, 3);
    auto *grid = new GridView(&model, &window);
    grid->resize(200, 100);
    window.show();
    HookWindowWheel(&window);

    // With 10 rows the top row runs from 1 to 9. A step that would leave that range is dropped.
    ASSERT_EQ(model.topRow(), 1);
    wheel(grid, Back);
    EXPECT_EQ(model.topRow(), 1);
    wheel(grid, -360);   // three notches in one event: still one step
    EXPECT_EQ(model.topRow(), 2);
    // Twenty forward steps stop at 9, the last row.
    for (int i = 0; i < 20; ++i)
        wheel(grid, Forward);
    EXPECT_EQ(model.topRow(), 9);
    // Wheeling over the grid's own scroll bar steps its top row just as its cells do.
    wheel(grid->verticalScrollBar(), Back);   // over the grid's own scroll bar
    EXPECT_EQ(model.topRow(), 8);
}

// A grid that its window does not hook has no wheel reaction at all: not
// over its cells and not over either of its scroll bars.
TEST_F(WheelHookTest, AGridWithoutHookIgnoresTheWheelOverItsScrollBars)
{
    QWidget window;
    GridModel model(40, 30);
    auto *grid = new GridView(&model, &window);
    grid->resize(200, 100);
    auto *edit = new QLineEdit(Text120, &window);
    setWheelOrder(&window, {edit});   // the window hooks its text box only
    window.show();
    HookWindowWheel(&window);
    ASSERT_EQ(wheelHookedControls(), std::vector<QWidget *>{edit});
    model.setTopRow(5);
    grid->setLeftCol(3);
    grid->flush();
    // Both scroll bars must have room to move, otherwise an unchanged value would prove nothing.
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);

    for (QWidget *part : {static_cast<QWidget *>(grid), static_cast<QWidget *>(grid->verticalScrollBar()),
                          static_cast<QWidget *>(grid->horizontalScrollBar())})
        for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal})
            for (int delta : {Back, Forward, Forward}) {
                wheel(part, delta, o);
                grid->flush();
            }
    // Every combination of part, orientation and direction left the top row, the left column and
    // the scroll bar value where they were.
    EXPECT_EQ(model.topRow(), 5);
    EXPECT_EQ(grid->leftCol(), 3);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 5);
}

TEST_F(WheelHookTest, CaretMovesByFiftyWithinTheText)
{
    struct Case {
        int caret;
        int delta;
        int want;
    };
    // The caret moves only when the step lands in 1..119 for this 120-character text. 51 Back
    // gives 1, and 50 Back would give 0 so it stays. 69 Forward gives 119, and 70 Forward would
    // give 120 so it stays.
    const Case cases[] = {
        {51, Back, 1},
        {50, Back, 50},
        {60, Forward, 110},
        {110, Forward, 110},
        {69, Forward, 119},
        {70, Forward, 70},
    };
    QWidget window;
    auto *box = new QLineEdit(Text120, &window);
    HookWindowWheel(&window);
    ASSERT_EQ(wheelHookedControls(), std::vector<QWidget *>{box});
    for (const Case &k : cases) {
        box->setCursorPosition(k.caret);
        wheel(box, k.delta);
        EXPECT_EQ(box->cursorPosition(), k.want) << "from " << k.caret;
    }
}

// A combo box steps its top entry by one; the combo's own current entry
// stays. A slider is no control the wheel hook knows.
TEST_F(WheelHookTest, ComboBoxesStepByOne)
{
    QWidget window;
    auto *slider = new QSlider(Qt::Horizontal, &window);
    slider->setRange(0, 10);
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
    window.resize(300, 300);
    window.show();
    HookWindowWheel(&window);
    // The slider is not hooked, so the combo is the only entry.
    ASSERT_EQ(wheelHookedControls(), std::vector<QWidget *>{combo});
    // The hook keeps the combo's top index in this dynamic property, separate from currentIndex.
    const auto comboTop = [&] { return combo->property("zqWheelTopIndex").toInt(); };

    wheel(combo, Back);
    // Back at index 0 stays at 0, and two Forward steps with two items stop at 1.
    EXPECT_EQ(comboTop(), 0);
    wheel(combo, Forward);
    wheel(combo, Forward);
    EXPECT_EQ(comboTop(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(WheelHookTest, OnlyTheLastHookedWindowReacts)
{
    QWidget a, b;
    QLineEdit *ea = addEdits(&a, 1)[0];
    QLineEdit *eb = addEdits(&b, 1)[0];
    HookWindowWheel(&a);
    HookWindowWheel(&b);
    wheel(ea, Forward);
    wheel(eb, Forward);
    // Hooking b dropped a's entries, so only eb reacts.
    EXPECT_EQ(ea->cursorPosition(), 60);
    EXPECT_EQ(eb->cursorPosition(), 110);

    HookWindowWheel(&b);   // the same window again: the same entries
    EXPECT_EQ(wheelHookedControls(), std::vector<QWidget *>{eb});

    UnhookWindowWheel();
    EXPECT_TRUE(wheelHookedControls().empty());
    wheel(eb, Back);
    // After UnhookWindowWheel the table is empty and eb no longer reacts.
    EXPECT_EQ(eb->cursorPosition(), 110);

    HookMouseWheel(nullptr);   // no window: nothing happens
    EXPECT_TRUE(wheelHookedControls().empty());
}

// The hook belongs to its window: a window that goes while hooked leaves
// nothing hooked, and the next window is hooked as usual.
TEST_F(WheelHookTest, AWindowThatGoesTakesItsHookAlong)
{
    auto *gone = new QWidget;
    QLineEdit *first = addEdits(gone, 2)[1];
    setWheelOrder(gone, {first});
    HookWindowWheel(gone);
    ASSERT_EQ(wheelHookedControls(), std::vector<QWidget *>{first});
    delete gone;
    // Deleting the hooked window empties the table at once, before any unhook call.
    EXPECT_TRUE(wheelHookedControls().empty());
    UnhookWindowWheel();

    QWidget next;
    QLineEdit *edit = addEdits(&next, 1)[0];
    HookWindowWheel(&next);
    wheel(edit, Forward);
    EXPECT_EQ(edit->cursorPosition(), 110);
}

TEST_F(WheelHookTest, OtherEventsAndGoneControlsAreUnaffected)
{
    QWidget window;
    auto edits = addEdits(&window, 3);
    GridModel model(10, 3);
    auto *grid = new GridView(&model, &window);
    grid->resize(200, 100);
    window.show();
    HookWindowWheel(&window);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(edits[0], &press);
    // Key presses still reach the controls: the edit gains a character (121), and Down on the grid
    // moves its current row to 2.
    EXPECT_EQ(edits[0]->text().size(), 121);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    EXPECT_EQ(model.row(), 2);
    // A sideways wheel is the control's own business.
    EXPECT_FALSE(wheel(edits[1], Forward, Qt::Horizontal));
    EXPECT_EQ(edits[1]->cursorPosition(), 60);

    // A disabled control gets no step.
    edits[2]->setEnabled(false);
    wheel(edits[2], Forward);
    EXPECT_EQ(edits[2]->cursorPosition(), 60);

    delete edits[1];
    // A deleted control leaves a null entry at its index instead of shifting the others.
    // ScrollByWheel on that index changes nothing checked here, and the grid at index 3 still
    // steps from 1 to 2.
    EXPECT_EQ(wheelHookedControls()[1], nullptr);
    ScrollByWheel(1, Forward);
    wheel(grid, Forward);
    EXPECT_EQ(model.topRow(), 2);
    UnhookMouseWheel();
    EXPECT_TRUE(wheelHookedControls().empty());
}

} // namespace
