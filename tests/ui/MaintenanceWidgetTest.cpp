// The maintenance window end to end: a draw typed into the "Manuell" row and
// added, then checked against in an analysis window; clicks and double clicks
// on the grids; a delete on Saturday files out of step.

#include "QtPrinters.h"
#include "MaintenanceShellFixture.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/WindowProfile.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/MaintenanceState.h"
#include "ui/AnalysisWindowView.h"
#include "ui/GridView.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zq;
using zq::test::settle;

namespace {

// Rows are separated by carriage returns and each ends with a tab. The leading count runs one
// above the number of draws: it is 3 for two draws here, 4 after the add and 2 after the delete
// below.
const QByteArray saturdayHistory = "3,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                                   "18.07.2026\t5\t17\t33\t35\t39\t47\t\r"
                                   "11.07.2026\t1\t4\t6\t20\t41\t48\t";

// Fixture whose Saturday files are both written before the maintenance window opens, so its grids
// load them.
class MaintenanceWidget : public test::MaintenanceShellFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Both Saturday files start identical, so their grids list the same draws on the same
        // rows.
        for (const char *name : {"LottoSam2000.dat", "LottoSam1955_2.dat"})
            writeData(QString::fromUtf8(name), saturdayHistory);
        openMaintenance();
    }

    template <typename T>
    T *child(const QString &name) const
    {
        // A missing child is reported with its name and null is returned. EXPECT is used because
        // gtest's ASSERT only works in functions returning void.
        T *w = maintenance->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};

