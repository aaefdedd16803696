// The filter windows' check: counts over the 49 test fields with parked
// numbers, the 56-column record, the covering check and its marks, and the
// sweep try.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "analysis/filter/FilterCheck.h"
#include "analysis/filter/Sweeps.h"
#include "analysis/databases/ContainerRecords.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using namespace zq::test;

namespace {

// Test fields holding their numbers, except the parked ones.
QStringList testSet(std::initializer_list<int> parked)
{
    // Each parked number k empties index k-1, so parking 7 and 46 leaves 47 filled fields and 2
    // empty ones.
    QStringList out = oneTo(49);
    for (int k : parked)
        out[k - 1] = QString();
    return out;
}

// Builds the opposite of testSet: all 49 fields start empty, and only each kept number k is
// written at index k-1 as its decimal text, so {1,2,3,4,5,6} fills the first six fields.
QStringList onlyNumbers(std::initializer_list<int> kept)
{
    QStringList out(49, QString());
    for (int k : kept)
        out[k - 1] = QString::number(k);
    return out;
}

// A row counts as marked only if every cell in columns 0 to 6 has both the covering background and
// the covering foreground; one differing cell makes the row unmarked.
bool marked(const GridModel &g, int r)
{
    for (int c = 0; c <= 6; ++c) {
        const CellFormat f = g.format(r, c);
        if (f.back != coverageBack || f.fore != coverageFore)
            return false;
    }
    return true;
}

// Starts at row 1 to skip the header, so the vector has one entry per data row in grid order,
// rows() - 1 in all.
std::vector<bool> marks(const GridModel &g)
{
    std::vector<bool> out;
    for (int r = 1; r < g.rows(); ++r)
        out.push_back(marked(g, r));
    return out;
}

// The draws are listed newest first, and the third draw has empty numbers, so the counts must not
// treat an empty test field as matching an empty draw cell.
const std::vector<Draw> draws = {
    {"01.02.2020", {"3", "7", "19", "25", "40", "46"}},
    {"25.01.2020", {"1", "2", "3", "4", "5", "6"}},
    {"18.01.2020", {"", "", "", "", "", ""}}, // a row saved without its numbers
    {"11.01.2020", {"10", "11", "12", "13", "14", "15"}},
};

// restHeight is the history grid height in twips that the window is expected to have after a plain
// check; maximises says whether that check asks once to maximise the window.
struct FilterCase {
    WindowId id;
    int restHeight;
    bool maximises;
};

// Gives each parameterised case the name of its window, so the window appears in the test names
// and failure output.
void PrintTo(const FilterCase &c, std::ostream *os) { *os << windowName(c.id); }

class FilterCheck : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterCheck, CountsTheTestSetAndLeavesItsRecord)
{
    const FilterCase &c = GetParam();
    CheckWindow t(c.id, &draws);
    AnalysisWindow &w = *t.w;
    int maximised = 0;
    // The lambda captures the local counter by reference, so every maximiseRequested emission
    // during the check is counted.
    QObject::connect(&w, &AnalysisWindow::maximiseRequested, [&] { ++maximised; });
    t.setSlots(testSet({7, 46}));

    w.check.checkButton.click();

