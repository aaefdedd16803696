// Number entry: the key filter and typing rules, "+" and "-", parking and
// restoring, clearing, sliding, the missing-number test, the filter windows'
// test set and the run counter.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "SlotWindowFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/Operations.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/entry/Clearing.h"
#include "analysis/entry/FilterTestSet.h"
#include "analysis/entry/MissingNumbers.h"
#include "analysis/entry/Parking.h"
#include "analysis/check/RunCounter.h"
#include "analysis/entry/Sliding.h"
#include "analysis/entry/SlotEntry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

// Expected texts of the two bounds messages. The leading blanks are part of the compared strings.
const QString tooHigh = QStringLiteral("            Zahl ist höher als 49 ");
const QString tooLow = QStringLiteral("            Zahl ist kleiner als 1");

// One analysis window with its operations bound, and helpers for its slots.
struct Window : zq::test::SlotWindow {
    // After binding, clicking a button runs its entry operation, which is how these tests trigger
    // them.
    explicit Window(WindowId id) : SlotWindow(id) { bindOperations(*w); }
    // k counts from 1 like slot(k), so label k sits at index k - 1.
    Field &label(int k) { return *w->entry.parkLabels[size_t(k - 1)]; }
    // Background colour of each slot in group order, compared as a whole before and during a
    // message box.
    std::vector<std::int32_t> colours() const
    {
        std::vector<std::int32_t> out;
        for (const auto &s : w->entry.numberGroup)
            out.push_back(s->back());
        return out;
    }
};

// Turns the tables' UTF-8 literals into QString.
QString q(const char *s) { return QString::fromUtf8(s); }

// ---- Typing ---------------------------------------------------------------

TEST(KeyFilter, PassesDigitsCommaAndBackspaceOnly)
{
    int accepted = 0;
    // Every code below 0x3000 is tried, so a total of 12 rules out any accepted key other than the
    // ten digits, the comma and backspace (8).
    for (int key = 0; key < 0x3000; ++key)
        accepted += IsAcceptedKey(key) ? 1 : 0;
    EXPECT_EQ(accepted, 12);
    for (int key : std::initializer_list<int>{'0', '5', '9', ',', 8})
        EXPECT_TRUE(IsAcceptedKey(key)) << key;
    // Includes digits outside ASCII, which must be refused too.
    for (int key : std::initializer_list<int>{'a', ' ', '-', '.', '+', 13, 27, 22, 0xB2 /* superscript two */,
                                            0x0663 /* Arabic-Indic three */})
        EXPECT_FALSE(IsAcceptedKey(key)) << key;
}

TEST(KeyFilter, MarksTheGroupAsItStoodBeforeTheKey)
{
    Window six(WindowId::Saturday6);
    six.setSlots({"7", "7"}); // written without marking: both still white
    EXPECT_EQ(six.slot(1).back(), slotWhite);
    // FilterInputKeys returns the key to keep it and 0 to drop it. The duplicate sevens are marked
    // in both cases.
    EXPECT_EQ(FilterInputKeys(*six.w, 3, 'x'), 0) << "a dropped key marks too";
    EXPECT_EQ(six.slot(1).back(), slotRed);
    EXPECT_EQ(six.slot(2).back(), slotRed);
    // Backspace passes through unchanged.
    EXPECT_EQ(FilterInputKeys(*six.w, 2, 8), 8);
    EXPECT_EQ(six.slotTexts()[1], QStringLiteral("7")) << "the filter changes no text";

    Window filter(WindowId::SaturdayFilter);
    filter.setSlots({"7", "7"});
    // In a filter window the key passes, but no colour is set, whatever duplicates the fields
    // hold.
    EXPECT_EQ(FilterInputKeys(*filter.w, 1, '4'), '4');
    EXPECT_EQ(filter.slot(1).back(), -1) << "a filter window never colours a test field";
}

// One edit of a slot's text: the text before, where the edit starts, how many characters it
// removes, what it inserts, and the expected text and cursor afterwards.
struct EditCase {
    const char *before;
    int pos, removed;
    const char *inserted;
    const char *after;
    int cursor;
};

