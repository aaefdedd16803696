// The program ends when its last window is gone, but not while a window is
// being opened (its load may show a box) nor while a box is open: a window
// opened right after the last one closed keeps the program, and a box open
// when the last window closes holds the end until it goes.

#include "QtPrinters.h"
#include "CaseNames.h"
#include "DialogGuard.h"
#include "ShellFixture.h"

#include "app/HelpWindows.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace zq;
using namespace zq::test;

namespace {

struct OpeningCase {
    const char *name;
    int menuIndex;
    QString form;
    const char *damagedFile;  // read by the window's load
};

void PrintTo(const OpeningCase &c, std::ostream *os) { *os << c.name; }

const OpeningCase openingCases[] = {
    {"AnalysisWindow", profileOf(WindowId::Saturday6).menuIndex, formOf(WindowId::Saturday6),
     profileOf(WindowId::Saturday6).boardFile},
    {"MaintenanceWindow", 12, "frmdatpf", "LottoSam2000.dat"},
};

class QuitCheckWhileOpening : public ShellTest, public ::testing::WithParamInterface<OpeningCase> {};

// The last window closes and another opens before the quit check runs; the
// new window's load shows a box, and the box lets events through as a
// modal box does.
TEST_P(QuitCheckWhileOpening, AWindowOpenedRightAfterTheLastCloseKeepsTheProgram)
{
    const OpeningCase &c = GetParam();
    writeData(QString::fromUtf8(c.damagedFile), "keine Tabelle");
    shell->openHelp(HelpKind::Filters);
    settle();
    QWidget *help = shell->findWindow(HelpWindow::formName(HelpKind::Filters));
    ASSERT_NE(help, nullptr);
    host.onMessage = [](const ScriptedHost::Box &) { QCoreApplication::processEvents(); };

    help->close();
    QWidget *w = shell->showMenuEntryWindow(c.menuIndex);
    settle();
    EXPECT_EQ(ended, 0) << "the program ended while the window opened";
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.damagedFile))))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(openNames(), QStringList{c.form});
    ASSERT_NE(w, nullptr);

    // Its close ends the program.
    host.onMessage = nullptr;
    w->close();
    settle();
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitCheckWhileOpening, ::testing::ValuesIn(openingCases), printedName);

// The last window closes while a box is open: the program ends once the box
// has gone, not inside it.
TEST_F(ShellTest, ABoxOpenWhenTheLastWindowClosesHoldsTheEndUntilItGoes)
{
    const DialogGuard guard;
    shell->openHelp(HelpKind::Filters);
    settle();
    QWidget *help = shell->findWindow(HelpWindow::formName(HelpKind::Filters));
    ASSERT_NE(help, nullptr);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zahlenquirl"),
                    QStringLiteral("Die Datei kann nicht gelesen werden."), QMessageBox::Ok);
    int endedDuringBox = -1;
    QTimer::singleShot(0, &box, [&] {
        help->close();
        // Runs after the quit check the close asked for.
        QTimer::singleShot(0, &box, [&] {
            endedDuringBox = ended;
            box.button(QMessageBox::Ok)->click();
        });
    });
    box.exec();
    EXPECT_EQ(endedDuringBox, 0);
    EXPECT_TRUE(shell->openWindows().empty());
    settle();
    EXPECT_EQ(ended, 1) << "the program went on without a window";
}

} // namespace
