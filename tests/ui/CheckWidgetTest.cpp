// "prüfen" end to end in one window of each group: the group typed or set,
// the button clicked, the record on the board and the counts in the history.

#include "CaseNames.h"
#include "QtPrinters.h"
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

void PrintTo(const WidgetCase &c, std::ostream *os) { *os << windowName(c.id); }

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
                                           WidgetCase{WindowId::SaturdayFilter, false, "2"}),
                         test::printedName);

// Six draws with 6, 5, 4, 3, 2 and 0 hits for a group holding 1..6 and none
// of 40..49: a check's counts in its middle differ from those at its end.
QByteArray sixDraws()
{
    return QByteArray("7,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                      "06.01.2024\t1\t2\t3\t4\t5\t6\t\r"
                      "30.12.2023\t1\t2\t3\t4\t5\t40\t\r"
                      "23.12.2023\t1\t2\t3\t4\t41\t42\t\r"
                      "16.12.2023\t1\t2\t3\t43\t44\t45\t\r"
                      "09.12.2023\t1\t2\t46\t47\t48\t49\t\r"
                      "02.12.2023\t40\t41\t42\t43\t44\t45\t");
}

struct RunCase {
    const char *name;
    WindowId id;
    const char *button;  // caption or tooltip of the button that starts the run
    int filled;          // the slots holding 1..filled
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

class RunWidget : public test::ShellFolderTest, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override { openShell(); }
};

// A run of many checks in a window on screen: the pointer is the hourglass
// from the click to the run's end, held once; whenever the window repaints,
// the counters and "Ergebnis von .. Ziehungen" show the check whose record
// tops the board.
TEST_P(RunWidget, ThePointerStaysAndTheWindowShowsFinishedChecks)
{
    const RunCase &c = GetParam();
    const WindowProfile &p = profileOf(c.id);
    writeData(QString::fromUtf8(p.historyFile), sixDraws());
    auto *view = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(p.menuIndex));
    ASSERT_NE(view, nullptr);
    settle();
    AnalysisWindow &w = view->model();
    for (int k = 0; k < p.slotCount; ++k)
        w.entry.numberGroup[size_t(k)]->setText(k < c.filled ? QString::number(k + 1) : QString());

    // The labels of the draw counter and "6 er" .. "3 er", found by what
    // they are given to show.
    WinCounters &counters = w.check.counters;
    Field *fields[] = {&w.check.drawCounter, &counters.six, &counters.five, &counters.four, &counters.three};
    std::vector<QLabel *> labels;
    for (Field *f : fields) {
        const QString marker = QStringLiteral("shown-%1").arg(labels.size());
        f->setText(marker);
        labels.push_back(nullptr);
        for (QLabel *l : view->findChildren<QLabel *>())
            if (l->text() == marker)
                labels.back() = l;
        ASSERT_NE(labels.back(), nullptr) << marker.toStdString();
        f->setText(QString());
    }
    QPushButton *start = buttonWith<QPushButton>(view, QString::fromUtf8(c.button));
    ASSERT_NE(start, nullptr);
    const int totalColumn = p.record.totalColumn();

    host.hourglass.clear();
    int yields = 0;
    std::vector<int> holders;
    QStringList unfinished;
    host.onYield = [&] {
        QCoreApplication::processEvents();
        ++yields;
        holders.push_back(host.hourglassHolders);
        QStringList shown, finished{QStringLiteral("6")};
        for (const QLabel *l : labels)
            shown << l->text();
        for (int col = totalColumn + 1; col <= totalColumn + 4; ++col)
            finished << w.board.text(1, col);
        if (shown != finished)
            unfinished << shown.join(QLatin1Char(' '));
    };

    QTest::mouseClick(start, Qt::LeftButton);
    settle();

    EXPECT_GT(yields, 1);
    EXPECT_TRUE(unfinished.isEmpty()) << unfinished.size() << " repaints showed a check unfinished, the first \""
                                      << unfinished.value(0).toStdString() << '"';
    EXPECT_EQ(holders, std::vector<int>(holders.size(), 1)) << "the hourglass at every repaint";
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false})) << "held once for the whole run";
    EXPECT_EQ(host.hourglassHolders, 0);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(host.messages.empty());
    host.onYield = nullptr;
    view->close();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Runs, RunWidget,
                         ::testing::Values(RunCase{"ChainSaturday6", WindowId::Saturday6, "Alle (go) prüfen", 6},
                                           RunCase{"SweepSaturdayFilter", WindowId::SaturdayFilter,
                                                   "Zahl abwechselnd hinzufügen", 4}),
                         test::printedName);

} // namespace