// The text before, where the edit starts, how many characters it removes and
// what it inserts: "12_At0_Cut2_Typed_5".
void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << test::spelledText(c.before) << "_At" << c.pos;
    // The cut and typed parts are left out of the name when empty, so a plain insert prints only
    // the text and the position.
    if (c.removed)
        *os << "_Cut" << c.removed;
    if (*c.inserted)
        *os << "_Typed_" << test::spelledText(c.inserted);
}

class TypedEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TypedEdits, FollowTheTypingRules)
{
    const EditCase &c = GetParam();
    // The edit works on plain strings, so no window is needed.
    const TypedEdit e = ApplyTypedEdit(q(c.before), c.pos, c.removed, q(c.inserted));
    EXPECT_EQ(e.text, q(c.after));
    EXPECT_EQ(e.cursor, c.cursor);
}

// Two traces. {"1", 0, 0, "12"} inserts '1' at 0, giving "11"; the text is then two characters
// long, so the '2' is refused and the cursor stays at 1. {"12", 0, 2, "5"} replaces both
// characters with "5".
INSTANTIATE_TEST_SUITE_P(
    Table, TypedEdits,
    ::testing::Values(EditCase{"", 0, 0, "7", "7", 1}, EditCase{"7", 1, 0, "3", "73", 2},
                      EditCase{"7", 0, 0, "3", "37", 1}, EditCase{"", 0, 0, "4,", "4,", 2},
                      EditCase{"73", 2, 0, "1", "73", 2},        // a third character is refused
                      EditCase{"7  ", 3, 0, "1", "7  ", 3},      // so is any into a longer text
                      EditCase{"", 0, 0, "a7 -9.", "79", 2},     // pasted: only digits and commas
                      EditCase{"1", 0, 0, "12", "11", 1},        // pasted as if typed, up to two
                      EditCase{"", 0, 0, "123", "12", 2}, EditCase{"12", 0, 2, "5", "5", 1},
                      EditCase{"12", 1, 1, "", "1", 1}, EditCase{"12", 0, 1, "", "2", 0},
                      EditCase{"", 0, 0, "\b", "", 0}, EditCase{"", 0, 0, "x", "", 0}),
    test::printedName);

// ---- "+" and "-" ----------------------------------------------------------

struct StepCase {
    // The slot's text before the step, the expected text after it, and whether the bounds message
    // is shown.
    const char *before;
    const char *after;
    bool message;
};

// The slot's text before and after the step: "07_To_8".
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << test::spelledText(c.before) << "_To_" << test::spelledText(c.after);
}

class StepUp : public ::testing::TestWithParam<StepCase> {};
class StepDown : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepUp, WritesPlainDecimalAndStopsAtFifty)
{
    Window six(WindowId::Saturday6);
    // The stepped slot is slot 3, reached through plusButtons[2]. The other slots show that only
    // slot 3 changes.
    six.setSlots({"3", "4", q(GetParam().before), "5", "6", "8"});
    QString shownDuringBox;
    // Captures slot 3 while the message box is open, to see the value the step wrote before it was
    // taken back.
    six.host.onMessage = [&](const ScriptedHost::Box &) { shownDuringBox = six.slot(3).text(); };
    six.w->entry.plusButtons[2]->click();
    EXPECT_EQ(six.slotTexts(), (QStringList{"3", "4", q(GetParam().after), "5", "6", "8"}));
    if (GetParam().message) {
        // Stepping 49 writes 50, shows the box while 50 is visible, then sets the slot back to 49.
        EXPECT_EQ(six.host.messageTexts(), QStringList{tooHigh});
        EXPECT_EQ(shownDuringBox, QStringLiteral("50"));
    } else {
        EXPECT_TRUE(six.host.messages.empty());
    }
}

