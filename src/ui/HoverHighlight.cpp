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
    : QObject(button), m_button(button), m_style(style)
{
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

void ButtonHoverHighlight::apply(bool on)
{
    m_on = on;
    QFont f = m_button->font();
    f.setBold(on);
    m_button->setFont(f);
    if (m_style == HoverStyle::YellowOnFace) {
        QPalette pal = m_button->palette();
        pal.setColor(QPalette::Button, on ? bgrColor(kHoverBack)
                                          : QApplication::palette(m_button).color(QPalette::Button));
        m_button->setPalette(pal);
    }
    if (on) {
        m_button->setFocus(Qt::MouseFocusReason);
    } else if (QWidget *f = QApplication::focusWidget()) {
        // Off the button no control keeps the keyboard focus.
        f->clearFocus();
    }
}

bool ButtonHoverHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button || !m_button->isEnabled())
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
        const bool inside = p.x() >= 0 && p.x() <= m_button->width() && p.y() >= 0
                            && p.y() <= m_button->height();
        if (inside != m_on)
            apply(inside);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace zq