    // 49 fields minus the 2 parked ones gives 47; the two parked fields make the excluded count.
    EXPECT_EQ(w.filter.testCount.text(), "47");
    EXPECT_EQ(w.filter.excludedCount.text(), "2");
    const QStringList treffer = t.treffer();
    // Windows with year analysis pad the history grid to 52 rows; the other windows show only the
    // 4 draws.
    ASSERT_EQ(treffer.size(), t.profile().yearAnalysis ? 52 : 4);
    // For example, draw 1 holds 3, 7, 19, 25, 40 and 46, and with 7 and 46 parked only 4 of them
    // hit; draws 2 and 4 hit all six; the empty draw hits nothing.
    EXPECT_EQ(treffer.mid(0, 4), (QStringList{"4", "6", "0", "6"})) << "parked fields never hit empty cells";
    for (qsizetype i = 4; i < treffer.size(); ++i)
        EXPECT_EQ(treffer[i], "0") << "padding row " << i + 1;
    // The first four values count the draws with six, five, four and three hits, and the last is
    // their sum: 2 + 0 + 1 = 3; the three-hit slot is left blank rather than "0".
    EXPECT_EQ(t.counters(), (QStringList{"2", "0", "1", "", "3"}));
    // The draw counter follows the number of grid data rows, padding included.
    EXPECT_EQ(w.check.drawCounter.text(), QString::number(treffer.size()));
    EXPECT_EQ(w.history.heightTwips(), c.restHeight);
    EXPECT_EQ(marks(w.history), std::vector<bool>(size_t(treffer.size()), false)) << "a plain check marks nothing";
    EXPECT_EQ(maximised, c.maximises ? 1 : 0);
    EXPECT_TRUE(w.check.checkButton.enabled());

    // The board holds its header plus the single record this check wrote.
    ASSERT_EQ(w.board.rows(), 2);
    // The record opens with the test count 47 and the hit total 3, followed by the six, five, four
    // and three counts.
    EXPECT_EQ(t.boardRow(1, 0, 5), (QStringList{"47", "3", "2", "0", "1", ""}));
    // Columns 6 to 54 copy the 49 test fields in order, with the parked ones empty; column 55, the
    // last of the 56, is left empty.
    EXPECT_EQ(t.boardRow(1, 6, 54), testSet({7, 46}));
    EXPECT_TRUE(w.board.text(1, 55).isEmpty());
    // The six summary columns come in pairs that share one foreground value.
    const std::array<std::int32_t, 6> fore{-1, -1, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(w.board.format(1, col).align, CellAlign::Centre) << col;
        EXPECT_EQ(w.board.format(1, col).fore, fore[size_t(col)]) << col;
        EXPECT_EQ(w.board.format(1, col).fontSize, 0.f) << col;
    }
    EXPECT_EQ(w.board.row(), 1);
}

// Wednesday is the only window expected to ask to be maximised, and Saturday settles at a smaller
// rest height than the other two.
INSTANTIATE_TEST_SUITE_P(Windows, FilterCheck,
                         ::testing::Values(FilterCase{WindowId::SaturdayFilter, 5655, false},
                                           FilterCase{WindowId::YearFilter, 5775, false},
                                           FilterCase{WindowId::WednesdayFilter, 5775, true}),
                         test::printedName);

