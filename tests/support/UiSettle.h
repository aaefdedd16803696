#pragma once
// Lets the widget tests' pending events and deferred deletes run.

#include <QCoreApplication>
#include <QEvent>

namespace zq::test {

inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zq::test
