// The bucket sort: placement chain, minimum extraction and read-out in every
// window group.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "DatabaseFixture.h"
#include "ScriptedHost.h"
#include "analysis/AnalysisWindow.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/sort/BucketSort.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

using namespace zq;
using zq::test::ScriptedHost;

namespace {

// Test fixture that adds two read-outs of the window's number-entry state and the two-step sort
// that every sort case below goes through.
struct Window : zq::test::WindowFixture {
    using WindowFixture::WindowFixture;
    // Park label texts in label order, so they line up index for index with the slot texts they
    // are compared to.
    QStringList labelTexts() const
    {
        QStringList out;
        for (const auto &l : w->entry.parkLabels)
            out << l->text();
        return out;
    }
    // Non-empty buckets as number -> text.
    std::map<int, QString> filledBuckets() const
    {
        // Bucket v sits at index v-1, so numbers 1 to 49 cover the whole array. Empty buckets are
        // left out, and the ordered map makes the comparison independent of the order in which
        // buckets were filled.
        std::map<int, QString> out;
        for (int v = 1; v <= 49; ++v)
            if (!w->entry.buckets[size_t(v - 1)].isEmpty())
                out[v] = w->entry.buckets[size_t(v - 1)];
        return out;
    }
    // Clearing and placing must come before SortGroup. BucketPlaceInputs alone never empties a
    // bucket, so stale bucket text would otherwise reach the sort.
    void sort()
    {
        ClearBucketsAndPlace(*w);
        SortGroup(*w);
    }
};

// A list of n texts: the given ones, then empty texts.
QStringList padded(QStringList texts, int n)
{
    // Only pads and never truncates; a list already n long or longer comes back unchanged.
    while (texts.size() < n)
        texts << QString();
    return texts;
}

// Saturday windows from each group, including the automatic-run and filter ones, so placement is
// checked once per window kind.
const WindowId windows[] = {WindowId::Saturday6, WindowId::Saturday12, WindowId::Saturday20,
    WindowId::SaturdayAuto, WindowId::SaturdayFilter};

// ---------------------------------------------------------------- placement

struct PlaceCase {
    // Slot text before placement.
    const char *text;
    // Slot text after placement; the slot is rewritten even when no bucket is filled.
    const char *after;
    // Number of the bucket expected to be filled with the bare number.
    int bucket; // 0: none
};

// Examples: "07" becomes "7" and fills bucket 7, and "7," or " 7" do the same. "50" stays "50" and
// "-3" stays "-3" but fill nothing because they lie outside 1 to 49. "00", "," and "abc" all
// become "0" with no bucket.
const PlaceCase placeCases[] = {
    {"", "0", 0},      {"0", "0", 0},      {"00", "0", 0},     {",", "0", 0},
    {",5", "0", 0},    {".5", "0", 0},     {"Z-", "0", 0},     {"abc", "0", 0},
    {"1", "1", 1},     {"07", "7", 7},     {"7,", "7", 7},     {"7 ", "7", 7},
    {"7  ", "7", 7},   {" 7", "7", 7},     {"17", "17", 17},   {"17  ", "17", 17},
    {"49", "49", 49},  {"50", "50", 0},    {"98", "98", 0},    {"99", "99", 0},
    {"-3", "-3", 0},   {"100", "100", 0},
};

TEST(PlacementChain, EachTextInFirstAndLastLinkOfEveryWindowGroup)
{
    for (WindowId id : windows) {
        Window win(id);
        const int n = PlacementChainLength(win.w->profile());
        // Only the first and last link of the chain are tried, since those are where an off-by-one
        // in the chain length would show.
        for (int k : {1, n}) {
            for (const PlaceCase &c : placeCases) {
                SCOPED_TRACE(::testing::Message() << id << " slot " << k << " text \"" << c.text << '"');
                // Every other slot holds "33", so bucket 33 is always filled and is expected
                // alongside the case's own bucket.
                for (auto &s : win.w->entry.numberGroup)
                    s->setText(QStringLiteral("33"));
                win.w->entry.numberGroup[size_t(k - 1)]->setText(QString::fromUtf8(c.text));
                ClearBucketsAndPlace(*win.w);
                EXPECT_EQ(win.w->entry.numberGroup[size_t(k - 1)]->text(), QString::fromUtf8(c.after));
                std::map<int, QString> expected{{33, QStringLiteral("33")}};
                if (c.bucket)
                    expected[c.bucket] = QString::number(c.bucket);
                EXPECT_EQ(win.filledBuckets(), expected);
            }
        }
    }
}

struct ChainCase {
    WindowId id;
    // Number of slots the placement chain covers, counted from slot 1; a window may have more
    // slots than this.
    int length;
};

void PrintTo(const ChainCase &c, std::ostream *os) { *os << windowName(c.id); }

class ChainLength : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainLength, RewritesItsSlotsOnlyAndNeverEmptiesABucket)
{
    Window win(GetParam().id);
    const int n = GetParam().length;
    ASSERT_EQ(PlacementChainLength(win.w->profile()), n);
    const int fields = int(win.w->entry.numberGroup.size());
    // Slot k gets "0" followed by the last digit of k, for example slot 12 gets "02". Slots inside
    // the chain then read "2", and slots past it keep "02", which shows where the chain stops.
    for (int k = 1; k <= fields; ++k)
        win.w->entry.numberGroup[size_t(k - 1)]->setText(QStringLiteral("0%1").arg(k % 10));
    for (auto &s : win.w->entry.numberGroup)
        s->setBack(slotRed);
    // Index 32 is bucket 33, which no slot reaches. Index 0 is bucket 1, which slot 1 ("01")
    // overwrites.
    win.w->entry.buckets[32] = QStringLiteral("33");
    win.w->entry.buckets[0] = QStringLiteral("stale");