// The leading digits give the value: "07" and "7  " step to 8, and "4," to 5. Text without leading
// digits, such as "," or ",5", counts as 0 and steps to 1. In this table only 49 is held back; 50
// and above keep rising without a message.
INSTANTIATE_TEST_SUITE_P(
    Table, StepUp,
    ::testing::Values(StepCase{"", "1", false}, StepCase{"07", "8", false}, StepCase{"7  ", "8", false},
                      StepCase{"4,", "5", false}, StepCase{",", "1", false}, StepCase{",5", "1", false},
                      StepCase{"0", "1", false}, StepCase{"48", "49", false}, StepCase{"49", "49", true},
                      StepCase{"50", "51", false}, StepCase{"60", "61", false},
                      StepCase{"99", "100", false}),
    test::printedName);

TEST_P(StepDown, StopsAtOneAndEmptiesBelow)
{
    Window twelve(WindowId::Saturday12);
    // Slot 1 holds "2", so a slot 2 of "2" starts as a duplicate pair. MarkDuplicateInputs colours
    // the pair before the step.
    twelve.setSlots({"2", q(GetParam().before)});
    MarkDuplicateInputs(*twelve.w);
    const auto coloursBefore = twelve.colours();
    QString shownDuringBox;
    std::vector<std::int32_t> coloursDuringBox;
    // Records slot 2 and every slot colour while the box is open.
    twelve.host.onMessage = [&](const ScriptedHost::Box &) {
        shownDuringBox = twelve.slot(2).text();
        coloursDuringBox = twelve.colours();
    };
    twelve.w->entry.minusButtons[1]->click();
    EXPECT_EQ(twelve.slot(2).text(), q(GetParam().after));
    EXPECT_EQ(twelve.slot(1).text(), QStringLiteral("2"));
    if (GetParam().message) {
        EXPECT_EQ(twelve.host.messageTexts(), QStringList{tooLow});
        EXPECT_EQ(shownDuringBox, QStringLiteral("0"));
        EXPECT_EQ(coloursDuringBox, coloursBefore) << "re-marking waits for the box";
    } else {
        EXPECT_TRUE(twelve.host.messages.empty());
    }
}

// Values that step to 0 or below leave the slot empty without a message: "0", "00", "," and ",5"
// all do. A 1, however it is written, steps to 0, shows the box and is set back to "1". "07" steps
// to 6 and "5," to 4, the leading digits giving the value.
INSTANTIATE_TEST_SUITE_P(
    Table, StepDown,
    ::testing::Values(StepCase{"", "", false}, StepCase{"0", "", false}, StepCase{"00", "", false},
                      StepCase{"1", "1", true}, StepCase{"01", "1", true}, StepCase{"1,", "1", true},
                      StepCase{"1 ", "1", true}, StepCase{"2", "1", false}, StepCase{"7 ", "6", false},
                      StepCase{"07", "6", false}, StepCase{"49", "48", false}, StepCase{"50", "49", false},
                      StepCase{"60", "59", false}, StepCase{"99", "98", false}, StepCase{"5,", "4", false},
                      StepCase{",", "", false}, StepCase{",5", "", false}),
    test::printedName);

TEST(Stepping, RecountsHitsAndRemarksDuplicates)
{
    Window twenty(WindowId::Saturday20);
    // Slots 1 to 5 are set, and the rest of the 20-slot group stays empty.
    twenty.setSlots({"1", "2", "6", "4", "8"});
    // Drawn 8 already matches slot 5, so moving slot 3 onto 7 gives two hits.
    const char *drawn[] = {"7", "8", "20", "21", "22", "23"};
    for (int d = 0; d < 6; ++d)
        twenty.w->check.draw.numbers[size_t(d)].setText(q(drawn[d]));

    StepSlotUp(*twenty.w, 3); // 6 -> 7: drawn, and not equal to any other slot
    EXPECT_EQ(twenty.w->check.draw.hitCount.text(), QStringLiteral("2"));
    EXPECT_EQ(twenty.w->check.draw.hitFlags[2]->text(), QStringLiteral("1"));
    StepSlotUp(*twenty.w, 3); // 7 -> 8: equals slot 5
    EXPECT_EQ(twenty.slot(3).back(), slotRed);
    EXPECT_EQ(twenty.slot(5).back(), slotRed);
    EXPECT_EQ(twenty.slot(6).back(), slotWhite) << "empty slots stay white";
    // Slot 5 moves from 8 to 7 while slot 3 holds 8, so the pair differs again, and 7 and 8 still
    // hit.
    StepSlotDown(*twenty.w, 5); // 8 -> 7: both white again
    EXPECT_EQ(twenty.slot(3).back(), slotWhite);
    EXPECT_EQ(twenty.slot(5).back(), slotWhite);
    EXPECT_EQ(twenty.w->check.draw.hitCount.text(), QStringLiteral("2"));
}

