#include "DialogGuard.h"
#include "app/ProgramShell.h"
#include "ui/QtHost.h"

#include <QApplication>
#include <QInputDialog>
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

TEST(QtHostTest, InputBoxTellsCancelFromAnEmptyAnswer)
{
    QtHost host;
    struct Case {
        QString typed;
        bool ok;
        std::optional<QString> answer;
    };
    for (const Case &c : {Case{"", true, QString()}, Case{"17", true, QString("17")}, Case{"17", false, std::nullopt}}) {
        QString title, label, offered, okText, cancelText;
        const DialogGuard guard;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            label = box->labelText();
            offered = box->textValue();
            okText = box->okButtonText();
            cancelText = box->cancelButtonText();
            box->setTextValue(c.typed);
            if (c.ok)
                box->accept();
            else
                box->reject();
        });
        const std::optional<QString> answer = host.inputBox("Neue Zahl", "Neue Zahl hinzufügen", "Z-1");
        EXPECT_EQ(answer.has_value(), c.answer.has_value());
        if (answer && c.answer) {
            EXPECT_EQ(*answer, *c.answer);
            EXPECT_FALSE(answer->isNull());
        }
        EXPECT_EQ(title, "Neue Zahl hinzufügen");
        EXPECT_EQ(label, "Neue Zahl");
        EXPECT_EQ(offered, "Z-1");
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