    BucketPlaceInputs(*win.w);
    for (int k = 1; k <= fields; ++k) {
        const QString expected = k <= n ? QString::number(k % 10) : QStringLiteral("0%1").arg(k % 10);
        EXPECT_EQ(win.w->entry.numberGroup[size_t(k - 1)]->text(), expected) << "slot " << k;
        EXPECT_EQ(win.w->entry.numberGroup[size_t(k - 1)]->back(), slotRed) << "placing marks nothing";
    }
    EXPECT_EQ(win.w->entry.buckets[32], QStringLiteral("33")) << "the chain never empties a bucket";
    EXPECT_EQ(win.w->entry.buckets[0], QStringLiteral("1")) << "slot 1 holds 1 and overwrites bucket 1";

    ClearBucketsAndPlace(*win.w);
    std::map<int, QString> expected;
    // Slot 10 reads "00", which becomes "0" and fills nothing. Slots 11 to 19 repeat the digits 1
    // to 9, so only buckets 1 to min(n, 9) end up filled.
    for (int v = 1; v <= std::min(n, 9); ++v)
        expected[v] = QString::number(v);
    EXPECT_EQ(win.filledBuckets(), expected) << "the clearing step empties first";
}

INSTANTIATE_TEST_SUITE_P(Windows, ChainLength,
                         ::testing::Values(ChainCase{WindowId::Saturday6, 6}, ChainCase{WindowId::Wednesday6, 6},
                                           ChainCase{WindowId::Year12, 12}, ChainCase{WindowId::Year20, 20},
                                           ChainCase{WindowId::WednesdayAuto, 20},
                                           ChainCase{WindowId::SaturdayFilter, 20},
                                           ChainCase{WindowId::WednesdayFilter, 20}),
                         test::printedName);

// ------------------------------------------------------- minimum extraction

struct ExtractCase {
    const char *name;
    std::map<int, QString> before;
    std::map<int, QString> after;
};

TEST(ExtractMinBucket, TwoPassesOverBuckets2To49)
{
    const auto t = [](const char *s) { return QString::fromUtf8(s); };
    // Expected outcomes: when bucket 1 is empty, the first filled bucket by position moves into
    // it. Other buckets holding bucket 1's text are emptied. A text that appears twice survives
    // once. The "position wins" case shows that "30" in bucket 2 beats "3" in bucket 3.
    const std::vector<ExtractCase> cases = {
        {"all empty", {}, {}},
        {"bucket 1 already holds 1", {{1, t("1")}, {4, t("4")}, {9, t("9")}}, {{1, t("1")}, {4, t("4")}, {9, t("9")}}},
        {"smallest moves", {{4, t("4")}, {9, t("9")}}, {{1, t("4")}, {9, t("9")}}},
        {"only 49", {{49, t("49")}}, {{1, t("49")}}},
        {"copies of bucket 1 go", {{1, t("7")}, {7, t("7")}, {9, t("9")}}, {{1, t("7")}, {9, t("9")}}},
        {"same text twice comes out once", {{5, t("5")}, {8, t("5")}, {9, t("9")}}, {{1, t("5")}, {9, t("9")}}},
        {"position wins, not value", {{2, t("30")}, {3, t("3")}}, {{1, t("30")}, {3, t("3")}}},
    };
    for (const ExtractCase &c : cases) {
        SCOPED_TRACE(c.name);
        Window win(WindowId::Saturday20);
        for (const auto &[v, text] : c.before)
            win.w->entry.buckets[size_t(v - 1)] = text;
        ExtractMinBucket(*win.w);
        EXPECT_EQ(win.filledBuckets(), c.after);
        // The second call must find bucket 1 already filled and leave everything unchanged.
        ExtractMinBucket(*win.w);
        EXPECT_EQ(win.filledBuckets(), c.after) << "a second call changes nothing";
    }
}

