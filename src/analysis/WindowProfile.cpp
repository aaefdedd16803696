#include "analysis/WindowProfile.h"

#include <array>

namespace zq {
namespace {

constexpr const char *sam55 = "Samstagslotto ab 1955";
constexpr const char *year = " Samstagslotto Jahresanalyse";
constexpr const char *mit = "Mittwochslotto  ";

constexpr const char *boardStd = " Anzahl der Datensätze in Datenbank  - Anzeigetafel : ";
constexpr const char *contStd = " Anzahl der Datensätze in Datenbank  - Sammelcontainer : ";
constexpr const char *hist55 = " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 1955 : ";

constexpr const char *count1 = " Datensätze ?";
constexpr const char *count2 = "Datensätze ?";
constexpr const char *countAuto = "Wieviel Datensätze ?";

constexpr const char *small = "Fenster verkleinern";
constexpr const char *smallB = "Fenster verkleinern ";
constexpr const char *big = "Fenster vergrößern";
constexpr const char *bigFilter = "Fenster vergößern";

constexpr TwipsSize client6{13080, 9030};
constexpr TwipsSize client20{13815, 9030};
constexpr TwipsSize clientAuto{15240, 11010};
constexpr DefaultSize none{0, 0, 0};

constexpr const char *blankRestore = " Zahl zurück setzen oder löschen";
constexpr const char *plainUnmark = "Markierung entfernen";
constexpr const char *wideDelete = "Datensatz  löschen";
constexpr const char *shortClearQuestion = "Soll Datensatz wirklich gelöscht werden ?";
constexpr const char *blankCheck = " prüfen";

constexpr std::array<int, 6> narrowGroupStats{1020, 640, 540, 540, 640};
constexpr std::array<int, 6> twentyStats{1020, 440, 440, 440, 480};
constexpr std::array<int, 6> saturday20Stats{1020, 440, 440, 440, 440};
constexpr std::array<int, 6> autoStats{1250, 540, 540, 440, 480};

constexpr RecordLayout numberRecords(int numbers, std::array<int, 6> statWidths, int containerColumns)
{
    RecordLayout l;
    l.numberCount = numbers;
    l.statWidths = statWidths;
    l.containerColumnCount = containerColumns;
    return l;
}

// "Zahlenanzahl" before the statistics, the whole test set, the mark in 55.
constexpr RecordLayout filterRecords = [] {
    RecordLayout l;
    l.statCount = 6;
    l.numberCount = 49;
    l.firstNumber = 6;
    l.numberArea = 49;
    l.markColumn = 55;
    l.boardColumnCount = 56;
    l.containerColumnCount = 56;
    l.lastTinted = 54;
    l.statWidths = {1060, 1020, 1020, 1020, 1020, 1020};
    l.markWidth = 0;
    return l;
}();

using G = WindowGroup;
using S = Game;
using W = WindowId;

// Traits not named take their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr std::array<WindowProfile, windowCount> profiles = {{
    {W::Saturday6, "frmSsa6a4912", 7, sam55, " Generator - 6 ", 77, "Kombinationszahlen-Generator , Sam 6 / 1955", 0,
     S::Saturday, false, G::Six, 6, "LottoSam1955_2.dat", "Samsam6a495555.dat", "Samsam6a4955.dat",
     "Bitte warten.. Samstagslotto  wird durchsucht", 9615, client6, none, {4700, 15200, 6000},
     colourSam1955, 0xFFC0C0, count1, hist55, boardStd, contStd, small, big,
     {.hourglass = {.boardLoad = true, .containerLoad = true, .deleteQuestion = true, .markRecord = true},
      .refusalTint = {18, 17},
      .centredTrefferHeader = true, .trefferWidth = 900,
      .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .toContainerTooltip = "", .checkTooltip = ""},
     numberRecords(6, narrowGroupStats, 26)},
    {W::Saturday12, "frmAnAnF33", 5, sam55, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Sam 12 / 1955", 19,
     S::Saturday, false, G::Twelve, 12, "LottoSam1955_2.dat", "LottoSam200415.dat", "LottoSam20007567.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9855, client6, none, {4700, 15200, 6000},
     colourSam1955, 0xFF8080, count1, hist55, boardStd, contStd, small, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
      .refusalTint = {25, 25},
      .centredTrefferHeader = true, .trefferWidth = 0,
      .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
      .restoreTooltip = blankRestore},
     numberRecords(12, narrowGroupStats, 26)},
    {W::Saturday20, "frmAnFsa", 4, sam55, "Generator -  20 ", 86, "Kombinationszahlen-Generator , Sam 20 / 1955", 0,
     S::Saturday, false, G::Twenty, 20, "LottoSam1955_2.dat", "SamNNo6a5.dat", "SamNoNo6aus4.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 9975, client20, none, {4950, 15200, 6000},
     colourSam1955, 0xFF8080, count2, hist55, boardStd, contStd, smallB, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
      .refusalTint = {25, 25}, .largeRecordStatistics = false,
      .deleteCaption = wideDelete},
     numberRecords(20, saturday20Stats, 27)},
    {W::SaturdayFilter, "frmmMMAM", 19, sam55, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Saturday, false, G::Filter, 49, "LottoSam1955_2.dat", "SamNo6aus52525.dat", "SamNo6aus55252MM.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 5655, client20, none, {5550, 15200, 80},
     colourSam1955, 0xFF8080, count1, hist55, boardStd, contStd, small, bigFilter,
     {.hourglass = {.boardLoad = true, .markRecord = true, .deleteRecord = true}, .largeRecordStatistics = false,
      .deleteCaption = wideDelete,
      .clearBoardQuestion = shortClearQuestion},
     filterRecords},
    {W::SaturdayAuto, "frmAnmtAu5", 18, sam55, "Faulpelzseite", 3, "", 0,
     S::Saturday, false, G::Auto, 20, "LottoSam1955_2.dat", "SamNo6aus492.dat", "SamNoNo6aus4.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 0, clientAuto, none, none,
     colourSam1955, 0xE0E0E0, countAuto, hist55,
     " Anzahl der Datensätze in Datenbank  - Anzeigetafel  : ", contStd, small, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true},
      .refusalTint = {25, -1}, .trefferWidth = 580,
      .parkRefusesEmptySlot = false},
     numberRecords(20, autoStats, 26)},
    {W::Year6, "frmAn6a49", 0, year, " Generator - 6 ", 85, "Kombinationszahlen-Generator , Sam 6  / 2000", 0,
     S::Saturday, true, G::Six, 6, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus4911.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9615, client6, none, {4700, 15200, 6000},
     colourYear, 0xFF8080, count2, " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     boardStd, contStd, small, big,
     {.hourglass = {.boardLoad = true, .containerLoad = true},
      .refusalTint = {20, -1}, .centredTrefferHeader = true, .trefferWidth = 900, .countBeforeDelete = true,
      .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .unmarkCaption = plainUnmark, .toContainerTooltip = "",
      .clearBoardQuestion = shortClearQuestion, .checkCaption = blankCheck, .checkTooltip = ""},
     numberRecords(6, narrowGroupStats, 26)},
    {W::Year12, "frmAn5F3", 1, year, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Sam 12 / 2000", 0,
     S::Saturday, true, G::Twelve, 12, "LottoSam2000.dat", "LottoSam200145.dat", "LottoSam200576.dat",
     "Bitte warten... Samstagslotto  wird durchsucht", 9855, client6, none, {5000, 15200, 6000},
     colourYear, 0xFF8080, count1, " Anzahl der Datensätze in Datenbank  -Jahresananlyse: ",
     boardStd, contStd, small, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .checkStart = true},
      .centredTrefferHeader = true, .trefferWidth = 0,
      .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
      .restoreTooltip = blankRestore,
      .clearBoardQuestion = shortClearQuestion, .checkCaption = blankCheck},
     numberRecords(12, narrowGroupStats, 27)},
    {W::Year20, "frmAnF", 2, year, "Generator -  20 ", 85, "Kombinationszahlen-Generator , Sam 20 / 2000", 0,
     S::Saturday, true, G::Twenty, 20, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus493.dat",
     "Bitte warten.. Samstagslotto wird durchsucht", 9975, {0, 0}, {3870, 15200, 3950}, {4950, 15200, 6000},
     colourYear, 0xFF8080, count1, " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 2000: ",
     boardStd, contStd, small, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .checkStart = true},
      .parkRefusesEmptySlot = false, .restoreTooltip = blankRestore, .deleteCaption = wideDelete,
      .clearBoardQuestion = shortClearQuestion},
     numberRecords(20, twentyStats, 27)},
    {W::YearFilter, "frmmamam", 20, year, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Saturday, true, G::Filter, 49, "LottoSam2000.dat", "Sam6a6226565a.dat", "Sam6a622656.dat",
     "Bitte warten..Samstagslotto wird durchsucht", 5775, {15240, 10155}, none, {5550, 15200, 80},
     colourYear, 0xFF8080, count1, " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     boardStd, contStd, small, bigFilter,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .markRecord = true,
                    .deleteRecord = true},
      .largeRecordStatistics = false, .deleteCaption = wideDelete, .clearBoardQuestion = shortClearQuestion},
     filterRecords},
    {W::Wednesday6, "frmAnMI6a492", 8, mit, " Generator - 6 ", 76, "Kombinationszahlen-Generator, Mit 6", 0,
     S::Wednesday, false, G::Six, 6, "LottoMit1999.dat", "LottoMi6a492222.dat", "LottoMi6a4922.dat",
     "Bitte warten... Mittwochslotto  wird durchsucht", 9615, client6, none, {4700, 15200, 6000},
     colourMit, 0xFF8080, count2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto  : ",
     boardStd, contStd, small, big,
     {.hourglass = {.boardLoad = true, .containerLoad = true},
      .refusalTint = {20, -1}, .centredTrefferHeader = true, .trefferWidth = 900,
      .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .unmarkCaption = plainUnmark,
      .toContainerTooltip = "", .checkCaption = blankCheck, .checkTooltip = ""},
     numberRecords(6, narrowGroupStats, 26)},
    {W::Wednesday12, "frmAAnA41", 9, mit, "Generator -  12 ", 85, "Kombinationszahlen-Generator , Mit 12", 0,
     S::Wednesday, false, G::Twelve, 12, "LottoMit1999.dat", "LotttoMit1909.dat", "LottoMitt19909.dat",
     "Bitte warten... Mittwochslotto  wird durchsucht", 9855, client6, none, {4700, 15200, 6000},
     colourMit, 0xFF8080, count2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto - : ",
     " Anzahl der Datensätze in Datenbank  - Anzeigeteafel -: ",
     " Anzahl der Datensätze in Datenbank  - Sammelcontainer - : ", smallB, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
      .centredTrefferHeader = true, .trefferWidth = 0,
      .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
      .restoreTooltip = blankRestore},
     numberRecords(12, narrowGroupStats, 27)},
    {W::Wednesday20, "frmAnFfFa", 10, mit, "Generator -  20 ", 85, "Kombinationszahlen-Generator , Mit 20", 0,
     S::Wednesday, false, G::Twenty, 20, "LottoMit1999.dat", "Lottomititi6a9449.dat", "Lottomitit6a4949.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 9975, client20, none, {4950, 15200, 6000},
     colourMit, 0xFF8080, count2, " Anzahl der Datensätze in Dantenbank , Mittwochslotto : ",
     boardStd, contStd, smallB, big,
     {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
      .largeRecordStatistics = false, .restoreTooltip = blankRestore, .deleteCaption = wideDelete,
      .checkCaption = blankCheck, .slideTooltip = "1-49 wiederholend , von rechts nach links"},
     numberRecords(20, twentyStats, 27)},
    {W::WednesdayFilter, "frmaamma", 21, mit, "Filtergenerator - 49", 85, "Kombinationszahlen-Filter", 0,
     S::Wednesday, false, G::Filter, 49, "LottoMit1999.dat", "Lotmimimt.dat", "Lotmimi.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 5775, client20, none, {5550, 15200, 80},
     colourMit, 0xFF8080, count2, " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     boardStd, contStd, small, bigFilter,
     {.hourglass = {.boardLoad = true, .markRecord = true, .deleteRecord = true}, .largeRecordStatistics = false,
      .maximiseAfterCheck = true, .deleteCaption = wideDelete,
      .clearBoardQuestion = shortClearQuestion},
     filterRecords},
    {W::WednesdayAuto, "frmAnmFAut4", 14, mit, "Faulpelzseite", 3, "", 0,
     S::Wednesday, false, G::Auto, 20, "LottoMit1999.dat", "SamNo6aus492.dat", "Lottomitit6a4949.dat",
     "Bitte warten..Mittwochslotto wird durchsucht", 0, clientAuto, none, none,
     colourMit, 0xC0C0C0, countAuto, " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     boardStd, contStd, small, big,
     {.hourglass = {.historyLoad = true},
      .refusalTint = {25, -1}, .trefferWidth = 580,
      .parkRefusesEmptySlot = false},
     numberRecords(20, autoStats, 26)},
}};
// clang-format on
#pragma GCC diagnostic pop

