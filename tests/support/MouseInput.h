/*
 * Delivers synthetic mouse presses and releases synchronously to a widget, so tests can click its
 * centre without a real pointer.
 */
#pragma once
// Mouse presses and releases sent straight to a widget.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace zq::test {

inline void sendMouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline QPointF centre(const QWidget *w)
{
    return QPointF(w->width() / 2.0, w->height() / 2.0);
}

inline void clickOn(QWidget *w)
{
    sendMouse(w, QEvent::MouseButtonPress, centre(w), Qt::LeftButton, Qt::LeftButton);
    // The release reports no buttons still held, since the left one has just come up.
    sendMouse(w, QEvent::MouseButtonRelease, centre(w), Qt::LeftButton, Qt::NoButton);
}

} // namespace zq::test
