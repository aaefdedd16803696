/*
 * Draws a flat button with rounded corners, placed from twips, and runs its own press logic in
 * place of QAbstractButton's. A press moves the widget right and down from its recorded rest
 * position, and hovering swaps the colours. A release over the button emits clicked() only when
 * the press began here and the left button was the one released. isPressedDown() compares the
 * current position with restPos_. setLook() is the only path that changes colours, and it repaints
 * only on a real change.
 */
#include "ui/TextButton.h"

#include "ui/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace zq {

TextButton::TextButton(const QString &text, int leftTwips, int topTwips, int widthTwips,
                       QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, false);
    // Twips are converted at the parent's dpi when there is a parent, and otherwise at the
    // button's own dpi.
    const QWidget *ref = parent ? parent : this;
    setGeometry(twipsToPx(leftTwips, ref), twipsToPx(topTwips, ref), twipsToPx(widthTwips, ref),
                twipsToPx(heightTwips, ref));
    restPos_ = pos();
    // Seeded with a colour other than the rest look, so setRestLook() below sees a change and
    // schedules a paint.
    back_ = bgrColor(releasedBack);
    fore_ = Qt::black;
    applyRegion();
    setRestLook();
}

QSize TextButton::sizeHint() const
{
    return size();
}

void TextButton::setRestLook()
{
    setLook(restBack, Qt::black);
}

void TextButton::setLook(std::int32_t back, Qt::GlobalColor fore)
{
    const QColor b = bgrColor(back);
    const QColor f(fore);
    if (b == back_ && f == fore_)
        return;
    back_ = b;
    fore_ = f;
    update();
}

void TextButton::applyRegion()
{
    // Rounded rectangle from (0, 0) to (w, h) with 10 x 10 corner ellipses.
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), 5, 5);
    // The mask follows the rounded outline, so the corners are neither painted nor given mouse
    // events; resizeEvent rebuilds it for each new size.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TextButton::resizeEvent(QResizeEvent *e)
{
    QAbstractButton::resizeEvent(e);
    applyRegion();
}

void TextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), back_);
    p.setPen(fore_);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

bool TextButton::onButton(const QPointF &p) const
{
    // Edges included.
    return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

bool TextButton::hitButton(const QPoint &pos) const
{
    return onButton(pos);
}

void TextButton::pressDown()
{
    // The offset is taken from restPos_, not the current position, so repeated calls never drift
    // further.
    const int d = twipsToPx(pressTwips, this);
    move(restPos_ + QPoint(d, d));
}

void TextButton::springBack()
{
    move(restPos_);
}

void TextButton::hover(bool on, bool mouseHeld)
{
    if (on) {
        if (!isPressedDown() && mouseHeld)
            pressDown();
        setLook(hoverBack, Qt::white);
    } else {
        if (isPressedDown() && mouseHeld)
            springBack();
        setLook(restBack, Qt::black);
    }
}

void TextButton::mousePressEvent(QMouseEvent *e)
{
    pressStarted_ = true;
    pressDown();
    e->accept();
}

void TextButton::mouseMoveEvent(QMouseEvent *e)
{
    const bool inside = onButton(e->position());
    // Leaving the button with a mouse button held gives up the press: the
    // release that follows elsewhere is not this button's.
    hover(inside, e->buttons() != Qt::NoButton);
    e->accept();
}

void TextButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Cleared before either branch, so any release ends the press and a later release without a
    // new press cannot emit clicked().
    const bool started = pressStarted_;
    pressStarted_ = false;
    e->accept();
    if (!onButton(e->position())) {
        // Released off the button: nothing is dispatched.
        if (isPressedDown())
            springBack();
        setLook(restBack, Qt::black);
        return;
    }
    springBack();
    setLook(releasedBack, Qt::black);
    // A right or middle release over the button still springs it back and shows the released
    // colours, but emits nothing.
    if (started && e->button() == Qt::LeftButton)
        emit clicked();
}

void TextButton::leaveEvent(QEvent *e)
{
    QAbstractButton::leaveEvent(e);
    // Leave events carry no button state, so the application's current buttons decide whether a
    // held press is given up.
    hover(false, QGuiApplication::mouseButtons() != Qt::NoButton);
}

void TextButton::keyPressEvent(QKeyEvent *e)
{
    // Ignored so the keys pass on to the parent; with no focus, the button has no keyboard
    // activation.
    e->ignore();
}

void TextButton::keyReleaseEvent(QKeyEvent *e)
{
    e->ignore();
}

} // namespace zq
