// Two windows on one container file, as the user has them: the 20-number
// window of the Saturday draws since 1955 and the automatic-run window, both
// on "SamNoNo6aus4.dat". A record that the automatic-run window moves into
// the container reaches the other window at once; a delete or a mark there
// hits the record the user clicked, and nothing when none is clicked.

#include "QtPrinters.h"
#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"
#include "MouseInput.h"

#include "analysis/AnalysisWindow.h"
#include "store/GridFile.h"
#include "store/GridModel.h"
#include "ui/AnalysisWindowView.h"
#include "ui/GridView.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zq;
using zq::test::settle;

namespace {

const QString sharedFile = QStringLiteral("SamNoNo6aus4.dat");

// A record row of 27 cells: the total, "0", "0", "1", "2", the numbers
// from column 5 and the empty mark.
QByteArray recordLine(const QString &total, const QStringList &numbers)
{
    QStringList cells{total, "0", "0", "1", "2"};
    cells << numbers;
    while (cells.size() < 27)
        cells << QString();
    return cells.join(QLatin1Char('\t')).toLatin1();
}

QStringList oneTo20()
{
    QStringList out;
    for (int k = 1; k <= 20; ++k)
        out << QString::number(k);
    return out;
}

// A grid file of the given record rows under a header row.
QByteArray gridFile(const QList<QByteArray> &records)
{
    QByteArray out = QByteArray::number(records.size() + 1) + ",27;Gewinntreffer";
    out += QByteArray(26, '\t');
    for (const QByteArray &r : records)
        out += '\r' + r;
    return out;
}

// Column 0 of every record of a grid.
QStringList totals(const GridModel &g)
{
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, 0);
    return out;
}

class SharedContainerWidgets : public test::ShellFolderTest {
protected:
    void SetUp() override
    {
        // Eleven kept records "1" .. "11", newest first.
        QList<QByteArray> kept;
        for (int i = 1; i <= 11; ++i)
            kept << recordLine(QString::number(i), {QString::number(i + 20)});
        writeData(sharedFile, gridFile(kept));
        // The automatic-run window's board: one record to keep.
        writeData(QStringLiteral("SamNo6aus492.dat"), gridFile({recordLine("99", oneTo20())}));

        openShell();
        generator = new AnalysisWindowView(profileOf(WindowId::Saturday20), *shell);
        automatic = new AnalysisWindowView(profileOf(WindowId::SaturdayAuto), *shell);
        generator->show();
        automatic->show();
        settle();
    }
    QByteArray fileNow() const { return data(sharedFile); }

    static GridView *grid(QWidget *view, const QString &name)
    {
        for (GridView *g : view->findChildren<GridView *>())
            if (g->accessibleName() == name)
                return g;
        return nullptr;
    }
    static void press(QWidget *view, const QString &caption)
    {
        for (QPushButton *b : view->findChildren<QPushButton *>()) {
            if (b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // A click on a number cell of record row r.
    static void clickRow(QWidget *view, const QString &gridName, int r)
    {
        GridView *g = grid(view, gridName);
        ASSERT_NE(g, nullptr);
        const QRect cell = g->cellRect(r, 5);
        ASSERT_FALSE(cell.isEmpty()) << "row " << r << " is in view";
        test::sendMouse(g->viewport(), QEvent::MouseButtonPress, cell.center(), Qt::LeftButton, Qt::LeftButton);
        test::sendMouse(g->viewport(), QEvent::MouseButtonRelease, cell.center(), Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // The automatic-run window moves its board record into the container.
    void keepAutomaticRecord()
    {
        automatic->model().autoRun.openContainerButton.setEnabled(true); // as a finished run leaves it
        press(automatic, QStringLiteral(" Sammelcontainer öffnen"));
        clickRow(automatic, QStringLiteral("Anzeigetafel"), 1);
        press(automatic, QStringLiteral("In den Sammelcontainer"));
    }
    AnalysisWindow &gen() { return generator->model(); }

    QPointer<AnalysisWindowView> generator, automatic;
};

const QStringList afterKeep{"99", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

TEST_F(SharedContainerWidgets, DeleteAfterTheOtherWindowSavedRemovesTheClickedRecord)
{
    clickRow(generator, QStringLiteral("Sammelcontainer"), 2); // record "2"
    keepAutomaticRecord();
    ASSERT_EQ(totals(gen().container), afterKeep) << "the other window's save is read in";
    EXPECT_EQ(gen().container.row(), 3) << "record 2 stays selected";
    EXPECT_EQ(gen().container.format(3, 5).back, 0x00FFFF) << "and tinted";

    host.answers = {true};
    press(generator, QStringLiteral("Datensatz  löschen"));
    ASSERT_EQ(host.questions.size(), 1u);
    QStringList expected = afterKeep;
    expected.removeAll(QStringLiteral("2"));
    EXPECT_EQ(totals(gen().container), expected) << "the oldest record stays";
    EXPECT_EQ(totals(automatic->model().container), expected);
    EXPECT_EQ(fileNow(), gridFileBytes(gen().container));
}

TEST_F(SharedContainerWidgets, MarkAfterTheOtherWindowSavedMarksTheClickedRecord)
{
    clickRow(generator, QStringLiteral("Sammelcontainer"), 2);
    keepAutomaticRecord();
    press(generator, QStringLiteral("merken"));

    GridModel onDisk(1, 1);
    ASSERT_TRUE(FlexGrid_Read(filePath(sharedFile), onDisk).read());
    ASSERT_EQ(totals(onDisk), afterKeep);
    for (int r = 1; r < onDisk.rows(); ++r)
        EXPECT_EQ(onDisk.text(r, 25), r == 3 ? QStringLiteral("X") : QString()) << "row " << r;
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SharedContainerWidgets, DeleteWithoutAClickDeletesNothing)
{
    keepAutomaticRecord();
    const QByteArray before = fileNow();
    host.answers = {true};
    press(generator, QStringLiteral("Datensatz  löschen"));
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(totals(gen().container), afterKeep);
    EXPECT_EQ(fileNow(), before);
}

} // namespace
