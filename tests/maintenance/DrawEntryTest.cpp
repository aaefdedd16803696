// Adding draws from the entry rows: the bytes written, the messages for empty
// fields, the question, the online hand-over and what an add forgets.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "MaintenanceFixture.h"

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

// These are the six numbers typed for 25.07.2026, and draw0725 is the file row they become; the
// trailing tab leaves the eighth cell empty.
const QStringList numbers0725 = {"2", "9", "13", "21", "30", "44"};
const QByteArray draw0725 = "25.07.2026\t2\t9\t13\t21\t30\t44\t";

class DrawEntry : public MaintenanceFixture {};

TEST_F(DrawEntry, SaturdayDrawGoesOnTopOfBothSaturdayFiles)
{
    writeHistory();
    open();
    const QByteArray wednesdayBefore = read("LottoMit1999.dat");
    type(m->saturday.manual, "25.07.2026", numbers0725);
    // Text in the Wednesday row shows that a Saturday add leaves the other side's entry rows
    // alone.
    m->wednesday.manual.date.setText("29.07.2026");
    host.answers = {true};

    m->saturday.manual.addButton.click();

    EXPECT_TRUE(host.messages.empty());
    // The question comes even though every field is filled, and the true answer lets the draw be
    // saved.
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].title, QStringLiteral("Der Datensatz ist unvollständig!"));
    EXPECT_EQ(host.questions[0].text,
              QStringLiteral("Soll der Datensatz übernommen werden ? Wenn ja ,bestätigen Sie bitte mit OK"));
    // The new draw goes above the loaded draws, as row 1 of both Saturday files, and the 1955 file
    // keeps its extra 04.07.2026 draw at the bottom.
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711}));
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704}));
    EXPECT_EQ(read("LottoMit1999.dat"), wednesdayBefore);
    // Both Saturday rows are empty again; the Wednesday row keeps its text.
    EXPECT_EQ(m->saturday.manual.date.text(), QString());
    EXPECT_EQ(m->saturday.manual.numbers[5].text(), QString());
    EXPECT_EQ(m->wednesday.manual.date.text(), QStringLiteral("29.07.2026"));
}

TEST_F(DrawEntry, WednesdayDrawGoesIntoTheWednesdayFileOnly)
{
    writeHistory();
    open();
    const QByteArray sat2000 = read("LottoSam2000.dat");
    const QByteArray sat1955 = read("LottoSam1955_2.dat");
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", "6"});
    // A number in the Wednesday online row and a Saturday date show which rows this add empties.
    m->wednesday.online.numbers[0].setText("7");
    m->saturday.manual.date.setText("25.07.2026");
    host.answers = {true};

    m->wednesday.manual.addButton.click();

    EXPECT_EQ(read("LottoMit1999.dat"),
              historyBytes(wednesdayHead, {"29.07.2026\t1\t2\t3\t4\t5\t6\t", draw0722, draw0715}));
    EXPECT_EQ(read("LottoSam2000.dat"), sat2000);
    EXPECT_EQ(read("LottoSam1955_2.dat"), sat1955);
    // The add empties the Wednesday online row too, not the Saturday rows.
    EXPECT_EQ(m->wednesday.online.numbers[0].text(), QString());
    EXPECT_EQ(m->saturday.manual.date.text(), QStringLiteral("25.07.2026"));
}

TEST_F(DrawEntry, AnEditReachesTheFileWithTheNextAdd)
{
    writeHistory();
    open();
    // Answers are used in order: "18" for the first edit, std::nullopt as Cancel for the second,
    // and an empty string as OK with nothing typed for the third.
    host.inputs = {QStringLiteral("18"), std::nullopt, QString()};
    EditDrawCell(*m, 2, 2);   // 11.07.2026: 4 becomes 18
    EditDrawCell(*m, 2, 3);   // Cancel: 6 stays
    EditDrawCell(*m, 1, 6);   // OK on an empty answer empties the cell
    // An edit changes only the grid; the file keeps its loaded bytes until the next save.
    EXPECT_EQ(read("LottoSam2000.dat"), historyBytes(saturdayHead, {draw0718, draw0711}));

    type(m->saturday.manual, "25.07.2026", numbers0725);
    host.answers = {true};
    m->saturday.manual.addButton.click();

    // The saved file carries both edits: 47 of 18.07.2026 became an empty cell, hence the two tabs
    // at the end of that row, and 4 of 11.07.2026 became 18.
    EXPECT_EQ(read("LottoSam2000.dat"),
              historyBytes(saturdayHead, {draw0725, "18.07.2026\t5\t17\t33\t35\t39\t\t",
                                          "11.07.2026\t1\t18\t6\t20\t41\t48\t"}));
    // The 1955 grid keeps its copy of the draw.
    EXPECT_EQ(read("LottoSam1955_2.dat"), historyBytes(saturdayHead, {draw0725, draw0718, draw0711, draw0704}));
}