// ---- How each window shows itself --------------------------------------

constexpr WindowLook lookOf(WindowId id, WindowGroup group)
{
    WindowLook look;
    switch (group) {
    case G::Six:
    case G::Twelve:
        look.frame = FramePlace::LeftColumn;
        look.drawCounter = group == G::Six ? DrawCounterPlace::LineAbove : DrawCounterPlace::StackAboveRightEnd;
        look.clearButton = {6360, 1800, 375, 375};
        look.parkLabelPoints = 8.25;
        break;
    case G::Twenty:
        look.frame = FramePlace::BelowRight;
        look.clearButton = {4080, 1800, 375, 375};
        look.parkLabelPoints = 9.75;
        break;
    case G::Filter:
        look.frame = FramePlace::FilterColumn;
        look.clearButton = {360, 1560, 615, 375};
        look.parkLabelPoints = 9.75;
        break;
    case G::Auto:
        look.frame = FramePlace::StopOnly;
        look.drawCounter = DrawCounterPlace::Hidden;
        look.board.beyond = 0x404040;
        break;
    }
    switch (id) {
    case W::Year6:
        look.board = {.cells = 0xFFFFFF, .text = 0, .beyond = 0xC0C0C0};
        break;
    case W::Year12:
        look.board = {.cells = 0xFFFFFF, .text = 0, .selection = 0x800000, .selectionText = 0x400040,
                      .beyond = 0xC0C0C0};
        break;
    case W::Year20:
        // Opened wider and low: the frame stands right of the slots.
        look.frame = FramePlace::RightOfSlots;
        look.board = {.cells = 0xFFFFFF, .text = 0x400040, .fixedText = 0, .selectionText = 0, .beyond = 0xC0C0C0};
        break;
    case W::SaturdayFilter:
        look.clearButton.height = 330;
        look.coveringOptionsLeft = 960;
        look.sweepCaptionSpans = true;
        break;
    case W::WednesdayFilter:
        look.coveringOptionsLeft = 1080;
        break;
    default:
        break;
    }
    switch (id) {
    case W::Year6:
    case W::Wednesday6:
    case W::Saturday12:
    case W::Wednesday12:
    case W::Year20:
        look.wheelGrids = {.history = false};
        break;
    case W::Year12:
    case W::SaturdayFilter:
        look.wheelGrids = {.history = false, .container = false};
        break;
    default:
        break;
    }
    return look;
}

