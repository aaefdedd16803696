#pragma once
// Ends a dialog test that waits for a dialog which never comes or never
// closes: after the time given, whatever modal window is open is closed and
// the test fails instead of hanging.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zq::test {

class DialogGuard {
public:
    explicit DialogGuard(int ms = 60'000)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the dialog did not close in time";
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        timer_.start(ms);
    }

private:
    QTimer timer_;
};

} // namespace zq::test
