// The check of the 6-, 12-, 20-number and automatic-run windows: hit counts
// and their colours, the counters, the draw counter, the result record, the
// 52-draw cut, the 12,500-row limit and a history file that cannot be read.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "store/GridFile.h"
#include "analysis/databases/WindowDatabases.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <array>

using namespace zq;
using namespace zq::test;

namespace {

// Converts UTF-8 literals to QString so that texts with non-ASCII letters, such as "ungültig" and
// the German file message, compare correctly against the window's texts.
QString q(const char *s) { return QString::fromUtf8(s); }

// Holds the background and foreground colour integers that CellFormat stores, so expected and
// actual formats can be compared field by field.
struct Style {
    std::int32_t back;
    std::int32_t fore;
};

// Maps a hit count text to its expected colours. Only the exact texts "6", "5", "4" and "3" get
// their own pair. Any other text, including "2", "0", "8", "12" and "20", falls to the last pair.
// For example, "12" yields {0xE0E0E0, 0xFF0000}.
Style trefferStyle(const QString &count)
{
    if (count == "6")
        return {0x0000FF, 0xFFFFFF};
    if (count == "5")
        return {0x00FFFF, 0x000000};
    if (count == "4")
        return {0xC0E0FF, 0x000000};
    if (count == "3")
        return {0xFFFF00, 0x000000};
    return {0xE0E0E0, 0xFF0000};
}

// Checks column 7, the Treffer column, of every row below the header against the style its own
// text calls for, along with bold, size 11 and centring. A grid that holds only the header row
// checks nothing.
void expectTrefferStyled(const GridModel &g)
{
    for (int r = 1; r < g.rows(); ++r) {
        const CellFormat f = g.format(r, 7);
        const Style s = trefferStyle(g.text(r, 7));
        EXPECT_EQ(f.back, s.back) << "row " << r;
        EXPECT_EQ(f.fore, s.fore) << "row " << r;
        EXPECT_TRUE(f.bold) << "row " << r;
        EXPECT_EQ(f.fontSize, 11.f) << "row " << r;
        EXPECT_EQ(f.align, CellAlign::Centre) << "row " << r;
    }
}

// ---- the check in the 6-, 12- and 20-number windows -----------------------

class CheckRun : public ::testing::TestWithParam<WindowId> {};

// Runs once for each of the six plain windows. The group is "1" up to the window's slot count, and
// the same six fixture draws give the same hit list in every window.
TEST_P(CheckRun, CountsColoursTalliesAndLeavesOneRecord)
{
    CheckWindow t(GetParam(), &classDraws);
    AnalysisWindow &w = *t.w;
    const WindowProfile &p = t.profile();
    const QStringList group = oneTo(p.slotCount);
    t.setSlots(group);
    // The total is seeded with "99" so that the expected "4" proves the check rewrites the
    // counters rather than adding to what they held.
    w.check.counters.total.setText("99");

    w.check.checkButton.click();

    // Hits are listed newest draw first. Only the draws with 6, 5, 4 and 3 hits count, one in each
    // class, which gives the total of 4. The draws with 2 and 0 hits count nowhere.
    EXPECT_EQ(t.treffer(), (QStringList{"6", "5", "4", "3", "2", "0"}));
    expectTrefferStyled(w.history);
    EXPECT_EQ(t.counters(), (QStringList{"1", "1", "1", "1", "4"}));
    // The draw counter ends at the number of draws compared, while the run counter counts checks
    // in this window.
    EXPECT_EQ(w.check.drawCounter.text(), "6");
    EXPECT_EQ(w.check.runCounter.text(), "1");

    // The grid: header and the six draws, no working row, cursor on the oldest.
    ASSERT_EQ(w.history.rows(), 7);
    EXPECT_EQ(w.history.text(1, 0), "06.01.2024");
    EXPECT_EQ(w.history.text(6, 0), "02.12.2023");
    EXPECT_EQ(w.history.text(0, 7), "Treffer");
    // The grid cursor is left on the Treffer cell of the oldest draw, the last one compared.
    EXPECT_EQ(w.history.row(), 6);
    EXPECT_EQ(w.history.col(), 7);
    // After the run the grid returns to the window's rest height. While running it uses
    // historyRunHeight, as the next test checks.
    EXPECT_EQ(w.history.heightTwips(), p.historyRestHeight);
    EXPECT_FALSE(w.check.waitText.visible());
    EXPECT_EQ(w.check.waitText.text(), q(p.waitText));
    // The host records each hourglass state; the last one recorded must be off once the check
    // ends.
    ASSERT_FALSE(t.host.hourglass.empty());
    EXPECT_FALSE(t.host.hourglass.back());
    EXPECT_TRUE(w.check.checkButton.enabled()) << "unlocked again";
    EXPECT_TRUE(t.host.messages.empty());

    // The draw fields hold the oldest draw, the labels the group.
    EXPECT_EQ(w.check.draw.date.text(), "02.12.2023");
    // The sixth drawn number of the oldest draw, whose numbers run 40..45 per the comment in the
    // hit-flag test.
    EXPECT_EQ(w.check.draw.numbers[5].text(), "45");
    // Each record label shows the slot text at the same index of the group.
    for (size_t k = 0; k < w.entry.recordLabels.size(); ++k)
        EXPECT_EQ(w.entry.recordLabels[k]->text(), group[int(k)]);

    // The record.
    ASSERT_EQ(w.board.rows(), 2);
    // Record columns 0..4 hold the total first, then the six, five, four and three counters. This
    // is the same order that the counters test builds with mid(4,1) + mid(0,4).
    EXPECT_EQ(t.boardRow(1, 0, 4), (QStringList{"4", "1", "1", "1", "1"}));
    // The group fills columns 5 up to 4 plus the slot count, and every column after it stays
    // empty.
    EXPECT_EQ(t.boardRow(1, 5, 4 + p.slotCount), group);
    for (int c = 5 + p.slotCount; c < w.board.cols(); ++c)
        EXPECT_TRUE(w.board.text(1, c).isEmpty()) << "column " << c;
    // Only the 20-number windows leave the font size of the five count cells at 0; the others set
    // 11.
    const bool sized = p.id != WindowId::Saturday20 && p.id != WindowId::Wednesday20;
    // Column 0 keeps the foreground -1, while columns 1..2 and 3..4 each get their own colour.
    const std::array<std::int32_t, 5> fore{-1, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000};
    for (int c = 0; c < 5; ++c) {
        const CellFormat f = w.board.format(1, c);
        EXPECT_EQ(f.align, CellAlign::Centre) << c;
        EXPECT_EQ(f.fore, fore[size_t(c)]) << c;
        EXPECT_EQ(f.fontSize, sized ? 11.f : 0.f) << c;
    }
    EXPECT_EQ(w.board.row(), 1);
    // The record cursor is left on column 25. The automatic window leaves it on column 24 instead.
    EXPECT_EQ(w.board.col(), 25);
    EXPECT_EQ(w.records.recordCountField.text(), "1");

    // A second run of the same group gives the same result and record.
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(t.treffer(), (QStringList{"6", "5", "4", "3", "2", "0"}));
    EXPECT_EQ(t.counters(), (QStringList{"1", "1", "1", "1", "4"}));
    EXPECT_EQ(w.check.drawCounter.text(), "6");
    EXPECT_EQ(w.check.runCounter.text(), "2");
    ASSERT_EQ(w.board.rows(), 3);
    EXPECT_EQ(t.boardRow(1, 0, 24), t.boardRow(2, 0, 24));
    EXPECT_EQ(w.board.row(), 2) << "the count leaves the oldest record current";
}

// printedName turns each WindowId into the instance name that the test output shows.
INSTANTIATE_TEST_SUITE_P(Windows, CheckRun,
                         ::testing::Values(WindowId::Saturday6, WindowId::Saturday12, WindowId::Saturday20,
                                           WindowId::Wednesday6, WindowId::Wednesday12,
                                           WindowId::Wednesday20),
                         test::printedName);

// onYield runs at each point where the host lets events through. The seen flag limits the checks
// to the first yield. At that moment the grid holds the header, an empty working row at row 1 and
// the six draws, so the newest draw sits at row 2. The check button and the board are disabled
// until the run ends.
TEST(Check, WhileRunningTheWorkingRowStandsAboveTheDraws)
{
    CheckWindow t(WindowId::Saturday20, &classDraws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    bool seen = false;
    t.host.onYield = [&] {
        if (seen)
            return;
        seen = true;
        EXPECT_EQ(w.history.rows(), 8);
        EXPECT_TRUE(w.history.text(1, 0).isEmpty()) << "working row";
        EXPECT_EQ(w.history.text(2, 7), "6") << "the newest draw is compared first";
        EXPECT_EQ(w.check.drawCounter.text(), "2") << "the index of the row just compared";
        EXPECT_EQ(w.history.heightTwips(), historyRunHeight);
        EXPECT_TRUE(w.check.waitText.visible());
        EXPECT_FALSE(w.check.checkButton.enabled());
        EXPECT_FALSE(w.board.enabled());
    };
    ASSERT_TRUE(pressCheck(w));
    EXPECT_TRUE(seen);
}

// Asking for a stop at the first yield makes pressCheck return false. The board keeps only its
// header row, and the window is no longer busy afterwards.
TEST(Check, StopsWithoutARecordWhenTheWindowCloses)
{
    CheckWindow t(WindowId::Saturday20, &classDraws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    t.host.onYield = [&] { w.requestStop(); };
    EXPECT_FALSE(pressCheck(w));
    EXPECT_EQ(w.board.rows(), 1);
    EXPECT_FALSE(w.busy());
}

// ---- counters -----------------------------------------------------------

TEST(Check, CountersStayEmptyOrReadZeroByClass)
{
    // Each case gives the draws to check, the expected counter texts, and the expected draw
    // counter text, which also labels any failure.
    struct Case {
        std::vector<Draw> draws;
        QStringList counters; // 6er, 5er, 4er, 3er, Gewinntreffer
        const char *drawCounter;
    };
    // A draw with no hit still makes the six and five counters read "0", while four and three stay
    // empty until their first hit. Example: the third case has 3, 3 and 4 hits, so four reads "1",
    // three reads "2" and the total is 3. With no draws at all, all four class counters are empty
    // and the total reads "0".
    const std::vector<Case> cases = {
        {{classDraws[4], classDraws[5]}, {"0", "0", "", "", "0"}, "2"},
        {{classDraws[0]}, {"1", "0", "", "", "1"}, "1"},
        {{classDraws[3], classDraws[3], classDraws[2]}, {"0", "0", "1", "2", "3"}, "3"},
        // No draw: nothing compared, nothing of an earlier check shown; the
        // total is the sum of the four counters.
        {{}, {"", "", "", "", "0"}, "0"},
    };
    for (const Case &c : cases) {
        CheckWindow t(WindowId::Saturday20, &c.draws);
        AnalysisWindow &w = *t.w;
        t.setSlots(oneTo(20));
        // Every counter is preset to "7" to prove that the run clears the earlier values instead
        // of keeping them.
        for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                         &w.check.counters.three, &w.check.counters.total})
            f->setText("7");
        ASSERT_TRUE(pressCheck(w));
        EXPECT_EQ(t.counters(), c.counters) << c.drawCounter;
        EXPECT_EQ(w.check.drawCounter.text(), q(c.drawCounter));
        EXPECT_EQ(t.boardRow(1, 0, 4), c.counters.mid(4, 1) + c.counters.mid(0, 4)) << "copied as the texts they are";
        // The grid holds one row per draw plus the header; with no draws, only the header remains.
        EXPECT_EQ(w.history.rows(), int(c.draws.size()) + 1);
    }
}

// Each step rebuilds a window over all the draws so far, and each added draw becomes the last grid
// row. Counts above six fall into no class. Step four, with {1,40..44}, hits the seven "1" slots
// and gives "7". Step five adds the five "2" slots for "12". Neither step changes the counters.
TEST(Check, TalliesFollowTheHitCountExactly)
{
    // Twenty slots: "1" seven times, "2" five times, 3..10 once each, so a
    // draw can hit more than six times.
    QStringList group = QStringList(7, "1") + QStringList(5, "2");
    for (int n = 3; n <= 10; ++n)
        group << QString::number(n);
    struct Step {
        QStringList draw;
        const char *hits;
        QStringList after; // 6er, 5er, 4er, 3er, Gewinntreffer
    };
    const std::vector<Step> steps = {
        {{"40", "41", "42", "43", "44", "45"}, "0", {"0", "0", "", "", "0"}},
        {{"3", "4", "5", "6", "7", "8"}, "6", {"1", "0", "", "", "1"}},
        {{"3", "4", "5", "40", "41", "42"}, "3", {"1", "0", "", "1", "2"}},
        {{"1", "40", "41", "42", "43", "44"}, "7", {"1", "0", "", "1", "2"}},
        {{"1", "2", "40", "41", "42", "43"}, "12", {"1", "0", "", "1", "2"}},
        {{"3", "4", "5", "6", "40", "41"}, "4", {"1", "0", "1", "1", "3"}},
        {{"3", "4", "5", "6", "7", "40"}, "5", {"1", "1", "1", "1", "4"}},
    };
    // Each step checks the draws up to it: the counters as the whole run
    // leaves them, the draw counter at the number of draws.
    std::vector<Draw> draws;
    for (const Step &s : steps) {
        // The day is the number of draws so far plus 10, so each step's draw gets its own date:
        // 10.01.2020, 11.01.2020 and so on.
        draws.push_back({QStringLiteral("%1.01.2020").arg(draws.size() + 10), s.draw});
        CheckWindow t(WindowId::Saturday20, &draws);
        AnalysisWindow &w = *t.w;
        t.setSlots(group);
        ASSERT_TRUE(pressCheck(w));
        EXPECT_EQ(t.treffer().last(), q(s.hits));
        EXPECT_EQ(t.counters(), s.after) << s.hits;
        EXPECT_EQ(w.check.drawCounter.text(), QString::number(draws.size())) << s.hits;
    }
    // A first draw with six hits turns the empty counter into "1".
    const std::vector<Draw> six{{"01.01.2020", {"3", "4", "5", "6", "7", "8"}}};
    CheckWindow t(WindowId::Saturday20, &six);
    t.setSlots(group);
    ASSERT_TRUE(pressCheck(*t.w));
    EXPECT_EQ(t.w->check.counters.six.text(), "1");
}

// ---- hits compared as texts ------------------------------------------------

TEST(Check, HitsAreExactTextsAndEmptyCellsNeverHit)
{
    struct Case {
        WindowId id;
        QStringList group;
        QStringList draw;
        const char *treffer;
    };
    // seven20 puts "7" in every one of the twenty slots. sevenTwice holds 1..18 and then two more
    // "7"s.
    const QStringList seven20 = QStringList(20, "7");
    QStringList sevenTwice = oneTo(18);
    sevenTwice << "7" << "7";
    // Hits compare exact texts, so "07" or "7 " never matches "7". Each of the first three cases
    // therefore loses that hit and reads "5".
    const std::vector<Case> cases = {
        {WindowId::Saturday6, {"07", "8", "9", "10", "11", "12"}, {"7", "8", "9", "10", "11", "12"}, "5"},
        {WindowId::Saturday6, {"7 ", "8", "9", "10", "11", "12"}, {"7", "8", "9", "10", "11", "12"}, "5"},
        {WindowId::Saturday6, {"7", "8", "9", "10", "11", "12"}, {"07", "8", "9", "10", "11", "12"}, "5"},
        {WindowId::Saturday6, {"7", "8", "9", "10", "11", "12"}, {"7", "8", "9", "10", "11", "12"}, "6"},
        // An empty slot against an empty drawn cell is no hit.
        {WindowId::Saturday6, {"1", "2", "3", "4", "5", ""}, {"1", "2", "3", "", "", ""}, "3"},
        {WindowId::Saturday6, {"1", "2", "3", "4", "5", "6"}, {"", "", "", "", "", ""}, "0"},
        {WindowId::Saturday20, {}, {"", "", "", "", "", ""}, "0"},
        // Repeated slots count each: more than six hits.
        {WindowId::Saturday12, QStringList(12, "7"), {"7", "1", "2", "3", "4", "5"}, "12"},
        {WindowId::Saturday20, seven20, {"1", "2", "3", "4", "5", "7"}, "20"},
        {WindowId::Saturday20, sevenTwice, {"7", "1", "2", "3", "4", "5"}, "8"}, // three slots hold "7"
    };
    for (const Case &c : cases) {
        const std::vector<Draw> history{{"01.01.2020", c.draw}};
        CheckWindow t(c.id, &history);
        AnalysisWindow &w = *t.w;
        t.setSlots(c.group);
        ASSERT_TRUE(pressCheck(w));
        const QString msg = c.group.join(',') + " / " + c.draw.join(',');
        EXPECT_EQ(t.treffer(), QStringList{q(c.treffer)}) << msg.toStdString();
        expectTrefferStyled(w.history);
        const int hits = q(c.treffer).toInt();
        // Counts outside 3..6 must leave every class untouched: six and five read "0", four and
        // three stay empty, and the total reads "0".
        if (hits < 3 || hits > 6) {
            EXPECT_EQ(t.counters(), (QStringList{"0", "0", "", "", "0"})) << msg.toStdString();
        }
    }
}

// ---- the record's first cell ---------------------------------------------

TEST(Check, RecordOfAnInvalidGroupReadsUngueltig)
{
    struct Case {
        QStringList group;
        bool invalid;
    };
    // A group is invalid when a slot is empty or when two slots hold the same text. "7" beside
    // "07", or "7 " beside "7", counts as different texts, so those groups stay valid.
    const std::vector<Case> cases = {
        {{"1", "2", "3", "4", "5", ""}, true},
        {{"12", "2", "3", "4", "5", "12"}, true},
        {{"", "", "", "", "", ""}, true},
        {{"7", "07", "3", "4", "5", "6"}, false},
        {{"7 ", "7", "3", "4", "5", "6"}, false},
        {{"1", "2", "3", "4", "5", "6"}, false},
    };
    for (const Case &c : cases) {
        CheckWindow t(WindowId::Saturday6, &classDraws);
        AnalysisWindow &w = *t.w;
        t.setSlots(c.group);
        ASSERT_TRUE(pressCheck(w));
        // Guards the valid cases, so that two empty texts cannot compare equal by accident.
        ASSERT_FALSE(w.check.counters.total.text().isEmpty());
        EXPECT_EQ(w.board.text(1, 0), c.invalid ? q("ungültig") : w.check.counters.total.text())
            << c.group.join(',').toStdString();
        // The group and the counters are written to the record whether or not the group is valid;
        // only cell 0 changes.
        EXPECT_EQ(t.boardRow(1, 5, 10), c.group);
        EXPECT_EQ(w.board.text(1, 1), w.check.counters.six.text()) << "the counts are written all the same";
        EXPECT_EQ(w.board.text(1, 4), w.check.counters.three.text());
    }
}

// ---- year analysis ------------------------------------------------------

TEST(Check, YearAnalysisComparesTheNewest52DrawsOnly)
{
    // The window starts without fixture draws. The 60 draws written here are read, but only the
    // newest 52 are compared.
    CheckWindow t(WindowId::Year20);
    t.writeHistory(numberedDraws(60));
    // The file bytes are taken before the check, so the check can be shown to leave the file as it
    // was.
    const QByteArray before = readFile(t.historyPath());
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    ASSERT_TRUE(pressCheck(w));

    EXPECT_EQ(w.check.drawCounter.text(), "52");
    ASSERT_EQ(w.history.rows(), 53);
    EXPECT_EQ(w.history.text(52, 0), "52.01.2000");
    for (int r = 1; r <= 52; ++r)
        EXPECT_EQ(w.history.text(r, 7), r <= 20 ? "1" : "0") << r;
    EXPECT_EQ(readFile(t.historyPath()), before) << "the file keeps its 60 draws";
}

// With 30 draws, rows 31..52 are padding. They have empty dates and always read "0" hits.
TEST(Check, ShortYearAnalysisHistoryIsPaddedWithRowsThatHitNothing)
{
    // Full groups, and groups with an empty slot, which must not hit the
    // empty cells of the padding.
    for (WindowId id : {WindowId::Year20, WindowId::Year12, WindowId::Year6}) {
        for (bool gap : {false, true}) {
            CheckWindow t(id);
            t.writeHistory(numberedDraws(30));
            AnalysisWindow &w = *t.w;
            QStringList group = oneTo(t.profile().slotCount);
            // An empty first slot must not match the empty cells of the padding rows.
            if (gap)
                group[0] = QString();
            t.setSlots(group);
            ASSERT_TRUE(pressCheck(w));
            EXPECT_EQ(w.check.drawCounter.text(), "52") << id;
            ASSERT_EQ(w.history.rows(), 53) << id;
            for (int r = 31; r <= 52; ++r) {
                EXPECT_TRUE(w.history.text(r, 0).isEmpty()) << id << " row " << r;
                EXPECT_EQ(w.history.text(r, 7), "0") << id << " row " << r << (gap ? " with a gap" : "");
            }
            EXPECT_EQ(t.counters(), (QStringList{"0", "0", "", "", "0"})) << id;
        }
    }
}

// ---- limits and failures --------------------------------------------------

TEST(Check, StopsAfter12500Draws)
{
    // Ten draws past MaxScanRows are supplied. The check stops at row 12500, drops the rest from
    // the grid, and still counts as a success that adds a record.
    const std::vector<Draw> draws = numberedDraws(MaxScanRows + 10);
    CheckWindow t(WindowId::Saturday20, &draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(w.check.drawCounter.text(), "12500");
    ASSERT_EQ(w.history.rows(), MaxScanRows + 1) << "only the draws compared stay";
    EXPECT_EQ(w.history.text(MaxScanRows, 0), "12500.01.2000");
    EXPECT_EQ(w.history.text(MaxScanRows, 7), "0");
    // Row 20 hits once and the cut row 12500 hits nothing, so the hits carry over unchanged from
    // the rows that were kept.
    EXPECT_EQ(w.history.text(20, 7), "1");
    EXPECT_EQ(w.board.rows(), 2);
}

TEST(Check, HistoryFileThatCannotBeReadIsAFailureWithoutRecord)
{
    struct Case {
        WindowId id;
        QByteArray bytes; // empty: no file
    };
    // Each case fails: a file that is missing, one that is not a grid, or one that is cut short.
    // The automatic window fails the same way when its file is missing.
    const std::vector<Case> cases = {
        {WindowId::Saturday20, {}},
        {WindowId::Year20, {}}, // a year analysis does not pad a missing history
        {WindowId::Saturday6, "kein Gitter"},
        {WindowId::Saturday12, "1,8"},
        {WindowId::SaturdayAuto, {}},
    };
    for (const Case &c : cases) {
        CheckWindow t(c.id);
        AnalysisWindow &w = *t.w;
        if (!c.bytes.isEmpty())
            writeFile(t.historyPath(), c.bytes);
        t.setSlots(oneTo(t.profile().slotCount));
        // The total and six counters are preset so that the failure can be seen to empty all five.
        w.check.counters.total.setText("9");
        w.check.counters.six.setText("2");
        const int boardRows = w.board.rows();

        EXPECT_FALSE(pressCheck(w)) << c.id;

        // Each failure shows exactly one message, and that message names the window's history
        // file.
        ASSERT_EQ(t.host.messages.size(), 1u) << c.id;
        EXPECT_EQ(t.host.messages[0].text, q("Die Ziehungsdatei \"") + q(t.profile().historyFile)
                                               + q("\" fehlt oder kann nicht gelesen werden."));
        EXPECT_EQ(w.board.rows(), boardRows) << c.id;
        EXPECT_EQ(t.counters(), QStringList(5, QString())) << c.id;
        EXPECT_TRUE(w.check.drawCounter.text().isEmpty()) << c.id;
        EXPECT_FALSE(t.host.hourglass.back()) << c.id;
        // The wait text, grid height, grid rows and check button are checked only for the plain
        // windows.
        if (!t.profile().isAuto()) {
            EXPECT_FALSE(w.check.waitText.visible()) << c.id;
            EXPECT_EQ(w.history.rows(), 1) << c.id;
            EXPECT_EQ(w.history.heightTwips(), t.profile().historyRestHeight) << c.id;
            EXPECT_TRUE(w.check.checkButton.enabled()) << c.id;
        }
    }
}

// A file that holds only the header reads fine. The check compares nothing, sets the draw counter
// to "0" and still adds a record.
TEST(Check, HistoryFileWithoutDrawsIsNoFailure)
{
    const std::vector<Draw> none;
    CheckWindow t(WindowId::Saturday20, &none);
    t.setSlots(oneTo(20));
    EXPECT_TRUE(pressCheck(*t.w));
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.w->check.drawCounter.text(), "0");
    EXPECT_EQ(t.w->board.rows(), 2);
}

TEST(Check, LoadHistoryGridAnswersHowTheReadWent)
{
    struct Case {
        const char *name;
        WindowId id;
        int file; // 0: none, 1: bytes, 2: a folder in its place
        QByteArray bytes;
        ReadStatus result;
        int rows;
    };
    const QByteArray twoDraws = gridBytes(historyRows({classDraws[0], classDraws[1]}));
    // An empty file gives NoGrid. A file with bytes that are not a grid, or a folder in the file's
    // place, gives Unreadable. After every failure a plain window keeps only its header row.
    const Case cases[] = {
        {"good", WindowId::Saturday20, 1, twoDraws, ReadStatus::Read, 3},
        {"header only", WindowId::Saturday6, 1, gridBytes(historyRows({})), ReadStatus::Read, 1},
        {"missing", WindowId::Saturday20, 0, {}, ReadStatus::Missing, 1},
        {"empty", WindowId::Saturday12, 1, "", ReadStatus::NoGrid, 1},
        {"no head", WindowId::Saturday12, 1, "kein Gitter", ReadStatus::Unreadable, 1},
        {"folder", WindowId::Year20, 2, {}, ReadStatus::Unreadable, 1},
        // Automatic-run windows are not cut: the six draws read before leave
        // their rows, emptied by a good read, untouched by a failed one.
        {"automatic, good", WindowId::SaturdayAuto, 1, twoDraws, ReadStatus::Read, 7},
        {"automatic, missing", WindowId::SaturdayAuto, 0, {}, ReadStatus::Missing, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CheckWindow t(c.id, &classDraws);
        AnalysisWindow &w = *t.w;
        // Each case first loads the six fixture draws successfully, so a later failure has rows it
        // could leave behind.
        ASSERT_EQ(LoadHistoryGrid(w), ReadStatus::Read);
        ASSERT_EQ(w.history.rows(), 7);
        QFile::remove(t.historyPath());
        if (c.file == 1) {
            writeFile(t.historyPath(), c.bytes);
        } else if (c.file == 2) {
            ASSERT_TRUE(QDir().mkpath(t.historyPath()));
        }

        EXPECT_EQ(LoadHistoryGrid(w), c.result);

        EXPECT_EQ(w.history.rows(), c.rows);
        EXPECT_EQ(w.history.text(0, 7), "Treffer");
        // After a good read of two draws, row 2 holds classDraws[1]. In the automatic window, rows
        // 3..6 remain but are emptied.
        if (c.result == ReadStatus::Read && c.bytes == twoDraws) {
            EXPECT_EQ(w.history.text(2, 0), "30.12.2023");
            for (int r = 3; r < c.rows; ++r)
                EXPECT_TRUE(w.history.text(r, 0).isEmpty()) << r;
        }
        // A failed read in the automatic window leaves the oldest earlier draw in row 6.
        if (t.profile().isAuto() && c.result != ReadStatus::Read) {
            EXPECT_EQ(w.history.text(6, 0), "02.12.2023");
        }
    }
}

// What CountDrawHits gives for the draw now in the draw fields.
QStringList plainFlags(const AnalysisWindow &w)
{
    // Rebuilds the hit flags from scratch. For each flag index it takes the slot text, or an empty
    // text past the last slot. It marks "1" when that text is non-empty and equals any drawn
    // number, and an empty text otherwise. This means a repeated slot is flagged at every index
    // that holds it.
    QStringList out;
    for (size_t s = 0; s < w.check.draw.hitFlags.size(); ++s) {
        const QString slot = s < w.entry.numberGroup.size() ? w.entry.numberGroup[s]->text() : QString();
        bool hit = false;
        for (const Field &d : w.check.draw.numbers)
            hit = hit || (!slot.isEmpty() && d.text() == slot);
        out << (hit ? q("1") : QString());
    }
    return out;
}

// Reads the flag texts exactly as the window shows them, in slot order.
QStringList flagTexts(const AnalysisWindow &w)
{
    QStringList out;
    for (const auto &f : w.check.draw.hitFlags)
        out << f->text();
    return out;
}

TEST(Check, HitFlagsAreThoseOfTheDrawInTheDrawFields)
{
    // The test covers a plain 20-slot window, a plain 6-slot window, the automatic window and the
    // filter window with 49 fields.
    for (WindowId id : {WindowId::Saturday20, WindowId::Saturday6, WindowId::SaturdayAuto,
         WindowId::WednesdayFilter}) {
        SCOPED_TRACE(id);
        CheckWindow t(id, &classDraws);
        AnalysisWindow &w = *t.w;
        QStringList group = oneTo(t.profile().slotCount);
        // Slot 0 is set to "01", which never equals any drawn text, so its flag must always stay
        // empty.
        group[0] = "01"; // a slot that never hits
        t.setSlots(group);
        int yields = 0;
        // At every yield, the flags and the hit count must describe the draw shown in the draw
        // fields at that moment, not the draw shown earlier.
        t.host.onYield = [&] {
            ++yields;
            EXPECT_EQ(flagTexts(w), plainFlags(w)) << "while running";
            EXPECT_EQ(w.check.draw.hitCount.text(), QString::number(plainFlags(w).count(q("1"))));
        };
        ASSERT_TRUE(pressCheck(w));
        EXPECT_GT(yields, 0);
        // The oldest draw is the last compared: 40..45, a hit only for the
        // filter window's 49 test fields.
        EXPECT_EQ(w.check.draw.date.text(), "02.12.2023");
        EXPECT_EQ(flagTexts(w), plainFlags(w));
        EXPECT_EQ(w.check.draw.hitCount.text(), t.profile().slotCount == 49 ? "6" : "0");
    }
    // The last compared draw with hits.
    const std::vector<Draw> one{classDraws[1]};
    CheckWindow t(WindowId::Saturday12, &one);
    t.setSlots(oneTo(12));
    ASSERT_TRUE(pressCheck(*t.w));
    EXPECT_EQ(flagTexts(*t.w), plainFlags(*t.w));
    EXPECT_EQ(flagTexts(*t.w).count(q("1")), 5);
    EXPECT_EQ(t.w->check.draw.hitCount.text(), "5");
}

TEST(Check, NoDrawComparedLeavesTheHitFlags)
{
    // With no draw to compare, the flags and hit count preset here must survive the check
    // unchanged.
    const std::vector<Draw> none;
    CheckWindow t(WindowId::Saturday20, &none);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    for (const auto &f : w.check.draw.hitFlags)
        f->setText("1");
    w.check.draw.hitCount.setText("20");
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(flagTexts(w), QStringList(20, q("1")));
    EXPECT_EQ(w.check.draw.hitCount.text(), "20");
}

// ---- automatic-run windows ---------------------------------------------------

TEST(Check, AutomaticWindowComparesEveryRowAndLeavesThePointer)
{
    // Calls CheckOnce directly rather than through the button. An empty last slot is allowed here,
    // and the run counter and the record count field are left alone.
    CheckWindow t(WindowId::SaturdayAuto, &classDraws);
    AnalysisWindow &w = *t.w;
    QStringList group = oneTo(20);
    group[19] = QString(); // no validity test here
    t.setSlots(group);
    // Presets "x" so the check can be shown never to write a record count.
    w.records.recordCountField.setText("x");
    ASSERT_TRUE(CheckOnce(w));
    EXPECT_EQ(t.treffer(), (QStringList{"6", "5", "4", "3", "2", "0"}));
    EXPECT_EQ(w.check.drawCounter.text(), "6");
    EXPECT_TRUE(w.check.runCounter.text().isEmpty()) << "the repeat run counts its groups itself";

    // A shorter file: the rows beyond it stay, empty, and are compared.
    t.writeHistory({classDraws[0], classDraws[1], classDraws[2]});
    ASSERT_TRUE(CheckOnce(w));
    EXPECT_EQ(t.treffer(), (QStringList{"6", "5", "4", "0", "0", "0"}));
    EXPECT_EQ(w.check.drawCounter.text(), "6");
    // The three draws hit 6, 5 and 4 times, so three stays empty and the total is 3.
    EXPECT_EQ(t.counters(), (QStringList{"1", "1", "1", "", "3"}));

    ASSERT_EQ(w.board.rows(), 3);
    // Row 1 holds the second run's record, with total "3" and an empty three cell. The count cells
    // use size 11 even though the group has 20 slots.
    EXPECT_EQ(t.boardRow(1, 0, 4), (QStringList{"3", "1", "1", "1", ""}));
    EXPECT_EQ(t.boardRow(1, 5, 24), group);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(w.board.format(1, c).fontSize, 11.f);
    EXPECT_EQ(w.board.row(), 1);
    EXPECT_EQ(w.board.col(), 24);
    EXPECT_EQ(w.records.recordCountField.text(), "x") << "no record count";
    EXPECT_TRUE(t.host.hourglass.back()) << "the repeat run restores the pointer";
    EXPECT_TRUE(t.host.messages.empty());
}

// ---- the shipped history -----------------------------------------------------

// Draws of a grid file, counted without the program's reader.
std::vector<QStringList> parseDraws(const QByteArray &bytes)
{
    // Skips everything up to the first ';' and splits the rest into lines at '\r'. The first line,
    // the header, is dropped. Lines with fewer than seven tab cells, such as a trailing empty one,
    // are skipped, and cells 1..6 become the drawn numbers. If there is no ';', indexOf gives -1
    // and mid starts at 0.
    const QList<QByteArray> lines = bytes.mid(bytes.indexOf(';') + 1).split('\r');
    std::vector<QStringList> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split('\t');
        if (cells.size() < 7)
            continue;
        QStringList draw;
        for (int c = 1; c <= 6; ++c)
            draw << QString::fromLatin1(cells[c]);
        out.push_back(draw);
    }
    return out;
}

TEST(Check, ShippedSaturdayHistoryAgreesWithAnIndependentCount)
{
    CheckWindow t(WindowId::Saturday20);
    // Copies the history shipped in the source tree into the window's history path.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DIR "/data/LottoSam1955_2.dat"), t.historyPath()));
    AnalysisWindow &w = *t.w;
    const QStringList group{"3",  "7",  "11", "15", "19", "22", "26", "28", "31", "33",
                            "35", "37", "38", "40", "42", "44", "45", "46", "47", "49"};
    t.setSlots(group);
    ASSERT_TRUE(pressCheck(w));

    const std::vector<QStringList> draws = parseDraws(readFile(t.historyPath()));
    // Guards against a parse that silently finds almost nothing, which would make the comparison
    // below agree trivially.
    ASSERT_GT(draws.size(), 3000u);
    // The array is indexed by hit count. The group's twenty texts are all distinct, so a draw hits
    // at most six of them and the index stays in range.
    std::array<int, 7> classes{};
    QStringList expected;
    for (const QStringList &d : draws) {
        int hits = 0;
        for (const QString &n : d)
            hits += group.contains(n) ? 1 : 0;
        expected << QString::number(hits);
        if (hits >= 3)
            ++classes[size_t(hits)];
    }
    EXPECT_EQ(w.check.drawCounter.text(), QString::number(draws.size()));
    EXPECT_EQ(t.treffer(), expected);
    // The expected counters follow the same rule as the counters test: six and five always read a
    // number, while four and three stay empty at zero.
    EXPECT_EQ(t.counters(), (QStringList{QString::number(classes[6]), QString::number(classes[5]),
                                         classes[4] ? QString::number(classes[4]) : QString(),
                                         classes[3] ? QString::number(classes[3]) : QString(),
                                         QString::number(classes[3] + classes[4] + classes[5] + classes[6])}));
}

} // namespace

