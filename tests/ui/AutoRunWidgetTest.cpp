// Runs ended while they let events through: the automatic-run windows' runs
// ended by closing the window, by the end of the program from elsewhere or
// by the small stop button, "Zufällige Kombination" and the go chains ended
// by closing their window. The window goes at once, the run adds nothing
// after the end, the window is gone once the run has returned, and no
// hourglass stays behind.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"

#include "analysis/AnalysisWindow.h"
#include "ui/AnalysisWindowView.h"
#include "ui/HoverHighlight.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;

namespace {

const QString stopText = QStringLiteral(
    "Die Schaltfläche -Stop- wurde wärend eines Durchlaufs angeklickt ,das Programm wird beendet ");

using zq::test::settle;

// A history of two draws, as a grid file.
const QByteArray twoDraws("3,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                          "06.01.2024\t16\t20\t24\t28\t32\t35\t\r"
                          "30.12.2023\t1\t2\t3\t33\t34\t35\t");

enum class End { CloseWindow, ExitProgram, SmallStopButton };

struct EndCase {
    const char *name;
    WindowId id;
    End end;
};

void PrintTo(const EndCase &c, std::ostream *os) { *os << c.name; }

class AutoRunEnd : public test::ShellFolderTest, public ::testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override
    {
        for (const char *file : {"LottoSam1955_2.dat", "LottoSam2000.dat", "LottoMit1999.dat"})
            writeData(QString::fromUtf8(file), twoDraws);
        openShell();
        host.clockStepMs = 1000; // one shuffle pass per group
        host.onYield = [this] {
            QCoreApplication::processEvents();
            host.isExiting = shell->exiting();
            if (atYield)
                atYield();
        };
    }