TEST_F(DrawEntry, EditOffersTheCellTextHeaderIncluded)
{
    writeHistory();
    open();
    host.inputs = {QStringLiteral("Z-9")};
    // Row 0 is the header, so the input box offers "Z-1" as its default and the grid takes "Z-9"
    // into that cell.
    EditDrawCell(*m, 0, 1);
    ASSERT_EQ(host.inputPrompts.size(), 1u);
    EXPECT_EQ(host.inputPrompts[0].prompt, QStringLiteral("Neue Zahl"));
    EXPECT_EQ(host.inputPrompts[0].title, QStringLiteral("Neue Zahl hinzufügen"));
    EXPECT_EQ(host.inputPrompts[0].defaultText, QStringLiteral("Z-1"));
    EXPECT_EQ(m->saturday2000Grid.model.text(0, 1), QStringLiteral("Z-9"));
    // The next load writes the header again.
    LoadHistoryDatabases(*m);
    EXPECT_EQ(m->saturday2000Grid.model.text(0, 1), QStringLiteral("Z-1"));
}

// One parameter set holds the side, its entry row and the messages, in order, that the row gives
// when it is fully empty.
struct MissingCase {
    Game game;
    EntryKind kind;
    QStringList messages;   // for a row with every field empty
};

// The game and the row: "SaturdayManual".
void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << (c.game == Game::Saturday ? "Saturday" : "Wednesday")
        << (c.kind == EntryKind::Manual ? "Manual" : "Online");
}

// The fixture runs once for each of the four rows listed in INSTANTIATE_TEST_SUITE_P below.
class MissingFields : public MaintenanceFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFields, EachEmptyFieldIsReportedThenTheQuestionComes)
{
    const MissingCase &c = GetParam();
    writeHistory();
    open();
    const QByteArray files[] = {read("LottoSam2000.dat"), read("LottoSam1955_2.dat"), read("LottoMit1999.dat")};
    // side() picks the game's side and entryRow() its manual or online row, which is empty after
    // open().
    MaintenanceEntryRow &row = m->side(c.game).entryRow(c.kind);

    // Cancel: nothing changes.
    row.addButton.click();
    // Every field is empty, so each is reported in order before the single question.
    EXPECT_EQ(host.messageTexts(), c.messages);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(read("LottoSam2000.dat"), files[0]);
    EXPECT_EQ(read("LottoSam1955_2.dat"), files[1]);
    EXPECT_EQ(read("LottoMit1999.dat"), files[2]);

    // A blank counts as filled; only the empty third number is reported.
    host.messages.clear();
    type(row, " ", {"1", "2", "", "4", "5", "6"});
    row.addButton.click();
    // Every list ends with the six number messages, so size minus 4 picks the third number's:
    // index 3 of the seven Saturday manual messages, index 2 of the six online ones.
    EXPECT_EQ(host.messageTexts(), QStringList{c.messages.at(c.messages.size() - 4)});
    // The cancelled add leaves the typed fields in place.
    EXPECT_EQ(row.numbers[1].text(), QStringLiteral("2"));

    // OK on an incomplete row adds the row as it stands.
    host.answers = {true};
    row.addButton.click();
    // The added draw lands in row 1 of the side's first grid, above the loaded draws.
    const GridModel &g = m->side(c.game).grids.front()->model;
    // A manual row's blank date reaches the grid as typed, while an online row's date cell comes
    // out empty although a blank was typed into its date field.
    const QString date = c.kind == EntryKind::Manual ? QStringLiteral(" ") : QString();
    EXPECT_EQ(rowTexts(g, 1), QStringList({date, "1", "2", "", "4", "5", "6", ""}));
    EXPECT_EQ(row.numbers[0].text(), QString());
}

// Builds six messages, one per number; "Es fehlt die %1.Zahl !" gives "Es fehlt die 1.Zahl !"
// through "Es fehlt die 6.Zahl !".
QStringList numberMessages(const char *pattern)
{
    QStringList out;
    for (int k = 1; k <= 6; ++k)
        out << QString::fromUtf8(pattern).arg(k);
    return out;
}

// Only manual rows report a missing date, and the Wednesday manual texts start with a space and
// lack " !".
INSTANTIATE_TEST_SUITE_P(
    Rows, MissingFields,
    ::testing::Values(
        MissingCase{Game::Saturday, EntryKind::Manual,
                    QStringList{"Es fehlt das Datum !"} + numberMessages("Es fehlt die %1.Zahl !")},
        MissingCase{Game::Saturday, EntryKind::Online, numberMessages("Es fehlt die %1.Zahl !")},
        MissingCase{Game::Wednesday, EntryKind::Manual,
                    QStringList{" Es fehlt das Datum"} + numberMessages(" Es fehlt die %1.Zahl")},
        MissingCase{Game::Wednesday, EntryKind::Online, numberMessages("Es fehlt die %1.Zahl !")}),
    test::printedName);

