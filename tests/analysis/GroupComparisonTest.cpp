// Comparing the slots: duplicate marking, the hits of one draw (slots and
// the filter windows' test fields) and the comparison with the saved group.

#include "QtPrinters.h"
#include "SlotWindowFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/check/DrawHits.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/entry/Clearing.h"
#include "analysis/savedgroup/SavedGroup.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

// Extends the SlotWindow fixture with helpers that write the saved-group labels and read back hit
// flags and slot colours.
struct Window : zq::test::SlotWindow {
    using SlotWindow::SlotWindow;
    // Writes texts into the first texts.size() record labels in order. Labels beyond that keep
    // their text.
    void setLabels(const QStringList &texts)
    {
        for (int k = 0; k < texts.size(); ++k)
            w->entry.recordLabels[size_t(k)]->setText(texts[k]);
    }
    // Slot numbers (1-based) whose hit flag is "1"; every other flag must be empty.
    std::vector<int> flagged() const
    {
        std::vector<int> out;
        for (size_t k = 0; k < w->check.draw.hitFlags.size(); ++k) {
            const QString &f = w->check.draw.hitFlags[k]->text();
            if (f == QLatin1String("1"))
                out.push_back(int(k) + 1);
            else
                EXPECT_TRUE(f.isEmpty()) << "flag " << k + 1 << " holds " << f.toStdString();
        }
        return out;
    }
    // Returns the 1-based slots whose background is slotRed. Any background other than slotRed or
    // slotWhite fails the test.
    std::vector<int> red() const
    {
        std::vector<int> out;
        for (size_t k = 0; k < w->entry.numberGroup.size(); ++k) {
            const std::int32_t back = w->entry.numberGroup[k]->back();
            EXPECT_TRUE(back == slotRed || back == slotWhite) << "slot " << k + 1;
            if (back == slotRed)
                out.push_back(int(k) + 1);
        }
        return out;
    }
};

// ---- Duplicate marking --------------------------------------------------------

struct MarkCase {
    QStringList group;
    // The expected red slots, counted from 1.
    std::vector<int> red;
};

// Matching is by exact text: "7" pairs with "7" but not with "07" or "7 ", and empty slots never
// pair. Every slot sharing a text turns red, e.g. 7, 12, 7, 12, 13 marks 1 to 4. The cases run in
// four window types.
TEST(DuplicateMarking, RedExactlyWhereTheTextRepeats)
{
    const MarkCase cases[] = {
        {{}, {}},                                              // all empty
        {{"", "3", "", "9"}, {}},                              // empty slots never pair
        {{"7", "7"}, {1, 2}},
        {{"7", "07"}, {}},
        {{"7", "7 "}, {}},
        {{"7", "7  ", "07", "8"}, {}},
        {{"7", "1", "7", "2", "7"}, {1, 3, 5}},
        {{"7", "12", "7", "12", "13"}, {1, 2, 3, 4}},
        {{"", "", "5", "", "5"}, {3, 5}},
    };
    for (WindowId id : {WindowId::Saturday6, WindowId::Saturday12, WindowId::Year20, WindowId::WednesdayAuto}) {
        for (const MarkCase &c : cases) {
            Window win(id);
            win.setSlots(c.group);
            MarkDuplicateInputs(*win.w);
            EXPECT_EQ(win.red(), c.red) << id << ": " << c.group.join('|').toStdString();
        }
    }
}

// After 7, 7, 8 are marked, slot 4 becomes 9 and marking runs twice. The spies require that slot 1
// (still red), slot 3 (still white) and empty slot 20 emit no change signal.
TEST(DuplicateMarking, SetsEachColourOnceAndOnlyOnChange)
{
    Window win(WindowId::Saturday20);
    win.setSlots({"7", "7", "8"});
    MarkDuplicateInputs(*win.w);
    QSignalSpy red(&win.slot(1), &Field::changed);
    QSignalSpy white(&win.slot(3), &Field::changed);
    QSignalSpy empty(&win.slot(20), &Field::changed);
    win.slot(4).setText(QStringLiteral("9"));
    MarkDuplicateInputs(*win.w);
    MarkDuplicateInputs(*win.w);
    EXPECT_EQ(red.count(), 0) << "a slot that stays red is not repainted";
    EXPECT_EQ(white.count(), 0);
    EXPECT_EQ(empty.count(), 0) << "an empty slot is not painted red and back";
}

TEST(DuplicateMarking, FilterWindowsNeverMark)
{
    Window filter(WindowId::SaturdayFilter);
    filter.setSlots({"7", "7"});
    MarkDuplicateInputs(*filter.w);
    // A filter window leaves the background at -1 even for two equal slots.
    EXPECT_EQ(filter.slot(1).back(), -1);
}

// ---- Hits of one draw -------------------------------------------------------------

struct HitCase {
    WindowId id;
    QStringList group;
    QStringList draw;
    // The expected flagged slots, counted from 1.
    std::vector<int> flagged;
    // The expected text of the hit count, which equals the number of flagged slots.
    const char *count;
};