    QPushButton *button(const QString &text)
    {
        for (QPushButton *b : view->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    QPointer<AnalysisWindowView> view;
    std::function<void()> atYield;
};

TEST_P(AutoRunEnd, TheWindowGoesAndTheRunAddsNothingMore)
{
    const EndCase &c = GetParam();
    view = new AnalysisWindowView(profileOf(c.id), *shell);
    view->show();
    settle();
    AnalysisWindow &w = view->model();
    QPushButton *run = button(QStringLiteral("50 x"));
    QPushButton *smallStop = button(QStringLiteral("Command2"));
    ASSERT_NE(run, nullptr);
    ASSERT_NE(smallStop, nullptr);
    const bool smallStopShownIdle = smallStop->isVisible();
    EXPECT_EQ(smallStopShownIdle, w.profile().game == Game::Saturday);

    int rowsAtEnd = -1;
    bool stopReachable = false;
    atYield = [&] {
        // The end comes in the shuffle of the third group.
        if (rowsAtEnd >= 0 || w.check.runCounter.text() != QLatin1String("2"))
            return;
        rowsAtEnd = w.board.rows();
        QPushButton *bigStop = nullptr;
        for (QPushButton *b : view->findChildren<QPushButton *>())
            if (b->toolTip() == QStringLiteral("Programm beenden"))
                bigStop = b;
        stopReachable = bigStop && !bigStop->isEnabled() && smallStop->isVisible() && smallStop->isEnabled()
                        && view->childAt(smallStop->geometry().center()) == smallStop;
        switch (c.end) {
        case End::CloseWindow: view->close(); break;
        case End::ExitProgram: shell->exitProgram(true); break;
        case End::SmallStopButton: QTest::mouseClick(smallStop, Qt::LeftButton); break;
        }
        EXPECT_TRUE(view->isHidden()) << "the window goes at once";
    };

    QTest::mouseClick(run, Qt::LeftButton);

    ASSERT_GE(rowsAtEnd, 0) << "the run reached its third group";
    EXPECT_TRUE(stopReachable) << "the small stop button is live and on top during a run";
    if (view) { // not yet deleted: the run has just returned
        EXPECT_EQ(view->model().board.rows(), rowsAtEnd) << "no record after the end";
    }
    settle();
    EXPECT_TRUE(view.isNull()) << "closed once the run returned";
    if (c.end == End::SmallStopButton) {
        EXPECT_EQ(host.messageTexts(), QStringList{stopText});
        EXPECT_TRUE(shell->exiting());
    }
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.hourglass.empty() || !host.hourglass.back()) << "no hourglass left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AutoRunEnd,
    ::testing::Values(EndCase{"CloseSaturday", WindowId::SaturdayAuto, End::CloseWindow},
                      EndCase{"ExitFromElsewhereWednesday", WindowId::WednesdayAuto, End::ExitProgram},
                      EndCase{"StopButtonSaturday", WindowId::SaturdayAuto, End::SmallStopButton},
                      EndCase{"StopButtonWednesday", WindowId::WednesdayAuto, End::SmallStopButton}),
    test::printedName);

// A generator window closed during "Zufällige Kombination", in its shuffle
// or in the check that follows it, both under the hourglass: the window
// goes, no record is added after a close in the shuffle and no hourglass
// stays behind.
struct ShuffleCloseCase {
    const char *name;
    WindowId id;
    bool inCheck; // closed in the check, else in the shuffle
};

class ShuffleClose : public AutoRunEnd {};

TEST_F(ShuffleClose, InTheShuffleOrInTheCheck)
{
    for (const ShuffleCloseCase &c : {ShuffleCloseCase{"Saturday6", WindowId::Saturday6, false},
                                      ShuffleCloseCase{"Year12", WindowId::Year12, true},
                                      ShuffleCloseCase{"Wednesday20", WindowId::Wednesday20, false},
                                      ShuffleCloseCase{"Saturday20", WindowId::Saturday20, true}}) {
        SCOPED_TRACE(c.name);
        host.hourglass.clear();
        view = new AnalysisWindowView(profileOf(c.id), *shell);
        view->show();
        settle();
        AnalysisWindow &w = view->model();
        QPushButton *random = button(QStringLiteral("Zufällige Kombination"));
        ASSERT_NE(random, nullptr);
        const int rows = w.board.rows();
        bool closed = false;
        atYield = [&] {
            const bool checking = !w.check.drawCounter.text().isEmpty();
            if (closed || checking != c.inCheck)
                return;
            EXPECT_TRUE(!host.hourglass.empty() && host.hourglass.back()) << "the run shows the hourglass";
            closed = true;
            view->close();
            EXPECT_TRUE(view->isHidden()) << "the window goes at once";
        };

        QTest::mouseClick(random, Qt::LeftButton);

        ASSERT_TRUE(closed) << "the run let events through";
        if (view && !c.inCheck) {
            EXPECT_EQ(view->model().board.rows(), rows) << "no check after the close";
        }
        settle();
        EXPECT_TRUE(view.isNull()) << "closed once the run returned";
        ASSERT_FALSE(host.hourglass.empty());
        EXPECT_FALSE(host.hourglass.back()) << "no hourglass left behind";
        EXPECT_TRUE(host.messages.empty());
        atYield = nullptr;
    }
}

// Go rows and chains ended while they let events through: closing the
// window or ending the program stops the chain at the next check, adds no
// record afterwards and the window goes once the chain has returned; a go
// row started meanwhile in another window runs whole.
class GoRunEnd : public AutoRunEnd {
protected:
    // A window with its slots holding 1..n.
    QPointer<AnalysisWindowView> open(WindowId id)
    {
        QPointer<AnalysisWindowView> shown = new AnalysisWindowView(profileOf(id), *shell);
        shown->show();
        settle();
        AnalysisWindow &w = shown->model();
        for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
            w.entry.numberGroup[k]->setText(QString::number(k + 1));
        return shown;
    }
    static QPushButton *buttonOf(QWidget *window, const QString &text)
    {
        for (QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

TEST_F(GoRunEnd, ClosingTheWindowOrEndingTheProgramStopsTheChain)
{
    for (const bool exitProgram : {false, true}) {
        SCOPED_TRACE(exitProgram ? "program ended" : "window closed");
        view = open(WindowId::Saturday20);
        AnalysisWindow &w = view->model();
        QPushButton *allGo = button(QStringLiteral("Alle (go) prüfen"));
        ASSERT_NE(allGo, nullptr);
        int rowsAtEnd = -1;
        host.hourglass.clear();
        atYield = [&] {
            if (rowsAtEnd >= 0 || w.goRows.rowNumber.text() != QLatin1String("2"))
                return;
            EXPECT_EQ(host.hourglassHolders, 1) << "the chain holds the hourglass";
            rowsAtEnd = w.board.rows();
            if (exitProgram)
                shell->exitProgram(true);
            else
                view->close();
            EXPECT_TRUE(view->isHidden()) << "the window goes at once";
        };

        QTest::mouseClick(allGo, Qt::LeftButton);

        ASSERT_GE(rowsAtEnd, 0) << "the chain reached row 2";
        if (view) { // not yet deleted: the chain has just returned
            EXPECT_EQ(view->model().board.rows(), rowsAtEnd) << "no record after the end";
            EXPECT_FALSE(view->model().busy());
        }
        settle();
        EXPECT_TRUE(view.isNull()) << "the window is gone once the chain returned";
        EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false})) << "the pointer given back once";
        EXPECT_EQ(host.hourglassHolders, 0);
        EXPECT_TRUE(host.messages.empty());
        atYield = nullptr;
        if (exitProgram) {
            EXPECT_TRUE(shell->exiting());
        }
    }
}

TEST_F(GoRunEnd, AGoRowStartedInAnotherWindowRunsWhole)
{
    QPointer<AnalysisWindowView> chainView = open(WindowId::Saturday12);
    QPointer<AnalysisWindowView> rowView = open(WindowId::Saturday6);
    AnalysisWindow &chain = chainView->model();
    AnalysisWindow &row = rowView->model();
    QPushButton *allGo = buttonOf(chainView, QStringLiteral("Alle (go) prüfen"));
    QPushButton *go1 = buttonOf(rowView, QStringLiteral("go"));
    ASSERT_TRUE(allGo && go1);
    bool started = false, closed = false;
    atYield = [&] {
        if (!started && chain.goRows.rowNumber.text() == QLatin1String("2")) {
            started = true;
            QTest::mouseClick(go1, Qt::LeftButton); // the other window's row runs here, whole
        } else if (started && !closed && row.goRows.rowNumber.text() == QLatin1String("1")
                   && row.board.rows() == 1 + 20) {
            closed = true;
            chainView->close(); // the chain's window goes while the other row runs
        }
    };

    QTest::mouseClick(allGo, Qt::LeftButton);

    ASSERT_TRUE(started && closed);
    EXPECT_EQ(row.board.rows(), 1 + 44) << "the other window's row ran all its steps";
    EXPECT_FALSE(row.busy());
    EXPECT_TRUE(row.goRows.buttons[0]->enabled()) << "its window is unlocked again";
    settle();
    EXPECT_TRUE(chainView.isNull()) << "the chain's window is gone once the chain returned";
    ASSERT_FALSE(rowView.isNull());
    EXPECT_TRUE(host.messages.empty());
}

} // namespace