// ---- Parking and restoring --------------------------------------------------

struct ParkCase {
    WindowId id;
    bool guard;          // refuses an empty slot with a message
    bool hidesLabel;     // 6- and 12-number windows: restore hides, keeps the text
    bool marks;          // re-marks duplicates
};

void PrintTo(const ParkCase &c, std::ostream *os) { *os << windowName(c.id); }

class Parking : public ::testing::TestWithParam<ParkCase> {};

TEST_P(Parking, MovesTheTextAndBack)
{
    const ParkCase &c = GetParam();
    Window win(c.id);
    // Slot 2's trailing blanks show that parking keeps the text exactly as typed.
    win.setSlots({"7", "7  ", "7"});
    MarkDuplicateInputs(*win.w);
    // Filter windows never colour their fields, so there both colours are expected as -1.
    const std::int32_t red = c.marks ? slotRed : -1;
    const std::int32_t white = c.marks ? slotWhite : -1;
    // Taken now to show that parking leaves the test count as it was.
    const QString countBefore = win.w->filter.testCount.text();

    win.w->entry.parkButtons[1]->click();
    EXPECT_EQ(win.label(2).text(), QStringLiteral("7  ")) << "parked with its blanks";
    EXPECT_TRUE(win.label(2).visible());
    EXPECT_TRUE(win.slot(2).text().isEmpty());

    // With slot 2 already parked, parking slot 3 leaves slot 1's 7 on its own, so it turns white.
    // Restoring slot 3 makes the pair red again.
    win.w->entry.parkButtons[2]->click(); // one of two equal numbers
    EXPECT_EQ(win.slot(1).back(), white);
    win.w->entry.restoreButtons[2]->click();
    EXPECT_EQ(win.slot(3).text(), QStringLiteral("7"));
    EXPECT_EQ(win.slot(1).back(), red);
    EXPECT_EQ(win.slot(3).back(), red);
    EXPECT_EQ(win.label(3).visible(), !c.hidesLabel);
    EXPECT_EQ(win.label(3).text(), c.hidesLabel ? QStringLiteral("7") : QString());

    // A second restore writes the hidden label's number again, or empties.
    win.slot(3).setText(QStringLiteral("12"));
    win.w->entry.restoreButtons[2]->click();
    EXPECT_EQ(win.slot(3).text(), c.hidesLabel ? QStringLiteral("7") : QString());

    // Parking an empty slot.
    win.label(4).setText(QStringLiteral("30"));
    win.w->entry.parkButtons[3]->click();
    if (c.guard) {
        EXPECT_EQ(win.host.messageTexts(),
                  QStringList{QStringLiteral("Es befindet sich keine Zahl in Prüfkästchen 4")});
        EXPECT_EQ(win.label(4).text(), QStringLiteral("30"));
    } else {
        EXPECT_TRUE(win.host.messages.empty());
        EXPECT_TRUE(win.label(4).text().isEmpty()) << "the parked number is lost";
    }
    EXPECT_EQ(win.w->filter.testCount.text(), countBefore) << "parking never recounts the test set";
    EXPECT_TRUE(win.w->filter.excludedCount.text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, Parking,
                         ::testing::Values(ParkCase{WindowId::Saturday20, true, false, true},
                                           ParkCase{WindowId::Wednesday20, true, false, true},
                                           ParkCase{WindowId::Year20, false, false, true},
                                           ParkCase{WindowId::Saturday12, false, true, true},
                                           ParkCase{WindowId::Wednesday12, false, true, true},
                                           ParkCase{WindowId::Saturday6, true, true, true},
                                           ParkCase{WindowId::Year6, true, true, true},
                                           ParkCase{WindowId::SaturdayFilter, true, false, false},
                                           ParkCase{WindowId::WednesdayFilter, true, false, false}),
                         test::printedName);

TEST(Parking, LastGuardedFilterFieldNamesItsNumber)
{
    Window filter(WindowId::YearFilter);
    // parkButtons[48] is field 49. The filter fields open empty, so the guard refuses and names
    // field 49.
    filter.w->entry.parkButtons[48]->click(); // the test fields open empty
    EXPECT_TRUE(filter.label(49).text().isEmpty());
    EXPECT_EQ(filter.host.messageTexts(),
              QStringList{QStringLiteral("Es befindet sich keine Zahl in Prüfkästchen 49")});
}

// ---- Clearing -------------------------------------------------------------

struct ClearCase {
    WindowId id;
    bool emptiesDrawCounter;
    int emptiedBuckets;
};

void PrintTo(const ClearCase &c, std::ostream *os) { *os << windowName(c.id); }

class Clearing : public ::testing::TestWithParam<ClearCase> {};

TEST_P(Clearing, AsksThenEmptiesTheGroupAndKeepsTheRest)
{
    const ClearCase &c = GetParam();
    Window win(c.id);
    AnalysisWindow &w = *win.w;
    const int n = int(w.entry.numberGroup.size());
    // Every slot, its parking label and its record label get text, so clearing can be checked for
    // each of them.
    for (int k = 1; k <= n; ++k) {
        win.slot(k).setText(QStringLiteral("7"));
        win.label(k).setText(QString::number(k));
        w.entry.recordLabels[size_t(k - 1)]->setText(QString::number(k));
    }
    MarkDuplicateInputs(w);
    // All 49 buckets are filled, so the check below can show exactly which ones clearing empties.
    for (int v = 0; v < 49; ++v)
        w.entry.buckets[size_t(v)] = QString::number(v + 1);
    for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                     &w.check.counters.three, &w.check.counters.total})
        f->setText(QStringLiteral("2"));
    w.check.drawCounter.setText(QStringLiteral("120"));
    w.check.runCounter.setText(QStringLiteral("5"));
    w.filter.testCount.setText(QStringLiteral("39"));
    w.filter.excludedCount.setText(QStringLiteral("10"));
    // The board rows, the run counter and the filter counts are set to show that clearing leaves
    // them alone.
    w.board.setRows(3);

    // The first pass calls ConfirmClearInputs directly and answers no. The second pass goes
    // through the clear button and answers yes.
    win.host.answers = {false};
    ConfirmClearInputs(w);
    ASSERT_EQ(win.host.questions.size(), 1u);
    EXPECT_EQ(win.host.questions[0].title, QStringLiteral("Wollen Sie wirklich alle Einträge entfernen ?"));
    EXPECT_EQ(win.host.questions[0].text, QStringLiteral("Wenn ja , bestätigen Sie bitte mit OK"));
    EXPECT_EQ(win.slot(1).text(), QStringLiteral("7")) << "Cancel changes nothing";
    EXPECT_EQ(w.check.counters.total.text(), QStringLiteral("2"));

    win.host.answers = {true};
    w.entry.clearButton.click();
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(win.slot(k).text().isEmpty());
        EXPECT_TRUE(win.label(k).text().isEmpty());
        EXPECT_TRUE(w.entry.recordLabels[size_t(k - 1)]->text().isEmpty());
        // Cleared slots are reset to white, except in filter windows, which keep no colour.
        EXPECT_EQ(win.slot(k).back(), w.profile().isFilter() ? -1 : slotWhite);
    }
    for (Field *f : {&w.check.counters.six, &w.check.counters.five, &w.check.counters.four,
                     &w.check.counters.three, &w.check.counters.total})
        EXPECT_TRUE(f->text().isEmpty());
    // Only some windows empty the draw counter, as the table records.
    EXPECT_EQ(w.check.drawCounter.text(), c.emptiesDrawCounter ? QString() : QStringLiteral("120"));
    for (int v = 0; v < 49; ++v)
        EXPECT_EQ(w.entry.buckets[size_t(v)].isEmpty(), v < c.emptiedBuckets) << "bucket " << v + 1;
    EXPECT_EQ(w.check.draw.hitCount.text(), QStringLiteral("0")) << "empty slots never hit, not even an empty draw";
    // Kept.
    EXPECT_EQ(w.check.runCounter.text(), QStringLiteral("5"));
    EXPECT_EQ(w.filter.testCount.text(), QStringLiteral("39"));
    EXPECT_EQ(w.filter.excludedCount.text(), QStringLiteral("10"));
    EXPECT_EQ(w.board.rows(), 3);

    ClearInputs(w); // clearing twice is clearing once
    EXPECT_EQ(w.check.drawCounter.text(), c.emptiesDrawCounter ? QString() : QStringLiteral("120"));
    EXPECT_TRUE(win.slot(1).text().isEmpty());
}

