/*
 * Holds every analysis window's layout as constexpr tables in twips and hands them out by const
 * reference, so all callers read one shared, unchanging copy that lives for the whole program.
 * Generator layouts are picked by window group, and frame buttons and the draw counter by the
 * look's choice; every other table is single. A place written {} is all zeros, and its zero width
 * marks a control the window lacks. That is how the twelve-number layout and the hidden or
 * stop-only choices drop controls.
 */
#include "ui/WindowPlaces.h"

namespace zq {
namespace {

// clang-format off

// ---- Shared by the groups ------------------------------------------------

constexpr CounterPlaces counters{.counter = {0, 0, 495, 255}, .caption = {495, 0, 375, 255}, .pitch = 870};

// Within each group the buttons sit 105 twips apart: on the board 0+1695 ends at 1695 and the next
// starts at 1800, then 3495 before 3600; on the container 1800+1095 ends at 2895 before 3000, and
// 3000+1815 ends at 4815 before 4920.
constexpr RecordButtonPlaces recordButtons{
    .recheckBoard = {0, 60, 1695, 315}, .clearBoard = {1800, 60, 1695, 315}, .toContainer = {3600, 60, 2055, 315},
    .recheckContainer = {0, 60, 1695, 315}, .mark = {1800, 60, 1095, 315}, .unmark = {3000, 60, 1815, 315},
    .remove = {4920, 60, 1695, 315}};

// A top of -255 with a height of 255 puts the title's bottom edge exactly on the grid's top.
constexpr TwipsRect gridTitle{0, -255, 2415, 255};

// Unlike every other table here, these are pixels, not twips, so no dpi conversion applies to
// them.
constexpr PicturePixels pictures{.park = 15, .restore = 12, .clear = 15, .windowSize = 18, .close = 14, .help = 24,
                                 .stop = 30, .bigStop = 56, .sweep = 22};

// "+", "-" and "go" under the slot, as in the 6-, 12- and 20-number windows.
constexpr SlotColumnPlaces generatorColumn{
    .park = {0, 0, 375, 555}, .restore = {0, 600, 375, 315}, .parkLabel = {0, 960, 375, 255},
    .slot = {0, 1320, 375, 375}, .plus = {0, 1800, 375, 255}, .minus = {0, 2040, 375, 255},
    .go = {0, 2340, 375, 255}};

// ---- The 6- and 12-number windows: room above the counters' line for the
// draw counter; the stored result of a re-checked record right of its caption.

constexpr GeneratorPlaces sixPlaces{
    .history = {120, 120, 4335, 0},
    .numberGroup = {.first = {6840, 480}, .pitch = 480, .perLine = 20, .lineStep = 0, .column = generatorColumn},
    .statCopies = {.caption = {4560, 3195, 2160, 255}, .captionAlign = Qt::AlignRight,
                   .first = {6840, 3180, 735, 285}, .width = 495, .gap = 45},
    .slide = {6840, 120, 1455, 255}, .check = {4560, 3540, 1935, 375}, .random = {8160, 3540, 2055, 375},
    .checkAll = {10320, 3540, 1695, 375}, .count = {11520, 3180, 1335, 315}, .seconds = {9960, 3180, 1455, 315},
    .counters = {4560, 4290},
    // The row on the counters' line, the counts on the board's title line.
    .goLabels = {.rowTitle = {8160, 4290, 1860, 255}, .checksTitle = {9960, 4560, 1860, 255},
                 .combinationsTitle = {6930, 4560, 2250, 255}, .rowNumber = {10080, 4290, 435, 255},
                 .checks = {11880, 4560, 615, 255}, .combinations = {9240, 4560, 615, 255}},
    .checkDraw = {4560, 1560, 1740, 315}, .removeMarks = {4560, 1920, 1740, 315},
    .board = {4560, 4815, 9135, 1665}, .container = {4560, 7080, 9135, 1500},
    .waitText = {8400, 120, 4560, 285}};

// Only the 6-number windows check a draw of the history.
constexpr GeneratorPlaces twelvePlaces = [] {
    // Starts as a full copy of the six-number layout, so any change to sixPlaces also moves the
    // twelve-number controls.
    GeneratorPlaces places = sixPlaces;
    // {} gives width 0, which drops both draw-checking controls from the twelve-number windows.
    places.checkDraw = {};
    places.removeMarks = {};
    return places;
}();

// ---- The 20-number windows: room for the clear button left of slot 1; the
// stored result under its caption; the go rows' labels on the board's title
// line, left of the window-size buttons at 11160, the chain's at the top right.

constexpr GeneratorPlaces twentyPlaces{
    .history = {120, 120, 3900, 0},
    .numberGroup = {.first = {4560, 480}, .pitch = 480, .perLine = 20, .lineStep = 0, .column = generatorColumn},
    .statCopies = {.caption = {4560, 3180, 2955, 255}, .captionAlign = Qt::AlignLeft,
                   .first = {4560, 3570, 705, 315}, .width = 450, .gap = 30},
    .slide = {4560, 120, 1455, 255}, .check = {7200, 3540, 1935, 375}, .random = {9240, 3540, 2055, 375},
    .checkAll = {11400, 3540, 1695, 375}, .count = {7680, 3180, 1335, 315}, .seconds = {9120, 3180, 1455, 315},
    .counters = {4560, 3990},
    .goLabels = {.rowTitle = {5820, 4305, 1920, 255}, .checksTitle = {8340, 4305, 2040, 255},
                 .combinationsTitle = {10980, 120, 2100, 255}, .rowNumber = {7800, 4305, 435, 255},
                 .checks = {10440, 4305, 615, 255}, .combinations = {13140, 120, 615, 255}},
    .checkDraw = {}, .removeMarks = {},
    .board = {4560, 4560, 9135, 1920}, .container = {4560, 7080, 9135, 1500},
    .waitText = {6120, 120, 4815, 285}};

// ---- The filter windows: two lines of slots, the buttons in a column at the
// right; "Neu" of the container above its right end.

constexpr FilterPlaces filter{
    .numberGroup = {.first = {1200, 360}, .pitch = 480, .perLine = 25, .lineStep = 1800,
              .column = {.park = {0, 0, 375, 555}, .restore = {0, 600, 375, 315}, .parkLabel = {0, 960, 375, 255},
                         .slot = {0, 1200, 375, 375}, .plus = {}, .minus = {}, .go = {}}},
    .parkAll = {360, 360, 615, 555}, .fillAll = {360, 960, 615, 555},
    .check = {13200, 1560, 1935, 375}, .count = {13800, 2040, 1335, 315},
    .sweepPark = {13200, 3360, 975, 375}, .sweepAdd = {14160, 3360, 975, 375},
    .sweepCaptions = {13200, 3120, 1935, 255},
    .sweepParkCaption = {13200, 3120, 975, 255}, .sweepAddCaption = {14160, 3120, 975, 255},
    .countsTitle = {13200, 3840, 1815, 255}, .testCaption = {13200, 4095, 1215, 255},
    .testCount = {14400, 4095, 495, 255}, .excludedCaption = {13200, 4350, 1215, 255},
    .excludedCount = {14400, 4350, 495, 255},
    .seconds = {13200, 4680, 1455, 315},
    .coveringOff = {0, 4080, 2055, 255}, .coveringOn = {0, 4320, 1695, 255},
    .newHistory = {3360, 4320, 855, 315}, .newContainer = {12345, 6315, 855, 315},
    .history = {120, 4680, 4335, 5655},
    .counters = {4560, 4080},
    .board = {4560, 4680, 8640, 1560}, .container = {4560, 6660, 8640, 1560},
    .waitText = {5040, 3840, 4815, 285}};

// ---- The automatic-run windows: the stop button with the run buttons in
// one column below it; the small stop button on the large one.

constexpr AutoPlaces automatic{
    .historyTitle = {120, 120, 4215, 255}, .history = {120, 375, 4215, 10440},
    .numberGroup = {.first = {4560, 2000}, .pitch = 420, .perLine = 20, .lineStep = 0,
              .column = {.park = {}, .restore = {}, .parkLabel = {}, .slot = {0, 0, 375, 375},
                         .plus = {}, .minus = {}, .go = {}}},
    .stop = {13560, 120, 1515, 1035}, .smallStop = {13560, 120, 255, 195},
    .firstRun = {13560, 1260, 1515, 375}, .runPitch = 420, .count = {13560, 5460, 1515, 375},
    .runCounter = {6240, 1680, 735, 255}, .runOf = {6960, 1680, 1215, 255}, .runCounterPoints = 8.25,
    .seconds = {4560, 600, 1455, 315},
    .board = {4560, 2640, 8880, 3720},
    .toContainer = {4560, 6480, 2055, 375}, .openContainer = {6720, 6480, 2055, 375},
    .closeContainer = {8880, 6480, 2055, 375},
    .container = {4560, 7200, 8880, 3600},
    .waitText = {6600, 1200, 4815, 285}};

// ---- Chosen by the look ----------------------------------------------------

constexpr FramePlaces leftColumnFrame{
    {4560, 120, 1815, 255}, {4560, 480, 375, 375}, {4935, 480, 495, 375},
    {4560, 840, 855, 615},  {5520, 840, 495, 495}, {4560, 2280, 855, 615}};
// Fields are positional in struct order: menu, restore, maximise, close, help, quit. In every
// frame maximise starts 375 twips right of restore (14160+375=14535), so the two boxes abut.
constexpr FramePlaces rightOfSlotsFrame{
    {14160, 120, 855, 255}, {14160, 480, 375, 375}, {14535, 480, 495, 375},
    {14160, 840, 855, 615}, {14160, 1500, 495, 495}, {14160, 2280, 855, 615}};
// Menu and help stand on the 3180 line; restore, maximise, close and quit are lower, at 3990.
constexpr FramePlaces belowRightFrame{
    {11400, 3180, 1695, 255}, {11160, 3990, 375, 375}, {11535, 3990, 495, 375},
    {12090, 3990, 855, 555},  {13200, 3180, 495, 495}, {12960, 3990, 840, 555}};
// The quit place lies at the window's left (360, 2160), away from the 13200 column that holds the
// other five.
constexpr FramePlaces filterColumnFrame{
    {13200, 120, 1815, 255}, {13200, 480, 375, 375}, {13575, 480, 495, 375},
    {13200, 840, 855, 615},  {14160, 840, 495, 495}, {360, 2160, 615, 675}};
// All widths are zero, so no frame controls are shown.
constexpr FramePlaces noFrame{};

// Offsets from the counters' line start, and the three pieces abut: 3480+1215=4695 and
// 4695+735=5430.
constexpr DrawCounterPlaces onCountersLine{
    .from = {3480, 0, 1215, 255}, .counter = {4695, 0, 735, 255}, .draws = {5430, 0, 975, 255},
    .fromAlign = Qt::AlignRight, .drawsAlign = Qt::AlignLeft};
// The same three pieces 300 twips above the counters' line, from its left edge: 0+1215=1215 and
// 1215+1095=2310.
constexpr DrawCounterPlaces onLineAbove{
    .from = {0, -300, 1215, 255}, .counter = {1215, -300, 1095, 255}, .draws = {2310, -300, 975, 255},
    .fromAlign = Qt::AlignRight, .drawsAlign = Qt::AlignLeft};
constexpr DrawCounterPlaces stackedAboveRightEnd{
    .from = {2265, -765, 1215, 255}, .counter = {2325, -510, 1095, 255}, .draws = {2265, -255, 1215, 255},
    .fromAlign = Qt::AlignHCenter, .drawsAlign = Qt::AlignHCenter};
// Zero widths hide all three pieces.
constexpr DrawCounterPlaces noDrawCounter{};

// clang-format on

} // namespace

// Generator slots stay on one line (lineStep 0). In the six-number layout, slot k's column starts
// at left 6840+480k; for example, slot 5 is at 9240.
const GeneratorPlaces &generatorPlaces(WindowGroup group)
{
    switch (group) {
    case WindowGroup::Six:
        return sixPlaces;
    case WindowGroup::Twelve:
        return twelvePlaces;
    // Every group other than Six and Twelve, including any value not listed, gets the 20-number
    // layout.
    default:
        return twentyPlaces;
    }
}

const FilterPlaces &filterPlaces() { return filter; }
// Run button n stands at top 1260+420n, and its height of 375 leaves 45 twips between buttons. The
// automatic slot column has only the slot; all its other places have zero width.
const AutoPlaces &autoPlaces() { return automatic; }

const FramePlaces &framePlaces(FramePlace place)
{
    switch (place) {
    case FramePlace::LeftColumn:
        return leftColumnFrame;
    case FramePlace::RightOfSlots:
        return rightOfSlotsFrame;
    case FramePlace::BelowRight:
        return belowRightFrame;
    case FramePlace::FilterColumn:
        return filterColumnFrame;
    // StopOnly breaks out to the empty frame, which is the same result as any value the switch
    // does not list.
    case FramePlace::StopOnly:
        break;
    }
    return noFrame;
}

const DrawCounterPlaces &drawCounterPlaces(DrawCounterPlace place)
{
    switch (place) {
    case DrawCounterPlace::CountersLine:
        return onCountersLine;
    case DrawCounterPlace::LineAbove:
        return onLineAbove;
    case DrawCounterPlace::StackAboveRightEnd:
        return stackedAboveRightEnd;
    // Hidden breaks out to the zero-width table, as does any value not listed.
    case DrawCounterPlace::Hidden:
        break;
    }
    return noDrawCounter;
}

// Counter k starts k*870 twips from the line's start; for example, the third (k=2) starts at 1740.
// Each counter-and-caption pair (495+375) fills exactly one pitch.
const CounterPlaces &counterPlaces() { return counters; }
// Board buttons count from the board's bottom left and container buttons from the container's, so
// a top of 60 puts them 60 twips below that edge.
const RecordButtonPlaces &recordButtonPlaces() { return recordButtons; }
const TwipsRect &gridTitlePlace() { return gridTitle; }
const PicturePixels &picturePixels() { return pictures; }

} // namespace zq