constexpr VariationTraits variationOf(WindowId id, WindowGroup group)
{
    VariationTraits v;
    switch (group) {
    case G::Six:
        v.goTooltip = "Durchlauf für Reihe %1 starten";
        v.slotTextRed = true;
        break;
    case G::Twelve:
        v.statCopiesCaption = "Ausgangsergebnis ";
        v.slotTextRed = true;
        v.earlyParkRow = 3;
        break;
    case G::Twenty:
        v.remainingChecksShownAtLoad = true;
        v.recheckLocksBeforeGuard = true;
        break;
    default:
        break;
    }
    switch (id) {
    case W::Year6:
        v.rowTitle = "Geprüft wird Reihe \"gö\"";
        v.combinationsTitle = "Verbleibende Kombinationen....";
        v.chainEmptiesDrawCounter = false;
        break;
    case W::Year20:
        v.rowTitle = "Geprüft wird Reihe  \"go\"";
        break;
    case W::Saturday12:
        v.countBack = 0x000080;
        v.recheckRefusalColumn = 26;
        break;
    case W::Year12:
        v.countBack = 0x800000;
        break;
    case W::Wednesday12:
        v.countBack = 0x004000;
        break;
    case W::Saturday20:
        v.recheckRefusalColumn = 26;
        break;
    default:
        break;
    }
    return v;
}

