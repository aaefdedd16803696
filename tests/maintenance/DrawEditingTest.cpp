// Deleting the selected draw: the question, the bytes written, a draw one
// Saturday file lacks, and no limit on the number of draws.

#include "QtPrinters.h"
#include "MaintenanceFixture.h"

using namespace zq;
using namespace zq::test;

namespace {

// Adds nothing to MaintenanceFixture; each test gets its own temporary folder, scripted host and
// freshly opened state.
class DrawDelete : public MaintenanceFixture {};

TEST_F(DrawDelete, SaturdayDeleteRemovesTheDrawFromBothFiles)
{
    writeHistory();
    open();
    ActivateMaintenanceWindow(*m);
    // Row 1 is clicked first and row 2 last, so row 2, draw 11.07.2026, is the one remembered and
    // deleted from both Saturday files, while row 1 keeps its mark.
    click(Game::Saturday, 1);
    click(Game::Saturday, 2);
    host.answers = {true};
    // The hourglass record is emptied so that only the delete's own switching is compared below.
    host.hourglass.clear();

    m->saturday.deleteButton.click();

    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].title, QStringLiteral("Soll der Datensatz wirklich gelöscht werden ?"));
    EXPECT_EQ(host.questions[0].text, QStringLiteral("Wenn ja , dann bestätigen Sie bitte mit OK"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0718}));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0718, draw0704}));
    // The hourglass is switched on once and off once across the delete.
    EXPECT_EQ(host.hourglass, (std::vector<bool>{true, false}));
    // The other marked draw keeps its mark; nothing is remembered any more.
    EXPECT_EQ(m->saturday1955Grid.model.format(1, 3).back, markBack);
    // After the delete, row 2 of the 1955 grid holds 04.07.2026, which was never marked, so its
    // back colour is -1.
    EXPECT_EQ(m->saturday1955Grid.model.format(2, 3).back, -1);
    EXPECT_EQ(m->saturday.rememberedDrawRow, 0);

    // A second confirmed delete removes nothing and writes nothing.
    QFile::remove(path("LottoSam2000.dat"));
    host.answers = {true};
    m->saturday.deleteButton.click();
    // The file was removed just before, so its absence shows that the second delete wrote nothing.
    EXPECT_FALSE(QFile::exists(path("LottoSam2000.dat")));
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 2);
}

TEST_F(DrawDelete, WednesdayDeleteOfTheLastDraw)
{
    writeHistory();
    open();
    // The Wednesday file holds 22.07.2026 and then 15.07.2026, so row 2 is its last draw.
    click(Game::Wednesday, 2);
    host.answers = {true};
    m->wednesday.deleteButton.click();
    EXPECT_EQ(read("LottoMit1999.dat"), historyBytes(wednesdayHead, {draw0722}));
    // Three rows are the header and the two loaded Saturday draws: a Wednesday delete leaves the
    // Saturday grid as it was.
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 3);
}

TEST_F(DrawDelete, CancelChangesNothing)
{
    writeHistory();
    open();
    const QByteArray before = read("LottoMit1999.dat");
    click(Game::Wednesday, 1);
    m->wednesday.deleteButton.click();   // no answer: Cancel
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 3);
    EXPECT_EQ(read("LottoMit1999.dat"), before);
    // Cancel keeps the remembered row, so the same draw stays selected for a later delete.
    EXPECT_EQ(m->wednesday.rememberedDrawRow, 1);
}

TEST_F(DrawDelete, ADrawThe1955FileLacksGoesFromThe2000FileAlone)
{
    // The 1955 file lacks 11.07.2026, which is the draw at row 2 of the 2000 grid.
    write("LottoSam2000.dat", historyBytes(saturdayHead, {draw0718, draw0711}));
    write("LottoSam1955_2.dat", historyBytes(saturdayHead, {draw0718}));
    open();
    ActivateMaintenanceWindow(*m);
    click(Game::Saturday, 2);
    // The 1955 grid does not hold the draw: it neither follows nor is marked.
    EXPECT_EQ(m->saturday1955Grid.model.row(), 0);
    EXPECT_EQ(m->saturday1955Grid.model.format(1, 0).back, -1);

    host.answers = {true};
    m->saturday.deleteButton.click();

    EXPECT_EQ(host.messageTexts(), QStringList{"Die Ziehung vom 11.07.2026 stand nicht in \"LottoSam1955_2.dat\"; sie "
                                               "wurde nur aus \"LottoSam2000.dat\" gelöscht."});
    EXPECT_EQ(m->saturday2000Grid.model.rows(), 2);
    // Two rows are the header and 18.07.2026, so the 1955 grid is not touched.
    EXPECT_EQ(m->saturday1955Grid.model.rows(), 2);
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0718}));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0718}));
}

TEST_F(DrawDelete, KeepsEveryOtherDrawOfALongHistory)
{
    constexpr int draws = 12600;
    QList<QByteArray> rows;
    for (int i = 0; i < draws; ++i)
        rows << QByteArray::number(i) + "\t1\t2\t3\t4\t5\t6\t";
    write("LottoMit1999.dat", historyBytes(wednesdayHead, rows));
    open();
    // Row 12550 holds draw index 12549, because row 0 of the grid is the header; that is why
    // removeAt below takes 12549.
    click(Game::Wednesday, 12550);
    host.answers = {true};
    m->wednesday.deleteButton.click();

    rows.removeAt(12549);
    EXPECT_EQ(read("LottoMit1999.dat"), historyBytes(wednesdayHead, rows));
}

} // namespace
