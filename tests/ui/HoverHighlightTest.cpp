/*
 * Tests a hover highlight installed on a push button by driving it with events sent straight to
 * the button. The fixture builds a window with one button, gives the button a set face colour and
 * counts its clicks. Each test installs ButtonHoverHighlight with a HoverStyle, sends enter, leave
 * and mouse-move events, and checks the highlight state, the font's boldness and the button's face
 * colour. The last test checks that a press dragged off and back on the button follows the
 * pointer, and that a click still counts exactly once.
 */
#include "QtPrinters.h"
#include "MouseInput.h"
#include "UiSettle.h"
#include "ui/HoverHighlight.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// ---- hover highlight -------------------------------------------------------

class HoverTest : public ::testing::Test {
protected:
    // Each test gets a fresh window and button, and the face set here is the colour the Bold and
    // disabled cases expect to survive.
    void SetUp() override
    {
        window.resize(300, 100);
        button = new QPushButton(QStringLiteral("Menü"), &window);
        button->setGeometry(10, 10, 100, 30);
        setButtonFace(button, 0x00FFFF);
        // Counting clicked signals lets a test show that the highlight neither swallows nor
        // repeats a click.
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
    void enter()
    {
        // The local point (5,5) plus the button's offset of (10,10) gives the window point
        // (15,15). The global point is mapped from the same local point, so all three describe one
        // position.
        QEnterEvent e(QPointF(5, 5), QPointF(15, 15), button->mapToGlobal(QPointF(5, 5)));
        // sendEvent delivers synchronously, so the checks can follow at once without settling the
        // event loop.
        QApplication::sendEvent(button, &e);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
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
    // After leaving, the face is the application palette's button colour rather than the face set
    // in SetUp.
    EXPECT_EQ(face(), QApplication::palette(button).color(QPalette::Button));
}

TEST_F(HoverTest, BoldStyleKeepsTheColour)
{
    ButtonHoverHighlight::install(button, HoverStyle::Bold);
    enter();
    EXPECT_TRUE(button->font().bold());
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
    // A mouse move over the centre of a disabled button must not highlight it either.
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
    EXPECT_EQ(clicks, 1);
    sendMouse(button, QEvent::MouseButtonPress, centre(button), Qt::LeftButton, Qt::LeftButton);
    // The pointer is one pixel past the right edge with the left button still held, so the
    // highlight drops.
    sendMouse(button, QEvent::MouseMove, QPointF(button->width() + 1, 5), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_FALSE(h->isHighlighted());
    sendMouse(button, QEvent::MouseMove, QPointF(button->width(), 5), Qt::NoButton,
              Qt::LeftButton); // the right edge counts as on the button
    EXPECT_TRUE(h->isHighlighted());
    // The release lands well off the button, so the count stays at the single click from clickOn.
    sendMouse(button, QEvent::MouseButtonRelease, QPointF(button->width() + 50, 5), Qt::LeftButton,
              Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