TEST_F(DrawEntry, OnlineRowTakesTheHandedOverDraw)
{
    writeHistory();
    open();
    // The hand-over brings six numbers and the date parts "05", "12" and "09", which the add turns
    // into 05.12.2009.
    TransferDrawToMaintenance(*m, Game::Saturday,
                              HandedOverDraw{{"1", "15", "22", "30", "41", "49"}, {"05", "12", "09"}});
    EXPECT_EQ(host.messageTexts(), QStringList{" Die Samstagslottozahlen 6 aus 49  wurden übernommen"});
    EXPECT_EQ(m->saturday.online.numbers[1].text(), QStringLiteral("15"));
    // The hand-over fills the numbers but leaves the date field empty; the date appears only in
    // the added row.
    EXPECT_EQ(m->saturday.online.date.text(), QString());
    EXPECT_EQ(m->wednesday.online.numbers[1].text(), QString());

    host.messages.clear();
    // The second true answer is left for the second add below.
    host.answers = {true, true};
    m->saturday.online.addButton.click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read("LottoSam2000.dat"),
              historyBytes(saturdayHead, {"05.12.2009\t1\t15\t22\t30\t41\t49\t", draw0718, draw0711}));

    // A second add right away: the numbers are gone, the date parts stay.
    m->saturday.online.addButton.click();
    // There are six messages, one per emptied number, and the remaining true answer then adds a
    // row holding only the kept date.
    EXPECT_EQ(host.messages.size(), 6u);
    EXPECT_EQ(rowTexts(m->saturday1955Grid.model, 1), QStringList({"05.12.2009", "", "", "", "", "", "", ""}));
}

TEST_F(DrawEntry, OnlineDateWithoutHandOverIsEmpty)
{
    open();
    ComposeOnlineDrawDate(m->wednesday.online);
    EXPECT_EQ(m->wednesday.online.date.text(), QString());
    // With parts "05", "12" and "", the date is built as day, month, then "20" before the year:
    // "05.12.20".
    m->wednesday.online.onlineDate = {"05", "12", ""};
    ComposeOnlineDrawDate(m->wednesday.online);
    EXPECT_EQ(m->wednesday.online.date.text(), QStringLiteral("05.12.20"));

    // All three date parts are empty, and the hand-over is still reported as taken over.
    TransferDrawToMaintenance(*m, Game::Wednesday, HandedOverDraw{{"1", "2", "3", "4", "5", "6"}, {"", "", ""}});
    EXPECT_EQ(host.messageTexts(), QStringList{" Die Mittwochslottozahlen 6 aus 49  wurden übernommen"});
}

TEST_F(DrawEntry, FieldsKeepTheirLengthAndNoControlCharacters)
{
    // EntryFieldText drops control characters before cutting to the length: "1\t2" gives "12"
    // rather than "1", "123" gives "12", and the CR LF after the date goes.
    EXPECT_EQ(EntryFieldText(QStringLiteral("1\t2"), 2), QStringLiteral("12"));
    EXPECT_EQ(EntryFieldText(QStringLiteral("123"), 2), QStringLiteral("12"));
    EXPECT_EQ(EntryFieldText(QStringLiteral("13.03.2010\r\n"), 10), QStringLiteral("13.03.2010"));
    EXPECT_EQ(EntryFieldText(QStringLiteral("07"), 2), QStringLiteral("07"));

    writeHistory();
    open();
    // Through the hand-over, "1\r\n" becomes 1, "123" becomes 12, and the date parts "0\t5", "12"
    // and "09\n" become 05.12.2009.
    TransferDrawToMaintenance(*m, Game::Wednesday,
                              HandedOverDraw{{"1\r\n", "123", "3", "4", "5", "6"}, {"0\t5", "12", "09\n"}});
    host.answers = {true};
    m->wednesday.online.addButton.click();
    EXPECT_EQ(read("LottoMit1999.dat"),
              historyBytes(wednesdayHead, {"05.12.2009\t1\t12\t3\t4\t5\t6\t", draw0722, draw0715}));
}

TEST_F(DrawEntry, AnAddForgetsTheRememberedRowOfItsSideOnly)
{
    writeHistory();
    open();
    click(Game::Saturday, 2);
    // Saturday remembers row 2, and Wednesday remembers row 1, which is 22.07.2026.
    click(Game::Wednesday, 1);
    type(m->wednesday.manual, "29.07.2026", {"1", "2", "3", "4", "5", "6"});
    host.answers = {true, true};
    m->wednesday.manual.addButton.click();
    EXPECT_EQ(m->wednesday.rememberedDrawRow, 0);
    EXPECT_EQ(m->saturday.rememberedDrawRow, 2);

    // The Wednesday delete now removes nothing; the mark moved with its draw.
    const QByteArray wednesdayAfterAdd = read("LottoMit1999.dat");
    m->wednesday.deleteButton.click();
    EXPECT_EQ(read("LottoMit1999.dat"), wednesdayAfterAdd);
    // Four rows are the header, the new draw and the two loaded draws; 22.07.2026 moved from row 1
    // to row 2 and keeps its mark there.
    EXPECT_EQ(m->wednesdayGrid.model.rows(), 4);
    EXPECT_EQ(m->wednesdayGrid.model.format(2, 0).back, markBack);
}

} // namespace