// Columns: the window, whether its draw counter empties, and how many buckets, counted from the
// first, are emptied.
INSTANTIATE_TEST_SUITE_P(Windows, Clearing,
                         ::testing::Values(ClearCase{WindowId::Saturday6, true, 20},
                                           ClearCase{WindowId::Year12, true, 20},
                                           ClearCase{WindowId::Wednesday20, false, 20},
                                           ClearCase{WindowId::SaturdayFilter, false, 49}),
                         test::printedName);

TEST(Clearing, EmptySlotsHitNothingOnceADrawIsLoaded)
{
    Window six(WindowId::Wednesday6);
    // The draw 1 to 6 is loaded before the clear.
    for (int d = 0; d < 6; ++d)
        six.w->check.draw.numbers[size_t(d)].setText(QString::number(d + 1));
    six.host.answers = {true};
    six.w->entry.clearButton.click();
    EXPECT_EQ(six.w->check.draw.hitCount.text(), QStringLiteral("0"));
    EXPECT_EQ(six.w->check.draw.numbers[0].text(), QStringLiteral("1")) << "the draw stays";
}

// ---- Missing numbers --------------------------------------------------------

TEST(MissingNumbers, OneMessagePerEmptySlotInOrder)
{
    Window twelve(WindowId::Wednesday12);
    // Slots 3 and 7 are empty, so exactly two messages are expected, in slot order.
    twelve.setSlots({"1", "2", "", "4", "5", "6", "", " ", "0", "07", "50", "12"});
    EXPECT_FALSE(twelve.w->goRows.missingNumber) << "not set when the window opens";
    // Returns true when a number is missing, and sets goRows.missingNumber.
    EXPECT_TRUE(CheckMissingNumbers(*twelve.w));
    EXPECT_EQ(twelve.host.messageTexts(),
              (QStringList{QStringLiteral("Es fehlt die 3. Zahl "), QStringLiteral("Es fehlt die 7. Zahl ")}));
    EXPECT_TRUE(twelve.w->goRows.missingNumber);

    twelve.host.messages.clear();
    twelve.setSlots({"1", "2", "3", "4", "5", "6", "7", " ", "0", "07", "50", "12"});
    EXPECT_FALSE(CheckMissingNumbers(*twelve.w)) << "a blank, 0, 07 or 50 is not missing";
    EXPECT_TRUE(twelve.host.messages.empty());
    EXPECT_TRUE(twelve.w->goRows.missingNumber) << "the guard never clears the flag";

    Window twenty(WindowId::Year20);
    // A fresh Year20 window has all 20 slots empty, giving one message each.
    EXPECT_TRUE(CheckMissingNumbers(*twenty.w));
    ASSERT_EQ(twenty.host.messages.size(), 20u);
    EXPECT_EQ(twenty.host.messages.back().text, QStringLiteral("Es fehlt die 20. Zahl "));
    EXPECT_TRUE(twenty.host.messages.back().title.isEmpty());
}