namespace {

// ---- the history kept between checks, and yields across checks -------------

bool setModifiedLongAgo(const QString &path)
{
    // Opens the file read-write, because setting the modification time needs an open file, and
    // sets that time to a fixed instant. The function returns false if either step fails.
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
           && f.setFileTime(QDateTime::fromSecsSinceEpoch(1'600'000'000), QFileDevice::FileModificationTime);
}

TEST(Check, AHistoryFileRewrittenWithTheSameSizeIsReadAgain)
{
    CheckWindow t(WindowId::Saturday6, &classDraws);
    AnalysisWindow &w = *t.w;
    // Kept as soon as it is read, as a file whose last change is old.
    w.historyFile = CachedGridFile(std::chrono::milliseconds(0));
    ASSERT_TRUE(setModifiedLongAgo(t.historyPath()));
    t.setSlots(oneTo(6));
    // Two checks over an unchanged file with an old time read the disk only once.
    ASSERT_TRUE(pressCheck(w));
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(w.historyFile.diskReads(), 1) << "unchanged: kept";
    EXPECT_EQ(t.boardRow(1, 0, 4), (QStringList{"4", "1", "1", "1", "1"}));

    // The newest draw loses its 1 to a 9: same length, same size.
    std::vector<Draw> changed = classDraws;
    // The newest draw changes one digit. Its hits drop from 6 to 5, so the six counter falls to
    // "0" and the five counter rises to "2".
    changed[0].numbers[0] = "9";
    const QByteArray before = readFile(t.historyPath());
    t.writeHistory(changed);
    ASSERT_EQ(readFile(t.historyPath()).size(), before.size());
    // The same old time is set again, so the size and the time both match the cached state. The
    // file is still read again.
    ASSERT_TRUE(setModifiedLongAgo(t.historyPath()));
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(t.boardRow(1, 0, 4), (QStringList{"4", "0", "2", "1", "1"}));
    EXPECT_EQ(t.treffer().first(), "5");
}

TEST(Check, EventsGoThroughByTimeAcrossChecksNotAtEachCheck)
{
    const std::vector<Draw> draws = numberedDraws(100);
    CheckWindow t(WindowId::Saturday20, &draws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    // A yield interval of an hour means the first check yields once, and the next two do not.
    t.host.yieldInterval = 3'600'000;
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(t.host.yields, 1) << "the first time: nothing went through before";
    ASSERT_TRUE(pressCheck(w));
    ASSERT_TRUE(pressCheck(w));
    EXPECT_EQ(t.host.yields, 1) << "an hour has not passed";

    // At every chance: after the first draw, then every 32 draws.
    t.host.yieldInterval = 0;
    t.host.yields = 0;
    ASSERT_TRUE(pressCheck(w));
    // With interval 0, the 100 draws yield after draws 1, 33, 65 and 97, which makes 4 yields.
    EXPECT_EQ(t.host.yields, 4);
}

TEST(Check, AStopBetweenChecksEndsTheNextOneWithoutWaitingForAYield)
{
    CheckWindow t(WindowId::Saturday20, &classDraws);
    AnalysisWindow &w = *t.w;
    t.setSlots(oneTo(20));
    // With the long interval no yield comes during the next check. The stop requested beforehand
    // still makes that check return false, and no record is added.
    t.host.yieldInterval = 3'600'000;
    ASSERT_TRUE(pressCheck(w));
    const int records = w.board.rows();
    w.requestStop();
    EXPECT_FALSE(pressCheck(w));
    EXPECT_EQ(w.board.rows(), records) << "no record after the stop";
}

} // namespace
