#include "DialogGuard.h"
#include "app/ProgramShell.h"
#include "ui/QtHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zq;
using namespace zq::test;

namespace {

// ---- Qt host ---------------------------------------------------------------

TEST(QtHostTest, HourglassIsBalanced)
{
    QtHost host;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    host.setHourglass(true);
    host.setHourglass(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    host.setHourglass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtHostTest, RandomNumbersLieInTheUnitInterval)
{
    QtHost host;
    host.randomize();
    double lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const double r = host.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

TEST(QtHostTest, YieldReportsTheForcedExit)
{
    QTemporaryDir dir;
    QtHost host;
    ProgramShell shell(host, dir.path());
    EXPECT_TRUE(host.yieldEvents());
    EXPECT_FALSE(host.exiting());
    shell.exitProgram(true);
    EXPECT_TRUE(host.exiting());
    EXPECT_FALSE(host.yieldEvents());
}

TEST(QtHostTest, QuestionIsTrueOnlyForOk)
{
    QtHost host;
    for (bool ok : {true, false}) {
        QString title, okText, cancelText;
        const DialogGuard guard;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            okText = box->button(QMessageBox::Ok)->text();
            cancelText = box->button(QMessageBox::Cancel)->text();
            box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(host.question("Wollen Sie das Programm wirklich beenden ?",
                                "Wenn ja , dann bestätigen Sie bitte mit OK"),
                  ok);
        EXPECT_EQ(title, "Wollen Sie das Programm wirklich beenden ?");
        EXPECT_EQ(okText, "OK");
        EXPECT_EQ(cancelText, "Abbrechen");
    }
}

TEST(QtHostTest, MessageWithoutTitleShowsTheProgramName)
{
    QtHost host;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Warning;
    const DialogGuard guard;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    host.message("Sie haben keinen Datensatz ausgewählt");
    EXPECT_EQ(title, "Zahlenquirl");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

} // namespace