TEST(ExtractMinBucket, TakeEmptyCallHandsOutAscending)
{
    Window win(WindowId::Saturday20);
    // Twenty distinct numbers in scrambled order, each placed in its own bucket.
    const int numbers[] = {48, 2, 17, 33, 9, 41, 25, 3, 12, 30, 5, 44, 19, 27, 36, 8, 22, 14, 39, 49};
    for (int v : numbers)
        win.w->entry.buckets[size_t(v - 1)] = QString::number(v);
    ExtractMinBucket(*win.w);
    QStringList out;
    // Taking bucket 1, emptying it and extracting again drains the buckets in ascending order. The
    // 21st take finds nothing left and reads an empty text, which the expected list ends with.
    for (int i = 0; i < 21; ++i) {
        out << win.w->entry.buckets[0];
        win.w->entry.buckets[0].clear();
        ExtractMinBucket(*win.w);
    }
    std::vector<int> sorted(std::begin(numbers), std::end(numbers));
    std::sort(sorted.begin(), sorted.end());
    QStringList expected;
    for (int v : sorted)
        expected << QString::number(v);
    expected << QString();
    EXPECT_EQ(out, expected);
}

// ------------------------------------------------------- sort and read-out

struct SortCase {
    const char *name;
    WindowId id;
    QStringList before;
    // Sorted distinct numbers in 1 to 49 as bare decimals; slots past the list must be empty.
    QStringList after; // padded with empty slots
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }

class SortGroupTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortGroupTest, SlotsLabelsBucketsAndColours)
{
    const SortCase &c = GetParam();
    Window win(c.id);
    const int n = win.w->profile().slotCount;
    win.setSlots(c.before);
    // Marking duplicates gives repeated slots a colour, which the sort must reset to white.
    MarkDuplicateInputs(*win.w);
    // Stale state that must not reach the slots: what a "go" row leaves in
    // the buckets, and a parked number.
    win.w->entry.buckets[0] = QStringLiteral("44");
    win.w->entry.buckets[29] = QStringLiteral("30");
    win.w->entry.parkLabels[size_t(n - 1)]->setText(QStringLiteral("33"));
    win.w->entry.parkLabels[size_t(n - 1)]->setVisible(true);

    win.sort();
    const QStringList expected = padded(c.after, n);
    EXPECT_EQ(win.slotTexts(), expected);
    EXPECT_TRUE(win.filledBuckets().empty());
    for (auto &s : win.w->entry.numberGroup)
        EXPECT_EQ(s->back(), slotWhite);
    // In the Twenty group the park labels end up empty but stay visible. In the 6 and 12 groups
    // they end up holding the sorted slots and are hidden, so the stale "33" must be gone either
    // way.
    const bool twenty = win.w->profile().group == WindowGroup::Twenty;
    EXPECT_EQ(win.labelTexts(), twenty ? padded({}, n) : expected);
    for (auto &l : win.w->entry.parkLabels)
        EXPECT_EQ(l->visible(), twenty) << "6 and 12: hidden; 20: still shown";

    // Sorting again must reproduce the same slots, so the read-out has to leave nothing behind
    // that a second placement would pick up.
    win.sort();
    EXPECT_EQ(win.slotTexts(), expected) << "sorting a sorted group changes nothing";
}

// Twenty distinct numbers, some with a trailing blank, which the sort must strip.
const QStringList twentyRolled = {"17", "3 ", "45", "8 ", "22", "31", "12", "5 ", "40", "29",
                                   "1 ", "38", "49", "2 ", "33", "9 ", "26", "14", "47", "20"};
const QStringList twentySorted = {"1",  "2",  "3",  "5",  "8",  "9",  "12", "14", "17", "20",
                                   "22", "26", "29", "31", "33", "38", "40", "45", "47", "49"};