namespace {

using AutoRunHover = test::ShellFolderTest;

// Only the automatic-run windows' container buttons light up under the pointer.
TEST_F(AutoRunHover, ContainerButtonsLightUpUnderThePointer)
{
    openShell();
    struct Case {
        WindowId id;
        QStringList lit;
    };
    const Case cases[] = {
        {WindowId::SaturdayAuto, {"In den Sammelcontainer", " Sammelcontainer öffnen", "Sammelcontainer  schließen"}},
        {WindowId::WednesdayAuto, {"In den Sammelcontainer", " Sammelcontainer  öffnen",
        "Sammelcontainer  schließen"}},
        {WindowId::Saturday20, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        auto *view = new AnalysisWindowView(profileOf(c.id), *shell);
        QStringList lit;
        for (QPushButton *b : view->findChildren<QPushButton *>()) {
            if (auto *h = b->findChild<ButtonHoverHighlight *>()) {
                lit << b->text();
                b->setEnabled(true);
                QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)));
                QCoreApplication::sendEvent(b, &enter);
                QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(b, &move);
                EXPECT_TRUE(h->isHighlighted()) << b->text().toStdString();
                EXPECT_TRUE(b->font().bold());
            }
        }
        EXPECT_EQ(lit, c.lit);
        delete view;
    }
    settle();
}

} // namespace