// ---- Sliding --------------------------------------------------------------

TEST(Sliding, LastSlotTakesTheSuccessor)
{
    // Each slide drops slot 1, moves every other slot up by one, and gives slot 6 the successor of
    // its old text. "48" becomes "49", and "49" wraps to "1". Leading digits give the value, so
    // "07" and "7 " become 8. Text without leading digits, such as ",5", counts as 0 and becomes
    // 1.
    const std::pair<const char *, const char *> cases[] = {
        {"", "1"}, {"1", "2"}, {"48", "49"}, {"49", "1"}, {"07", "8"}, {"7 ", "8"},
        {"4,", "5"}, {",5", "1"}, {"0", "1"}, {"50", "51"}, {"99", "10"}};
    for (const auto &[before, after] : cases) {
        Window six(WindowId::Saturday6);
        six.setSlots({"3", "17", "", "25", "07", q(before)});
        six.w->entry.slideButton.click();
        EXPECT_EQ(six.slotTexts(), (QStringList{"17", "", "25", "07", q(before), q(after)})) << before;
    }
}

TEST(Sliding, WalksAlongOneToFortyNine)
{
    Window six(WindowId::Year6);
    // From an empty group each slide adds the next number at the end, so six slides give 1 to 6.
    for (int i = 0; i < 6; ++i)
        SlideGroupByOne(*six.w);
    EXPECT_EQ(six.slotTexts(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // After 50 slides in all, the last slot has wrapped from 49 to 1, leaving 45 to 49 and then 1.
    for (int i = 6; i < 50; ++i)
        SlideGroupByOne(*six.w);
    EXPECT_EQ(six.slotTexts(), (QStringList{"45", "46", "47", "48", "49", "1"}));
    SlideGroupByOne(*six.w);
    EXPECT_EQ(six.slotTexts(), (QStringList{"46", "47", "48", "49", "1", "2"}));

    Window twenty(WindowId::Saturday20);
    // Twenty slides from an empty 20-slot group fill it with 1 to 20.
    for (int i = 0; i < 20; ++i)
        SlideGroupByOne(*twenty.w);
    EXPECT_EQ(twenty.slot(1).text(), QStringLiteral("1"));
    EXPECT_EQ(twenty.slot(20).text(), QStringLiteral("20"));
}

TEST(Sliding, ColoursAndHitsStayWhereTheyWere)
{
    Window six(WindowId::Saturday6);
    // Slots 1 and 2 hold the duplicate 7s and are marked red before the slide.
    six.setSlots({"7", "7", "1", "2", "3", "4"});
    MarkDuplicateInputs(*six.w);
    six.w->check.draw.hitCount.setText(QStringLiteral("3"));
    SlideGroupByOne(*six.w);
    EXPECT_EQ(six.slot(1).back(), slotRed) << "slot 1 now holds the single 7, still red";
    EXPECT_EQ(six.slot(2).back(), slotRed);
    EXPECT_EQ(six.slot(3).back(), slotWhite);
    // The hit count is left as it was: sliding does not recount.
    EXPECT_EQ(six.w->check.draw.hitCount.text(), QStringLiteral("3"));
}

// ---- Filter test set --------------------------------------------------------

TEST(FilterTestSet, CountsEmptyFields)
{
    struct Case {
        int empty;
        const char *inTest;
        const char *excluded;
    };
    // When no field is empty the excluded count is left empty, not "0". The in-test count is 49
    // minus the number of empty fields.
    for (const Case &c : {Case{0, "49", ""}, Case{6, "43", "6"}, Case{49, "0", "49"}}) {
        Window filter(WindowId::SaturdayFilter);
        for (int k = 1; k <= 49; ++k)
            filter.slot(k).setText(k <= c.empty ? QString() : QString::number(k));
        CountTestNumbers(*filter.w);
        EXPECT_EQ(filter.w->filter.testCount.text(), q(c.inTest)) << c.empty;
        EXPECT_EQ(filter.w->filter.excludedCount.text(), q(c.excluded)) << c.empty;
    }
}

TEST(FilterTestSet, OneToFortyNineButtons)
{
    Window filter(WindowId::WednesdayFilter);
    AnalysisWindow &w = *filter.w;
    // Label 5 holds a parked number that filling must clear.
    filter.label(5).setText(QStringLiteral("5"));
    w.filter.testCount.setText(QStringLiteral("0"));
    w.filter.excludedCount.setText(QStringLiteral("49"));

    // Writes k into field k and empties every label, with no question and no recount.
    w.filter.fillAllButton.click();
    for (int k = 1; k <= 49; ++k) {
        EXPECT_EQ(filter.slot(k).text(), QString::number(k));
        EXPECT_TRUE(filter.label(k).text().isEmpty());
    }
    EXPECT_EQ(w.filter.testCount.text(), QStringLiteral("0")) << "the counts follow only at the next count";
    EXPECT_EQ(w.filter.excludedCount.text(), QStringLiteral("49"));
    EXPECT_TRUE(filter.host.questions.empty()) << "the 1-49 buttons clear without asking";

    // Parks fields 7 and 13, leaving two fields empty.
    w.entry.parkButtons[6]->click();
    w.entry.parkButtons[12]->click();
    // Field 12 now repeats 7, yet it still counts as in the test.
    filter.slot(12).setText(QStringLiteral("7"));
    CountTestNumbers(w);
    EXPECT_EQ(w.filter.testCount.text(), QStringLiteral("47")) << "any text counts as in the test";
    EXPECT_EQ(w.filter.excludedCount.text(), QStringLiteral("2"));

    // Parks every field: all fields end up empty, and label k gets k.
    w.filter.parkAllButton.click();
    for (int k = 1; k <= 49; ++k) {
        EXPECT_TRUE(filter.slot(k).text().isEmpty());
        EXPECT_EQ(filter.label(k).text(), QString::number(k));
    }
    CountTestNumbers(w);
    EXPECT_EQ(w.filter.testCount.text(), QStringLiteral("0"));
    EXPECT_EQ(w.filter.excludedCount.text(), QStringLiteral("49"));
}

TEST(FilterTestSet, StepCountsDownToZero)
{
    Window filter(WindowId::YearFilter);
    // An empty excluded count is read as 0, so the first step gives 1 and lowers the test count to
    // 48.
    filter.w->filter.excludedCount.setText(QString());
    filter.w->filter.testCount.setText(QStringLiteral("49"));
    StepTestNumberCount(*filter.w);
    EXPECT_EQ(filter.w->filter.excludedCount.text(), QStringLiteral("1"));
    EXPECT_EQ(filter.w->filter.testCount.text(), QStringLiteral("48"));
    for (int i = 1; i < 49; ++i)
        StepTestNumberCount(*filter.w);
    EXPECT_EQ(filter.w->filter.excludedCount.text(), QStringLiteral("49"));
    EXPECT_EQ(filter.w->filter.testCount.text(), QStringLiteral("0"));
}

// ---- Run counter and bindings ------------------------------------------------

TEST(RunCounter, CountsFromEmpty)
{
    Window six(WindowId::Saturday6);
    // An empty counter counts as 0, so the first run gives 1.
    CountRuns(*six.w);
    EXPECT_EQ(six.w->check.runCounter.text(), QStringLiteral("1"));
    CountRuns(*six.w);
    EXPECT_EQ(six.w->check.runCounter.text(), QStringLiteral("2"));
}

TEST(EntryButtons, AutomaticWindowsHaveNone)
{
    Window autoRun(WindowId::SaturdayAuto);
    EXPECT_TRUE(autoRun.w->entry.plusButtons.empty());
    EXPECT_TRUE(autoRun.w->entry.parkLabels.empty());
    EXPECT_FALSE(autoRun.w->entry.clearButton.hasAction());
    ParkSlotNumber(*autoRun.w, 1); // no parking labels: nothing happens
    RestoreSlotNumber(*autoRun.w, 1);
    EXPECT_TRUE(autoRun.slot(1).text().isEmpty());
}

} // namespace