INSTANTIATE_TEST_SUITE_P(
    Groups, SortGroupTest,
    ::testing::Values(
        SortCase{"Saturday6Repeated", WindowId::Saturday6, {"12", "5", "12", "", "49", "3"}, {"3", "5", "12", "49"}},
        SortCase{"Year6LeadingZeroAndOutOfRange", WindowId::Year6, {"9", "07", "7", "", "60", "9"}, {"7", "9"}},
        SortCase{"Wednesday6Empty", WindowId::Wednesday6, {"", "", "", "", "", ""}, {}},
        SortCase{"Saturday6OutsideOneTo49", WindowId::Saturday6, {"0", "50", "abc", "99", "1", "-3"}, {"1"}},
        SortCase{"Saturday12TrailingBlanks", WindowId::Saturday12,
                 {"17  ", "3  ", "45  ", "8  ", "22  ", "31  ", "12  ", "5  ", "40  ", "29  ", "1  ", "38  "},
                 {"1", "3", "5", "8", "12", "17", "22", "29", "31", "38", "40", "45"}},
        SortCase{"Wednesday12SevenWrittenFiveWays", WindowId::Wednesday12,
                 {"7 ", "7  ", "07", "7,", "7", "30", "", "2"}, {"2", "7", "30"}},
        SortCase{"Saturday20Rolled", WindowId::Saturday20, twentyRolled, twentySorted},
        SortCase{"Wednesday20RepeatedAndOutOfRange", WindowId::Wednesday20,
                 {"44", "", "3", "17", "3", "99"}, {"3", "17", "44"}}),
    test::printedName);

// ---------------------------------------------------- automatic-run windows

TEST(AutomaticSort, SlotsKeepTheirOrderAsPlainDecimal)
{
    Window win(WindowId::SaturdayAuto);
    QStringList rolled;
    for (const QString &s : twentyRolled)
        rolled << s + QStringLiteral("  ");
    // Two trailing blanks on each slot check that the automatic windows also write back the bare
    // decimal.
    win.setSlots(rolled);
    win.w->entry.sortedGroupCopy.fill(QStringLiteral("stale"));
    // Index 44 is bucket 45. Its non-numeric stale text must be emptied, and "stale" in the copy
    // must be fully overwritten.
    win.w->entry.buckets[44] = QStringLiteral("45x");

    win.sort();
    QStringList bare;
    for (const QString &s : twentyRolled)
        bare << s.trimmed();
    EXPECT_EQ(win.slotTexts(), bare) << "the group keeps its generated order";
    EXPECT_EQ(QStringList(win.w->entry.sortedGroupCopy.begin(), win.w->entry.sortedGroupCopy.end()), twentySorted);
    EXPECT_TRUE(win.filledBuckets().empty());

    win.sort();
    EXPECT_EQ(win.slotTexts(), bare);
    EXPECT_EQ(QStringList(win.w->entry.sortedGroupCopy.begin(), win.w->entry.sortedGroupCopy.end()), twentySorted);
}

TEST(AutomaticSort, RepeatsAndNonNumbersStayInTheirSlotsButNotInTheCopy)
{
    struct Case {
        // Unlike the other windows, empty or non-numeric slots come out "0", while repeats and
        // out-of-range numbers keep their place. Only distinct numbers in 1 to 49 reach the copy.
        QStringList before, after, copy; // slots beyond `before` are empty and come out "0"
    };
    const std::vector<Case> cases = {
        {{"12", "07", "", "12", "99", "0", "50", "-3", "1", "7  "},
         {"12", "7", "0", "12", "99", "0", "50", "-3", "1", "7"},
         {"1", "7", "12"}},
        {{"abc", "0", "99"}, {"0", "0", "99"}, {}},
    };
    for (const Case &c : cases) {
        Window win(WindowId::WednesdayAuto);
        win.w->entry.sortedGroupCopy.fill(QStringLiteral("stale"));
        // Padding to all 20 slots clears whatever the window held before, so the empty ones must
        // come out "0".
        win.setSlots(padded(c.before, 20));
        win.sort();
        QStringList after = c.after;
        while (after.size() < 20)
            after << QStringLiteral("0");
        EXPECT_EQ(win.slotTexts(), after);
        const auto &copy = win.w->entry.sortedGroupCopy;
        // The copy has 20 entries; those past the distinct numbers must be empty, which also shows
        // the stale fill is gone.
        EXPECT_EQ(QStringList(copy.begin(), copy.end()), padded(c.copy, 20));
        EXPECT_TRUE(win.filledBuckets().empty());
    }
}

// ----------------------------------------------------------- filter windows

TEST(FilterSort, SortGroupDoesNothing)
{
    // Filter windows have 49 slots. SortGroup alone must leave slots, buckets and park labels
    // exactly as they were, including the leading zero in "07".
    Window win(WindowId::YearFilter);
    win.setSlots({"9", "07", "3"});
    win.w->entry.buckets[2] = QStringLiteral("3");
    win.w->entry.parkLabels[0]->setText(QStringLiteral("5"));
    SortGroup(*win.w);
    EXPECT_EQ(win.slotTexts(), padded({"9", "07", "3"}, 49));
    EXPECT_EQ(win.filledBuckets(), (std::map<int, QString>{{3, QStringLiteral("3")}}));
    EXPECT_EQ(win.labelTexts(), padded({"5"}, 49));
}

} // namespace
