// "prüfen" end to end in one window of each group: the group typed or set,
// the button clicked, the record on the board and the counts in the history.

#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"
#include "WidgetLookup.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowProfile.h"
#include "ui/AnalysisWindowView.h"
#include "ui/GridView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;

// Readable QStrings in failure messages.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using zq::test::settle;

// Three draws: 6, 3 and 0 hits for a group holding 1..6 and none of 40..49.
QByteArray historyFile()
{
    return QByteArray("4,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                      "06.01.2024\t1\t2\t3\t4\t5\t6\t\r"
                      "30.12.2023\t1\t2\t3\t40\t41\t42\t\r"
                      "23.12.2023\t40\t41\t42\t43\t44\t45\t");
}

using zq::test::buttonWith;
using zq::test::gridNamed;

struct WidgetCase {
    WindowId id;
    bool typed;       // the group is typed into the slots
    const char *total;
};

class CheckWidget : public test::ShellFolderTest, public ::testing::WithParamInterface<WidgetCase> {
protected:
    void SetUp() override { openShell(); }
};

TEST_P(CheckWidget, PruefenPutsTheResultOnTheBoard)
{
    const WidgetCase &c = GetParam();
    const WindowProfile *p = &profileOf(c.id);
    ASSERT_NE(p, nullptr);
    writeData(QString::fromUtf8(p->historyFile), historyFile());

    auto *view = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(p->menuIndex));
    ASSERT_NE(view, nullptr);
    settle();
    AnalysisWindow &w = view->model();

    // The group: 1..n in its slots (the filter windows test 1..6 only),
    // typed where the case says so.
    QStringList group;
    for (int k = 1; k <= p->slotCount; ++k)
        group << (p->isFilter() && k > 6 ? QString() : QString::number(k));
    if (c.typed) {
        const QList<QLineEdit *> edits = view->findChildren<QLineEdit *>();
        ASSERT_GE(edits.size(), p->slotCount);
        for (int k = 0; k < p->slotCount; ++k)
            QTest::keyClicks(edits[k], group[k]);
    } else {
        for (int k = 0; k < p->slotCount; ++k)
            w.entry.numberGroup[size_t(k)]->setText(group[k]);
    }
    for (int k = 0; k < p->slotCount; ++k)
        ASSERT_EQ(w.entry.numberGroup[size_t(k)]->text(), group[k]) << k;

    QPushButton *check = buttonWith<QPushButton>(view, QStringLiteral("prüfen"));
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    settle();

    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(check->isEnabled()) << "unlocked after the run";
    EXPECT_EQ(w.check.drawCounter.text(), p->yearAnalysis ? QStringLiteral("52") : QStringLiteral("3"));

    GridView *history = gridNamed(view, QStringLiteral("Ziehungen"));
    ASSERT_NE(history, nullptr);
    ASSERT_GE(history->model()->rows(), 4);
    EXPECT_EQ(history->model()->text(1, 7), QStringLiteral("6"));
    EXPECT_EQ(history->model()->text(2, 7), QStringLiteral("3"));
    EXPECT_EQ(history->model()->text(3, 7), QStringLiteral("0"));

    GridView *board = gridNamed(view, QStringLiteral("Anzeigetafel"));
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->model()->rows(), 2);
    const int totalCol = p->isFilter() ? 1 : 0;
    const int firstNumber = p->isFilter() ? 6 : 5;
    EXPECT_EQ(board->model()->text(1, totalCol), QString::fromUtf8(c.total));
    EXPECT_EQ(board->model()->text(1, totalCol + 1), QStringLiteral("1")) << "6 er";
    EXPECT_EQ(board->model()->text(1, firstNumber), QStringLiteral("1"));
    EXPECT_EQ(board->model()->text(1, firstNumber + p->slotCount - 1), group.last());
    const QImage shot = view->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    view->close();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Groups, CheckWidget,
                         ::testing::Values(WidgetCase{WindowId::Saturday6, true, "2"},
                                           WidgetCase{WindowId::Saturday12, false, "2"},
                                           WidgetCase{WindowId::Saturday20, false, "2"},
                                               WidgetCase{WindowId::SaturdayFilter, false, "2"}));

} // namespace
