/*
 * Checks TextButton's colours, press offset and click signal by sending synthetic mouse, key and
 * leave events to one button that the fixture builds fresh for each test. The fixture counts
 * clicked signals and converts TextButton::pressTwips into the pixel offset d by which a pressed
 * button is shifted. pressedPos is the rest position moved d pixels right and down. Each test
 * reads background, foreground and position after every event, so the order of the sends is the
 * scenario.
 */
#include "QtPrinters.h"
#include "MouseInput.h"
#include "UiSettle.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEnterEvent>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// ---- text button -----------------------------------------------------------

class TextButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(400, 200);
        button = new TextButton(QStringLiteral("Menü"), 300, 300, 1455, &parent);
        QObject::connect(button, &TextButton::clicked, [this] { ++clicks; });
        // d must be at least one pixel, otherwise the pressed and rest positions would coincide
        // and the position checks could not tell them apart.
        d = twipsToPx(TextButton::pressTwips, button);
        ASSERT_GE(d, 1);
    }
    QPoint pressedPos() const { return button->restPos() + QPoint(d, d); }
    // A point 20 pixels past both far edges. The edge itself still counts as on the button, so a
    // point exactly at width and height would not be outside.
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
    // The height is 255 twips converted for this button's screen, not a fixed pixel count.
    EXPECT_EQ(button->height(), twipsToPx(255, button));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->accessibleName(), "Menü");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(button, &key);
    EXPECT_EQ(button->text(), "Menü");
    EXPECT_EQ(clicks, 0);
}

TEST_F(TextButtonTest, PressAndReleaseOverItClicksAndShowsLightGreyUntilTheNextMove)
{
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::white));

    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos());
    EXPECT_TRUE(button->isPressedDown());
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos()); // no second press offset

    // Releasing over the button gives the rest position, the light grey releasedBack colours and
    // exactly one click. The hover colours return only with the next move.
    sendMouse(button, QEvent::MouseButtonRelease, centre(button), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(button->pos(), button->restPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::releasedBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::black));
    EXPECT_EQ(clicks, 1);

    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
}

TEST_F(TextButtonTest, EdgesCountAsOnTheButton)
{
    // The corner at (width, height) lies one pixel past the last pixel row and column, yet it
    // still counts as inside. One pixel further right it is outside.
    const QPointF corner(button->width(), button->height());
    sendMouse(button, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));
    sendMouse(button, QEvent::MouseMove, corner + QPointF(1, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
}

TEST_F(TextButtonTest, DraggingOffSpringsBackAndReleasingElsewhereDispatchesNothing)
{
    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    // Moving off while the button is held springs back to the rest position and rest colours, but
    // the press stays pending.
    sendMouse(button, QEvent::MouseMove, outside(), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), button->restPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(button->foreground(), QColor(Qt::black));

    // Back over it with the button still held: pressed again.
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(button->pos(), pressedPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::hoverBack));

    sendMouse(button, QEvent::MouseMove, outside(), Qt::NoButton, Qt::LeftButton);
    // Releasing outside gives no click, even after a re-press.
    sendMouse(button, QEvent::MouseButtonRelease, outside(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(button->pos(), button->restPos());
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TextButtonTest, LeavingWithoutAButtonHeldRestoresTheRestColours)
{
    sendMouse(button, QEvent::MouseMove, centre(button), Qt::NoButton, Qt::NoButton);
    // A Leave event alone, with no mouse button held, resets both colours and position.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->background(), bgrColor(TextButton::restBack));
    EXPECT_EQ(button->pos(), button->restPos());
}

} // namespace