TEST_F(MaintenanceWidget, ATypedDrawIsAddedAndCheckedAgainst)
{
    // "Sam 6 / 1955" checks 1..6 before and after the add.
    auto *view = qobject_cast<AnalysisWindowView *>(
        shell->showMenuEntryWindow(profileOf(WindowId::Saturday6).menuIndex));
    ASSERT_NE(view, nullptr);
    settle();
    AnalysisWindow &w = view->model();
    const char *numbers[] = {"1", "2", "3", "4", "5", "6"};
    // Six numbers are typed into the analysis entry. Before the add, board cell (1,0) reads "1".
    for (int k = 0; k < 6; ++k)
        w.entry.numberGroup[size_t(k)]->setText(QString::fromUtf8(numbers[k]));
    w.check.checkButton.click();
    settle();
    EXPECT_EQ(w.board.text(1, 0), QStringLiteral("1"));

    maintenance = MaintenanceWindow::showWindow(*shell);
    settle();
    // The trailing "x" is not kept, since the state below holds only "25.07.2026".
    QTest::keyClicks(child<QLineEdit>("saturdayManualDate"), "25.07.2026x");
    for (int k = 0; k < 6; ++k)
        QTest::keyClicks(child<QLineEdit>(QStringLiteral("saturdayManualZ%1").arg(k + 1)), numbers[k]);
    // Z6 already holds "6", so typing "9" makes "69", and the backspace further down takes it back
    // to "6".
    QTest::keyClicks(child<QLineEdit>("saturdayManualZ6"), "9");    // beyond two characters
    QTest::keyClicks(child<QLineEdit>("saturdayOnlineZ1"), "7");    // filled by the hand-over only
    // The key clicks land in MaintenanceState's fields, so the typed text can be read from the
    // state as well as from the widgets.
    MaintenanceState &m = maintenance->state();
    EXPECT_EQ(m.saturday.manual.date.text(), QStringLiteral("25.07.2026"));
    EXPECT_EQ(m.saturday.manual.numbers[5].text(), QStringLiteral("69"));
    EXPECT_EQ(m.saturday.online.numbers[0].text(), QString());
    child<QLineEdit>("saturdayManualZ6")->backspace();
    EXPECT_EQ(m.saturday.manual.numbers[5].text(), QStringLiteral("6"));

    // The scripted host answers its single confirmation question with yes.
    host.answers = {true};
    QTest::mouseClick(child<QPushButton>("saturdayManualAdd"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.questions.size(), 1u);
    // A successful add empties the manual date field.
    EXPECT_EQ(child<QLineEdit>("saturdayManualDate")->text(), QString());
    // The new draw goes on top, the count rises from 3 to 4, and both files receive the same
    // bytes.
    const QByteArray expected = "4,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                                "25.07.2026\t1\t2\t3\t4\t5\t6\t\r"
                                "18.07.2026\t5\t17\t33\t35\t39\t47\t\r"
                                "11.07.2026\t1\t4\t6\t20\t41\t48\t";
    EXPECT_EQ(data("LottoSam2000.dat"), expected);
    EXPECT_EQ(data("LottoSam1955_2.dat"), expected);

    // The next check counts the new draw.
    w.check.checkButton.click();
    settle();
    // Checking again shows the new draw in history row 1 with 6 hits in column 7. Board cell (1,0)
    // rises from 1 to 2 and cell (1,1) records the six-hit match.
    EXPECT_EQ(w.history.text(1, 0), QStringLiteral("25.07.2026"));
    EXPECT_EQ(w.history.text(1, 7), QStringLiteral("6"));
    EXPECT_EQ(w.board.text(1, 1), QStringLiteral("1")) << "6 er";
    EXPECT_EQ(w.board.text(1, 0), QStringLiteral("2"));
}

TEST_F(MaintenanceWidget, GridClicksSelectDoubleClicksEditAndTheDeleteFollows)
{
    MaintenanceState &m = maintenance->state();
    GridView *grid2000 = maintenance->gridView(m.saturday2000Grid);
    ASSERT_NE(grid2000, nullptr);
    // In row 2, the 11.07.2026 draw, column 3 is Z-3, which holds "6". That is the default the
    // edit prompt offers further down.
    const QRect row2 = grid2000->cellRect(2, 3);
    ASSERT_FALSE(row2.isEmpty());
    QTest::mouseClick(grid2000->viewport(), Qt::LeftButton, {}, row2.center());
    settle();
    // Because the files are in step, the 1955 grid follows to the same row.
    EXPECT_EQ(m.saturday.rememberedDrawRow, 2);
    EXPECT_EQ(m.saturday1955Grid.model.row(), 2);
    EXPECT_TRUE(child<QPushButton>("saturdayDelete")->isEnabled());

    // The scripted input "9" replaces the "6" in the double-clicked cell.
    host.inputs = {QStringLiteral("9")};
    QTest::mouseDClick(grid2000->viewport(), Qt::LeftButton, {}, row2.center());
    settle();
    ASSERT_EQ(host.inputPrompts.size(), 1u);
    EXPECT_EQ(host.inputPrompts[0].defaultText, QStringLiteral("6"));
    EXPECT_EQ(m.saturday2000Grid.model.text(2, 3), QStringLiteral("9"));

    host.answers = {true};
    QTest::mouseClick(child<QPushButton>("saturdayDelete"), Qt::LeftButton);
    settle();
    // Deleting the selected 11.07.2026 draw leaves one draw in each file, and the count falls from
    // 3 to 2.
    const QByteArray left = "2,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r18.07.2026\t5\t17\t33\t35\t39\t47\t";
    EXPECT_EQ(data("LottoSam2000.dat"), left);
    EXPECT_EQ(data("LottoSam1955_2.dat"), left);
}

TEST_F(MaintenanceWidget, OnFilesOutOfStepAClickAndADeleteActOnTheClickedDraw)
{
    // The 2000 file has a draw on top that the 1955 file lacks, as a
    // download that fetched only the 2000 file leaves them.
    const QByteArray head = "  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t";
    const QByteArray draw0725 = "25.07.2026\t2\t9\t13\t21\t30\t44\t";
    const QByteArray draw0718 = "18.07.2026\t5\t17\t33\t35\t39\t47\t";
    const QByteArray draw0711 = "11.07.2026\t1\t4\t6\t20\t41\t48\t";
    // Only the 2000 file is rewritten, so each shared date sits one row lower in the 2000 grid
    // than in the 1955 grid.
    writeData("LottoSam2000.dat", "4,8;" + head + "\r" + draw0725 + "\r" + draw0718 + "\r" + draw0711);
    // Reloading puts the rewritten file into the grids before any click.
    LoadHistoryDatabases(maintenance->state());
    settle();
    MaintenanceState &m = maintenance->state();
    GridView *grid2000 = maintenance->gridView(m.saturday2000Grid);
    ASSERT_NE(grid2000, nullptr);
    auto clickRow = [&](int r) {
        QTest::mouseClick(grid2000->viewport(), Qt::LeftButton, {}, grid2000->cellRect(r, 3).center());
        settle();
    };
    // A 1955 row counts as marked when its first cell's background is markBack.
    auto marked1955 = [&](int r) { return m.saturday1955Grid.model.format(r, 0).back == markBack; };

    // 25.07.2026: nothing in the 1955 grid follows or is marked.
    clickRow(1);
    // 25.07.2026 has no match in the 1955 grid, so its row stays at 0.
    EXPECT_EQ(m.saturday1955Grid.model.row(), 0);
    EXPECT_FALSE(marked1955(1));
    EXPECT_FALSE(marked1955(2));
    // 18.07.2026: the 1955 grid follows to the same draw, one row higher.
    clickRow(2);
    // 18.07.2026 is row 2 in the 2000 grid and row 1 in the 1955 grid.
    EXPECT_EQ(m.saturday1955Grid.model.row(), 1);
    EXPECT_TRUE(marked1955(1));
    EXPECT_FALSE(marked1955(2));

    host.answers = {true};
    QTest::mouseClick(child<QPushButton>("saturdayDelete"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(host.messages.empty());
    // The draw is deleted by date from both files. The 2000 file drops from 3 to 2 draws and the
    // 1955 file from 2 to 1.
    EXPECT_EQ(data("LottoSam2000.dat"), "3,8;" + head + "\r" + draw0725 + "\r" + draw0711);
    EXPECT_EQ(data("LottoSam1955_2.dat"), "2,8;" + head + "\r" + draw0711);

    // 25.07.2026 goes from the 2000 file alone, and the message says so.
    clickRow(1);
    host.answers = {true};
    QTest::mouseClick(child<QPushButton>("saturdayDelete"), Qt::LeftButton);
    settle();
    EXPECT_EQ(host.messageTexts(), QStringList{"Die Ziehung vom 25.07.2026 stand nicht in \"LottoSam1955_2.dat\"; "
                                               "sie wurde nur aus \"LottoSam2000.dat\" gelöscht."});
    // With 25.07.2026 gone, both files hold the same single draw again.
    EXPECT_EQ(data("LottoSam2000.dat"), "2,8;" + head + "\r" + draw0711);
    EXPECT_EQ(data("LottoSam1955_2.dat"), "2,8;" + head + "\r" + draw0711);
}

TEST_F(MaintenanceWidget, AbbrechenLadenOpensAFreshWindow)
{
    // Text set in the old window's state must not reach the fresh one.
    maintenance->state().saturday.manual.date.setText("25.07.2026");
    QPointer<MaintenanceWindow> old = maintenance;
    // The button is found by its label, leading space included.
    for (QPushButton *b : maintenance->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral(" Abbrechen / laden"))
            QTest::mouseClick(b, Qt::LeftButton);
    settle();
    // The QPointer is null once the old window has been destroyed.
    EXPECT_FALSE(old);
    auto *fresh = qobject_cast<MaintenanceWindow *>(shell->findWindow("frmdatpf"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->state().saturday.manual.date.text(), QString());
    // The fresh window's grid reloads from the files: a header row plus two draws.
    EXPECT_EQ(fresh->state().saturday2000Grid.model.rows(), 3);
}

} // namespace