constexpr std::array<WindowProfile, windowCount> withLooks(std::array<WindowProfile, windowCount> table)
{
    for (WindowProfile &p : table) {
        p.look = lookOf(p.id, p.group);
        p.variation = variationOf(p.id, p.group);
    }
    return table;
}

constexpr std::array<WindowProfile, windowCount> shownProfiles = withLooks(profiles);

// -------------------------------------------------------------------------

// The table is in the order of the identities.
constexpr bool inIdOrder()
{
    for (size_t i = 0; i < profiles.size(); ++i)
        if (size_t(profiles[i].id) != i)
            return false;
    return true;
}
static_assert(inIdOrder());

} // namespace

QString WindowProfile::caption() const
{
    return QStringLiteral("Zahlenquirl") + QString(captionBlanks, QLatin1Char(' '))
           + QString::fromUtf8(captionRest) + QString(captionTrailingBlanks, QLatin1Char(' '));
}

std::span<const WindowProfile> windowProfiles() { return shownProfiles; }

const WindowProfile &profileOf(WindowId id) { return shownProfiles[size_t(id)]; }

const char *windowName(WindowId id)
{
    static const char *const names[windowCount] = {
        "Saturday6", "Saturday12", "Saturday20", "SaturdayFilter", "SaturdayAuto",
        "Year6", "Year12", "Year20", "YearFilter",
        "Wednesday6", "Wednesday12", "Wednesday20", "WednesdayFilter", "WednesdayAuto"};
    return names[size_t(id)];
}

const WindowProfile *profileByForm(const QString &form)
{
    for (const WindowProfile &p : shownProfiles)
        if (form == QLatin1String(p.form))
            return &p;
    return nullptr;
}

const WindowProfile *profileByMenuIndex(int index)
{
    for (const WindowProfile &p : shownProfiles)
        if (p.menuIndex == index)
            return &p;
    return nullptr;
}

} // namespace zq