TEST(DrawHits, FlagsSlotsEqualToADrawnNumber)
{
    // "1".."49" for the 49-field filter windows.
    const QStringList full = [] {
        QStringList l;
        for (int k = 1; k <= 49; ++k)
            l << QString::number(k);
        return l;
    }();
    QStringList parked = full;
    // The parked list empties fields 7 and 46 (indices 6 and 45), twoSevens puts a second "7" in
    // field 8, and threeParked empties fields 1..3.
    parked[6].clear();
    parked[45].clear();
    QStringList twoSevens = full;
    twoSevens[7] = QStringLiteral("7");
    QStringList threeParked = full;
    threeParked[0].clear();
    threeParked[1].clear();
    threeParked[2].clear();

    // A slot is flagged when its text exactly equals a drawn number. Empty slots and empty draw
    // entries never hit, and a repeated drawn number still flags each slot once. For example, the
    // parked filter window hits 3, 19, 25 and 40 but not the emptied 7 and 46, so the count is 4.
    const HitCase cases[] = {
        {WindowId::Saturday6, {"3", "7", "8", "12", "40", ""}, {"3", "7", "12", "25", "33", "41"}, {1, 2, 4}, "3"},
        {WindowId::Saturday6, {"3", "7", "8", "12", "40", ""}, {}, {}, "0"}, // empty never hits
        {WindowId::Saturday6, {"3", "7", "8", "12", "40", "41"}, {}, {}, "0"},
        {WindowId::Saturday12, {"07", "7 ", "7"}, {"7", "1", "2", "3", "4", "5"}, {3}, "1"},
        {WindowId::Year12, {"1", "7", "2", "3", "7"}, {"7", "20", "21", "22", "23", "24"}, {2, 5}, "2"},
        {WindowId::Saturday20, QStringList(20, QStringLiteral("7")), {"1", "7", "2", "3", "4", "5"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, "20"},
        {WindowId::SaturdayAuto, {"9", "9"}, {"9", "9", "1", "2", "3", "4"}, {1, 2}, "2"}, // damaged draw: counted once
        {WindowId::SaturdayFilter, full, {"3", "7", "19", "25", "40", "46"}, {3, 7, 19, 25, 40, 46}, "6"},
        {WindowId::SaturdayFilter, parked, {"3", "7", "19", "25", "40", "46"}, {3, 19, 25, 40}, "4"},
        {WindowId::YearFilter, full, {}, {}, "0"},
        {WindowId::YearFilter, threeParked, {}, {}, "0"},
        {WindowId::WednesdayFilter, threeParked, {"10", "11", "", "12", "13", "14"}, {10, 11, 12, 13, 14}, "5"},
        {WindowId::WednesdayFilter, twoSevens, {"7", "1", "2", "3", "4", "5"}, {1, 2, 3, 4, 5, 7, 8}, "7"},
        {WindowId::WednesdayFilter, QStringList(49, QStringLiteral("07")), {"7", "1", "2", "3", "4", "5"}, {}, "0"},
        {WindowId::WednesdayFilter, {}, {}, {}, "0"},
    };
    for (const HitCase &c : cases) {
        Window win(c.id);
        SCOPED_TRACE(windowName(c.id) + (": " + c.group.join('|').toStdString()));
        // Presetting every flag to "1" checks that counting also clears flags that no longer hit.
        for (auto &flag : win.w->check.draw.hitFlags)
            flag->setText(QStringLiteral("1")); // left by an earlier count
        win.setSlots(c.group);
        win.setDraw(c.draw);
        // Marking runs first so the test can confirm that counting leaves slot 1's colour as
        // marking set it.
        MarkDuplicateInputs(*win.w);
        const auto colours = win.w->entry.numberGroup[0]->back();
        CountDrawHits(*win.w);
        EXPECT_EQ(win.flagged(), c.flagged);
        EXPECT_EQ(win.w->check.draw.hitCount.text(), QString::fromUtf8(c.count));
        EXPECT_EQ(win.w->entry.numberGroup[0]->back(), colours);
        CountDrawHits(*win.w); // a second count gives the same
        EXPECT_EQ(win.w->check.draw.hitCount.text(), QString::fromUtf8(c.count));
        // QStringList::value(0) gives an empty string when the group is empty, matching an empty
        // slot 1.
        EXPECT_EQ(win.slot(1).text(), c.group.value(0)) << "no slot changes";
    }
}

// ---- Saved group ---------------------------------------------------------------------

TEST(SavedGroup, CopiesTravelUnchanged)
{
    Window win(WindowId::Saturday12);
    // These texts include a leading zero, trailing blanks, a non-number and an out-of-range value.
    // All must be copied verbatim both ways.
    const QStringList texts = {"07", "", "7  ", "Z-3", "49", "", "1", "2", "3", "4", "5", "100"};
    win.setSlots(texts);
    CopyInputsToLabels(*win.w);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(win.w->entry.recordLabels[size_t(k)]->text(), texts[k]);
    win.setSlots(QStringList(12, QStringLiteral("9")));
    CopyLabelsToInputs(*win.w);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(win.slot(k + 1).text(), texts[k]);
    EXPECT_EQ(win.slot(1).back(), slotWhite) << "copying marks nothing";

    // After ClearInputs runs with this single scripted answer of true, the labels are empty, so
    // copying them back blanks the slots just set.
    win.host.answers = {true};
    ClearInputs(*win.w);
    win.setSlots(texts);
    CopyLabelsToInputs(*win.w);
    EXPECT_TRUE(win.slot(1).text().isEmpty()) << "cleared labels empty the slots";

    Window filter(WindowId::SaturdayFilter);
    filter.slot(49).setText(QStringLiteral("49"));
    CopyInputsToLabels(*filter.w);
    // In a filter window field 49 is copied too, into label index 48.
    EXPECT_EQ(filter.w->entry.recordLabels[48]->text(), QStringLiteral("49"));
}

struct MatchCase {
    WindowId id;
    QStringList group;
    QStringList labels;
    std::vector<int> flagged;
    const char *count;
};

// A slot is flagged when its text appears among the labels, and equal slots are each flagged (7, 7
// gives 2). Text must match exactly. Empty slots match empty labels: with labels 1, 2, 3 and nine
// empty ones all 12 slots match, but with all 12 labels filled none do.
TEST(SavedGroup, CountLabelMatchesFlagsSlotsFoundAmongTheLabels)
{
    const MatchCase cases[] = {
        {WindowId::Saturday6, {"1", "2", "3", "4", "5", "6"}, {"6", "5", "9", "9", "1", "1"}, {1, 5, 6}, "3"},
        {WindowId::Saturday6, {"7", "7", "8", "9", "10", "11"}, {"7", "12", "13", "14", "15", "16"}, {1, 2}, "2"},
        {WindowId::Saturday6, {"07", "7 "}, {"7", "1", "2", "3", "4", "5"}, {}, "0"},
        {WindowId::Saturday12, {}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, {}, "0"},
        {WindowId::Saturday12, {}, {"1", "2", "3"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12"},
    };
    for (const MatchCase &c : cases) {
        Window win(c.id);
        SCOPED_TRACE(c.group.join('|').toStdString());
        for (auto &flag : win.w->check.draw.hitFlags)
            flag->setText(QStringLiteral("1"));
        win.setSlots(c.group);
        win.setLabels(c.labels);
        // The draw is set to 1..6 only so the test can confirm CountLabelMatches leaves it
        // untouched.
        win.setDraw({"1", "2", "3", "4", "5", "6"});
        CountLabelMatches(*win.w);
        EXPECT_EQ(win.flagged(), c.flagged);
        EXPECT_EQ(win.w->check.draw.hitCount.text(), QString::fromUtf8(c.count));
        EXPECT_EQ(win.w->check.draw.numbers[0].text(), QStringLiteral("1")) << "the draw is not touched";
    }
}

// Each slot equals its freshly copied label, empty ones included. The count is therefore the slot
// count capped at 20: 6, 12 or 20, and 20 for the 49-field filter window.
TEST(SavedGroup, FreshCopyMatchesEverySlot)
{
    for (WindowId id : {WindowId::Year6, WindowId::Wednesday12, WindowId::Wednesday20,
         WindowId::WednesdayAuto, WindowId::YearFilter}) {
        Window win(id);
        win.setSlots({"7", "7", "", "07"});
        CopyInputsToLabels(*win.w);
        CountLabelMatches(*win.w);
        const int n = int(win.w->entry.numberGroup.size());
        EXPECT_EQ(win.w->check.draw.hitCount.text(), QString::number(std::min(n, 20))) << id;
    }
}

// Field 21 equals label 21 yet stays unflagged, and the stale flag on field 31 survives. Only
// fields 1..20 are compared, giving a count of 20.
TEST(SavedGroup, FilterWindowsCompareTheFirstTwentyFieldsOnly)
{
    Window filter(WindowId::SaturdayFilter);
    filter.slot(21).setText(QStringLiteral("21"));
    filter.w->entry.recordLabels[20]->setText(QStringLiteral("21"));
    filter.w->check.draw.hitFlags[30]->setText(QStringLiteral("1")); // field 31, left by a draw count
    for (int k = 1; k <= 20; ++k) {
        filter.slot(k).setText(QString::number(k));
        filter.w->entry.recordLabels[size_t(k - 1)]->setText(QString::number(k));
    }
    CountLabelMatches(*filter.w);
    EXPECT_EQ(filter.w->check.draw.hitCount.text(), QStringLiteral("20"));
    EXPECT_TRUE(filter.w->check.draw.hitFlags[20]->text().isEmpty()) << "field 21 is not compared";
    EXPECT_EQ(filter.w->check.draw.hitFlags[30]->text(), QStringLiteral("1")) << "flags 21..49 keep their values";
}

} // namespace
