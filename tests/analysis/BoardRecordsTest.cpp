// The display board: the record count and its warning after every added
// record, and "Anzeigetafel leeren".

#include "QtPrinters.h"
#include "CheckFixture.h"
#include "analysis/Operations.h"
#include "analysis/check/Check.h"
#include "analysis/check/ResultRecord.h"
#include "analysis/records/BoardRecords.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// The texts contain umlauts, so they are built from UTF-8 rather than Latin-1.
QString q(const char *s) { return QString::fromUtf8(s); }

// The comparison is exact, so the doubled spaces and the missing space after "Anzeigetafel." are
// part of the expected text.
const QString warning = q("Es befinden sich über  5000   Datensätze in der Anzeigetafel , bitte leeren Sie die "
                           "Anzeigetafel.Diese Meldung wird nun permanent während des restlichen Durchlaufs "
                           "angezeigt.");

TEST(BoardRecords, WarnsOnceEveryAddFrom5000RecordsOn)
{
    struct Case {
        WindowId id;
        int before;        // records on the board before the add
        bool warns;
        const char *count; // record count field afterwards
        int currentRow;
    };
    // The warning appears once the board reaches 5000 records: 4998 records before the add gives
    // 4999 and no warning, while 4999 gives 5000 and a warning. For Saturday12, 12600 records show
    // a count of 12500. The automatic window leaves the "x" in the count field and puts the cursor
    // on row 1.
    const std::vector<Case> cases = {
        {WindowId::Saturday20, 0, false, "1", 1},
        {WindowId::Saturday20, 4998, false, "4999", 4999},
        {WindowId::Saturday20, 4999, true, "5000", 5000},
        {WindowId::Saturday6, 6000, true, "6001", 6001},
        {WindowId::SaturdayFilter, 4999, true, "5000", 5000},
        {WindowId::Saturday12, 12600, true, "12500", 12500}, // the count stops at 12500
        {WindowId::SaturdayAuto, 6000, false, "x", 1},        // no count, no warning
    };
    for (const Case &c : cases) {
        CheckWindow t(c.id);
        AnalysisWindow &w = *t.w;
        // One header row plus `before` records. The last record is marked "old" so the test can
        // see it shift down one row when the new record is inserted.
        w.board.setRows(c.before + 1);
        if (c.before > 0)
            w.board.setText(c.before, 0, "old");
        w.records.recordCountField.setText("x");
        AddResultToBoard(w);
        EXPECT_EQ(w.board.rows(), c.before + 2) << c.id << " " << c.before;
        if (c.before > 0) {
            EXPECT_EQ(w.board.text(c.before + 1, 0), "old") << "records move down";
        }
        ASSERT_EQ(t.host.messages.size(), c.warns ? 1u : 0u) << c.id << " " << c.before;
        if (c.warns) {
            EXPECT_EQ(t.host.messages[0].text, warning);
        }
        EXPECT_EQ(w.records.recordCountField.text(), q(c.count)) << c.id << " " << c.before;
        EXPECT_EQ(w.board.row(), c.currentRow) << c.id << " " << c.before;
        // After the add, the cursor column is 24 in automatic windows and 25 in all others.
        EXPECT_EQ(w.board.col(), t.profile().isAuto() ? 24 : 25);
    }
}

TEST(BoardRecords, ClearBoardIsRefusedWithoutASelectedRecord)
{
    CheckWindow t(WindowId::Saturday20);
    AnalysisWindow &w = *t.w;
    // The counters are filled beforehand so the test can show that a refused clear leaves them
    // untouched.
    w.check.counters.six.setText("3");
    w.check.drawCounter.setText("12");
    w.records.clearBoardButton.click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, q("Sie haben keinen Datensatz ausgewählt"));
    EXPECT_TRUE(t.host.questions.empty());
    EXPECT_EQ(w.check.counters.six.text(), "3");
    EXPECT_EQ(w.check.drawCounter.text(), "12");
}

TEST(BoardRecords, ClearBoardEmptiesTheCountersAndOnOkTheBoard)
{
    struct Case {
        WindowId id;
        const char *title;
    };
    const char *doubled = "Soll Soll Datensatz wirklich gelöscht werden ? wirklich geleert werden ?";
    const char *plain = "Soll Datensatz wirklich gelöscht werden ?";
    // Saturday and Wednesday windows expect the doubled title, Year and filter windows the plain
    // one.
    const std::vector<Case> cases = {
        {WindowId::Saturday20, doubled},     {WindowId::Saturday6, doubled}, {WindowId::Wednesday6, doubled},
        {WindowId::Wednesday12, doubled},
        {WindowId::Year20, plain},         {WindowId::Year6, plain},      {WindowId::SaturdayFilter, plain},
        {WindowId::YearFilter, plain},
    };
    const std::vector<Draw> draws = {{"01.01.2020", {"1", "2", "3", "4", "5", "6"}}};
    for (const Case &c : cases) {
        for (bool ok : {false, true}) {
            CheckWindow t(c.id, &draws);
            AnalysisWindow &w = *t.w;
            t.setSlots(oneTo(t.profile().slotCount));
            // Two checks over one draw leave a header and two records, which is the three rows
            // expected when the question is declined.
            ASSERT_TRUE(pressCheck(w));
            ASSERT_TRUE(pressCheck(w));
            // The copies are set to "9" so that clearing them is visible whichever answer is
            // given.
            for (auto &f : w.records.statCopies)
                f->setText("9");
            const QString total = w.check.counters.total.text();
            t.host.answers = {ok};

            w.records.clearBoardButton.click();

            ASSERT_EQ(t.host.questions.size(), 1u) << c.id << " : a check leaves a record current";
            EXPECT_EQ(t.host.questions[0].title, q(c.title)) << c.id;
            EXPECT_EQ(t.host.questions[0].text, q("Wenn ja , dann bestätigen Sie bitte mit OK"));
            // The first four counters are emptied on both answers, while the total keeps the value
            // it had before the click.
            EXPECT_EQ(t.counters(), (QStringList{"", "", "", "", total})) << c.id << " ok " << ok;
            EXPECT_TRUE(w.check.drawCounter.text().isEmpty()) << c.id;
            for (auto &f : w.records.statCopies)
                EXPECT_TRUE(f->text().isEmpty()) << c.id;
            EXPECT_EQ(w.board.rows(), ok ? 1 : 3) << c.id;
            if (ok) {
                EXPECT_EQ(w.board.row(), 0);
                t.host.messages.clear();
                // After a confirmed clear, only the header row is left and the cursor is on row 0.
                // A second click then shows the refusal message and asks no new question.
                w.records.clearBoardButton.click();
                EXPECT_EQ(t.host.messages.size(), 1u) << "an empty board has no record to select";
                EXPECT_EQ(t.host.questions.size(), 1u);
            }
        }
    }
}

} // namespace
