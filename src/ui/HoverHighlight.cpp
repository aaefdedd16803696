/*
 * Makes a push button react to the pointer through an event filter that the button owns. Enter
 * turns the highlight on and Leave turns it off, while each mouse move checks the pointer against
 * the button's rectangle so that a missed Enter or Leave is made up. apply() sets the bold
 * caption, sets the face colour in the yellow style, and moves or drops the keyboard focus.
 */
#include "ui/HoverHighlight.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace zq {

void setButtonFace(QPushButton *button, std::int32_t bgr)
{
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, bgrColor(bgr));
    button->setPalette(pal);
}

ButtonHoverHighlight *ButtonHoverHighlight::install(QPushButton *button, HoverStyle style)
{
    return new ButtonHoverHighlight(button, style);
}

ButtonHoverHighlight::ButtonHoverHighlight(QPushButton *button, HoverStyle style)
    : QObject(button), button_(button), style_(style)
{
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

void ButtonHoverHighlight::apply(bool on)
{
    // on_ is what the move check compares against, so a move that keeps the same inside state
    // calls apply() no more.
    on_ = on;
    QFont font = button_->font();
    font.setBold(on);
    button_->setFont(font);
    if (style_ == HoverStyle::YellowOnFace) {
        QPalette pal = button_->palette();
        // Off, the face comes from the application palette for this button rather than from a
        // colour saved before.
        pal.setColor(QPalette::Button, on ? bgrColor(hoverBack)
                                          : QApplication::palette(button_).color(QPalette::Button));
        button_->setPalette(pal);
    }
    if (on) {
        button_->setFocus(Qt::MouseFocusReason);
    } else if (QWidget *f = QApplication::focusWidget()) {
        // Off the button no control keeps the keyboard focus.
        f->clearFocus();
    }
}

bool ButtonHoverHighlight::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other objects and all events of a disabled button pass untouched; returning false
    // always lets the button handle every event itself.
    if (watched != button_ || !button_->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        apply(true);
        break;
    case QEvent::Leave:
        apply(false);
        break;
    case QEvent::MouseMove: {
        const QPointF p = static_cast<QMouseEvent *>(event)->position();
        const bool inside = p.x() >= 0 && p.x() <= button_->width() && p.y() >= 0
                            && p.y() <= button_->height();
        if (inside != on_)
            apply(inside);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace zq