TEST(FilterCheck, EmptyTestSetHitsNothing)
{
    CheckWindow t(WindowId::SaturdayFilter, &draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(QStringList(49, QString()));
    // Unlike a direct click, pressCheck reports whether the check ran, and the assertion stops the
    // test if it did not.
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(w.filter.testCount.text(), "0");
    EXPECT_EQ(w.filter.excludedCount.text(), "49");
    // Without year analysis the Saturday window shows only the 4 draws, and each of them hits
    // nothing.
    EXPECT_EQ(t.treffer(), QStringList(4, "0"));
    EXPECT_EQ(t.counters(), (QStringList{"0", "0", "", "", "0"}));
    EXPECT_EQ(t.boardRow(1, 0, 1), (QStringList{"0", "0"}));
    // Columns 6 to 55 are 50 blank cells: the 49 empty fields plus the empty last column.
    EXPECT_EQ(t.boardRow(1, 6, 55), QStringList(50, QString()));
}

TEST(FilterCheck, CoveringMarksAddUpUntilAPlainCheckReloads)
{
    // Four draws with no number in common, so each test set hits exactly the rows it was built
    // for.
    const std::vector<Draw> fourDraws = {
        {"04.01.2020", {"1", "2", "3", "4", "5", "6"}},
        {"03.01.2020", {"10", "11", "12", "13", "14", "15"}},
        {"02.01.2020", {"20", "21", "22", "23", "24", "25"}},
        {"01.01.2020", {"30", "31", "32", "33", "34", "35"}},
    };
    // Only these two windows offer the covering check; the year window always checks plainly, as a
    // later test shows.
    for (WindowId id : {WindowId::SaturdayFilter, WindowId::WednesdayFilter}) {
        CheckWindow t(id, &fourDraws);
        AnalysisWindow &w = *t.w;
        int maximised = 0;
        QObject::connect(&w, &AnalysisWindow::maximiseRequested, [&] { ++maximised; });
        t.setSlots(onlyNumbers({1, 2, 3, 4, 5, 6}));
        // Covering is chosen by clearing the plain option and setting the covering one to "1".
        w.filter.coveringOff.setText({});
        w.filter.coveringOn.setText("1");

        // The covering check reads no file: a changed file is not seen.
        t.writeHistory({{"09.09.2099", {"1", "2", "3", "10", "11", "12"}}});
        w.check.checkButton.click();
        // The set 1 to 6 hits all six numbers of the first draw and nothing elsewhere.
        EXPECT_EQ(t.treffer(), (QStringList{"6", "0", "0", "0"})) << id;
        EXPECT_EQ(marks(w.history), (std::vector<bool>{true, false, false, false})) << id;
        EXPECT_EQ(w.history.heightTwips(), coveringRestHeight) << id;
        // One header row plus the 4 draws, with no padding rows.
        EXPECT_EQ(w.history.rows(), 5) << id;
        EXPECT_EQ(w.check.drawCounter.text(), "4") << id;

        // A clicked row keeps its mark; a second set adds its own.
        w.history.setRow(4);
        w.historyClicked();
        t.setSlots(onlyNumbers({10, 11, 12, 20, 21}));
        w.check.checkButton.click();
        // 10, 11 and 12 hit draw 2 three times, and 20 and 21 hit draw 3 twice.
        EXPECT_EQ(t.treffer(), (QStringList{"0", "3", "2", "0"})) << id;
        // Row 1 keeps its mark from the first set and row 2 gains one, while row 3 with only two
        // hits stays unmarked.
        EXPECT_EQ(marks(w.history), (std::vector<bool>{true, true, false, true})) << id;
        // Only the three-hit draw is counted, so the three-hit count and the total are both 1.
        EXPECT_EQ(t.counters(), (QStringList{"0", "0", "", "1", "1"})) << id;
        EXPECT_EQ(w.board.rows(), 3) << id;
        // The new board record holds the test count 5 and the hit total 1.
        EXPECT_EQ(t.boardRow(1, 0, 1), (QStringList{"5", "1"})) << id;
        EXPECT_EQ(maximised, 0) << id << ": a covering check keeps the size";

        // The sweep's try is always plain: the file is read in again and
        // every mark is gone.
        ASSERT_TRUE(RunSweepStep(w));
        // After the reload the grid holds only the 09.09.2099 draw written earlier, and the set
        // hits its 10, 11 and 12, so the result is 3.
        EXPECT_EQ(t.treffer(), QStringList{"3"}) << id;
        EXPECT_EQ(marks(w.history), std::vector<bool>{false}) << id;
        EXPECT_EQ(w.board.rows(), 4) << id;
        EXPECT_EQ(w.check.runCounter.text(), "3") << id;
    }
}

// A covering check over a history grid without a draw (its file was missing
// when the grid was read) is refused as the plain check refuses the missing
// file: the message, no record, the pointer back, the window as it was.
TEST(FilterCheck, CoveringWithoutADrawIsRefusedLikeThePlainCheck)
{
    for (WindowId id : {WindowId::SaturdayFilter, WindowId::WednesdayFilter}) {
        SCOPED_TRACE(id);
        CheckWindow t(id);
        AnalysisWindow &w = *t.w;
        int maximised = 0;
        QObject::connect(&w, &AnalysisWindow::maximiseRequested, [&] { ++maximised; });
        t.setSlots(testSet({}));
        w.filter.coveringOff.setText({});
        w.filter.coveringOn.setText("1");
        // The window was built without draws, so the history grid holds only its header row.
        ASSERT_EQ(w.history.rows(), 1);

        w.check.checkButton.click();

        EXPECT_EQ(t.host.messageTexts(), QStringList{historyFileFailureText(t.profile().historyFile)});
        EXPECT_EQ(w.board.rows(), 1);
        EXPECT_EQ(w.history.rows(), 1);
        EXPECT_TRUE(w.check.drawCounter.text().isEmpty());
        EXPECT_EQ(w.history.heightTwips(), 0) << "the grid keeps the height it had";
        // The last hourglass state is false, so the pointer is back to normal after the refusal.
        EXPECT_FALSE(t.host.hourglass.back());
        EXPECT_TRUE(w.check.checkButton.enabled());
        EXPECT_EQ(maximised, 0);
    }
}

// A history file that holds only its header row is there and readable: the
// covering check says that it holds no draws, names it, and adds no record.
// An unreadable file is still reported as missing or unreadable.
TEST(FilterCheck, CoveringOverAHistoryWithoutDrawsSaysSo)
{
    // With no draws, the history file holds only its header row.
    const std::vector<Draw> none;
    for (WindowId id : {WindowId::SaturdayFilter, WindowId::WednesdayFilter}) {
        SCOPED_TRACE(id);
        CheckWindow t(id, &none);
        AnalysisWindow &w = *t.w;
        t.setSlots(testSet({}));
        w.filter.coveringOff.setText({});
        w.filter.coveringOn.setText("1");
        ASSERT_EQ(w.history.rows(), 1);

        w.check.checkButton.click();

        const QString file = QString::fromUtf8(t.profile().historyFile);
        EXPECT_EQ(t.host.messageTexts(),
                  QStringList{QStringLiteral("Die Ziehungsdatei \"%1\" enthält keine Ziehungen.").arg(file)});
        EXPECT_EQ(w.board.rows(), 1);
        EXPECT_TRUE(w.check.drawCounter.text().isEmpty());
        EXPECT_TRUE(w.check.checkButton.enabled());

        // The same window after a read that failed: the file cannot be read.
        writeFile(t.historyPath(), "x,y;");
        w.filter.newHistoryButton.click();
        t.host.messages.clear();
        w.check.checkButton.click();
        EXPECT_EQ(t.host.messageTexts(), QStringList{historyFileFailureText(t.profile().historyFile)});
        EXPECT_EQ(w.board.rows(), 1);
    }
}

TEST(FilterCheck, YearAnalysisWindowAlwaysChecksPlainly)
{
    CheckWindow t(WindowId::YearFilter, &draws);
    AnalysisWindow &w = *t.w;
    w.filter.coveringOn.setText("1");
    // Setting the covering option on the year window still does not count as a covering selection.
    EXPECT_FALSE(coveringSelected(w));
    t.setSlots(testSet({}));
    w.check.checkButton.click();
    // A plain check over the padded year grid counts all 52 rows.
    EXPECT_EQ(w.check.drawCounter.text(), "52");
    EXPECT_EQ(marks(w.history), std::vector<bool>(52, false));
}

TEST(FilterCheck, SelectPlainCheckDeselectsCovering)
{
    CheckWindow t(WindowId::SaturdayFilter);
    AnalysisWindow &w = *t.w;
    EXPECT_EQ(w.filter.coveringOff.text(), "1") << "the window opens on the plain check";
    w.filter.coveringOn.setText("1");
    w.filter.coveringOff.setText({});
    EXPECT_TRUE(coveringSelected(w));
    // coveringSelected looks at the option's visibility as well as its text.
    w.filter.coveringOn.setVisible(false);
    EXPECT_FALSE(coveringSelected(w)) << "only a shown option counts";
    w.filter.coveringOn.setVisible(true);
    // Choosing the plain check sets the plain option back to "1", so covering is no longer
    // selected.
    SelectPlainCheck(w);
    EXPECT_FALSE(coveringSelected(w));
    EXPECT_EQ(w.filter.coveringOff.text(), "1");
}

} // namespace
