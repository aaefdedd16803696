/*
 * Holds one compile-time profile for each analysis window and looks profiles up by identity, form
 * name or menu index. The profiles table gives each window its files, captions, sizes, colours,
 * traits and record layout. Its look and variation start empty. withLooks fills them from lookOf
 * and variationOf, which apply group defaults first and per-window overrides after. The result is
 * shownProfiles, which every public lookup reads. A static_assert keeps the table in identity
 * order so profileOf can index it directly.
 */
#include "analysis/WindowProfile.h"

#include <array>

namespace zq {
namespace {

// Menu section texts shared by all rows of one game or of the year analysis.
constexpr const char *sam55 = "Samstagslotto ab 1955";
constexpr const char *year = " Samstagslotto Jahresanalyse";
constexpr const char *mit = "Mittwochslotto  ";

// Count labels shared by most rows; several rows spell their own label inline with different
// spacing instead.
constexpr const char *boardStd = " Anzahl der Datensätze in Datenbank  - Anzeigetafel : ";
constexpr const char *contStd = " Anzahl der Datensätze in Datenbank  - Sammelcontainer : ";
constexpr const char *hist55 = " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 1955 : ";

// count1 and count2 differ only by the leading blank; countAuto is used by both automatic-run
// rows.
constexpr const char *count1 = " Datensätze ?";
constexpr const char *count2 = "Datensätze ?";
constexpr const char *countAuto = "Wieviel Datensätze ?";

// The restore tooltips differ only by a trailing blank; bigFilter is used by exactly the three
// filter rows.
constexpr const char *small = "Fenster verkleinern";
constexpr const char *smallB = "Fenster verkleinern ";
constexpr const char *big = "Fenster vergrößern";
constexpr const char *bigFilter = "Fenster vergößern";

// client6 serves the 6- and 12-number rows, client20 several 20-number and filter rows, and
// clientAuto both automatic-run rows. Year20 instead has a zero client size and a non-empty
// openingOuter.
constexpr TwipsSize client6{.width = 13080, .height = 9030};
constexpr TwipsSize client20{.width = 13815, .height = 9030};
constexpr TwipsSize clientAuto{.width = 15240, .height = 11010};
// All-zero size, used as openingOuter by every row but Year20 and as defaultSize by the
// automatic-run rows.
constexpr DefaultSize none{.height = 0, .width = 0, .top = 0};
// "Fenster verkleinern" of the 6- and 12-number, the 20-number and the filter windows.
constexpr DefaultSize shrunk6{.height = 4700, .width = 15200, .top = 6000};
// Same width and top as shrunk6 but 250 higher; shrunkFilter is higher still and sits at top 80.
constexpr DefaultSize shrunk20{.height = 4950, .width = 15200, .top = 6000};
constexpr DefaultSize shrunkFilter{.height = 5550, .width = 15200, .top = 80};

// Trait texts shared by several rows, passed by pointer into the traits.
constexpr const char *blankRestore = " Zahl zurück setzen oder löschen";
constexpr const char *plainUnmark = "Markierung entfernen";
constexpr const char *wideDelete = "Datensatz  löschen";
constexpr const char *shortClearQuestion = "Soll Datensatz wirklich gelöscht werden ?";
constexpr const char *blankCheck = " prüfen";

// Each list gives five widths, so the sixth element of each array is value-initialised to zero.
// filterRecords sets all six itself.
constexpr std::array<int, 6> narrowGroupStats{1020, 640, 540, 540, 640};
constexpr std::array<int, 6> twentyStats{1020, 440, 440, 440, 480};
constexpr std::array<int, 6> saturday20Stats{1020, 440, 440, 440, 440};
constexpr std::array<int, 6> autoStats{1250, 540, 540, 440, 480};

// Starts from a default RecordLayout, so every field but these three keeps its default. Being
// constexpr, it can run inside the profiles table.
constexpr RecordLayout numberRecords(int numbers, std::array<int, 6> statWidths, int containerColumns)
{
    RecordLayout l;
    l.numberCount = numbers;
    l.statWidths = statWidths;
    l.containerColumnCount = containerColumns;
    return l;
}

// The automatic-run windows leave the cursor elsewhere after a count and a
// load.
constexpr RecordLayout autoRecords = [] {
    // Immediately invoked lambda: takes the 20-number layout with 26 container columns, then moves
    // the count and load columns that the automatic-run rows share.
    RecordLayout l = numberRecords(20, autoStats, 26);
    l.boardCountColumn = 26;
    l.containerCountColumn = 24;
    l.boardLoadColumn = 4;
    return l;
}();

// "Zahlenanzahl" before the statistics, the whole test set, the mark in 55.
constexpr RecordLayout filterRecords = [] {
    // Filter layout set field by field: 49 numbers from column 6 fill columns 6 to 54, hence
    // lastTinted 54. The mark sits in 55, so 56 columns run 0 to 55 on board, container and
    // opening.
    RecordLayout l;
    l.statCount = 6;
    l.numberCount = 49;
    l.firstNumber = 6;
    l.numberArea = 49;
    l.markColumn = 55;
    l.boardColumnCount = 56;
    l.containerColumnCount = 56;
    l.boardOpeningColumnCount = 56;
    l.lastTinted = 54;
    l.statWidths = {1060, 1020, 1020, 1020, 1020, 1020};
    l.markWidth = 0;
    return l;
}();

using G = WindowGroup;
using S = Game;
using W = WindowId;

// Every row names every field in declaration order: the compiler warns of one
// left out. Look and variation are filled in below from the window and its
// group; traits not named take their defaults, and so does an empty tint.
// clang-format off
constexpr std::array<WindowProfile, windowCount> profiles = {{
    {.id = W::Saturday6, .form = "frmSsa6a4912", .menuIndex = 7, .menuSection = sam55, .menuEntry = " Generator - 6 ",
     .captionBlanks = 77, .captionRest = "Kombinationszahlen-Generator , Sam 6 / 1955", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = false, .group = G::Six, .slotCount = 6,
     .historyFile = "LottoSam1955_2.dat", .boardFile = "Samsam6a495555.dat", .containerFile = "Samsam6a4955.dat",
     .waitText = "Bitte warten.. Samstagslotto  wird durchsucht", .historyRestHeight = 9615,
     .clientSize = client6, .openingOuter = none, .defaultSize = shrunk6,
     .buttonColour = colourSam1955, .background = 0xFFC0C0, .countButtonCaption = count1,
     .historyCountLabel = hist55, .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.boardLoad = true, .containerLoad = true, .deleteQuestion = true, .markRecord = true},
                .refusalTint = {.lastTinted = 18, .lastCentred = 17},
                .centredTrefferHeader = true, .trefferWidth = 900,
                .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .toContainerTooltip = "",
                .checkTooltip = ""},
     .record = numberRecords(6, narrowGroupStats, 26), .look = {}, .variation = {}},
    {.id = W::Saturday12, .form = "frmAnAnF33", .menuIndex = 5, .menuSection = sam55, .menuEntry = "Generator -  12 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Sam 12 / 1955", .captionTrailingBlanks = 19,
     .game = S::Saturday, .yearAnalysis = false, .group = G::Twelve, .slotCount = 12,
     .historyFile = "LottoSam1955_2.dat", .boardFile = "LottoSam200415.dat", .containerFile = "LottoSam20007567.dat",
     .waitText = "Bitte warten... Samstagslotto  wird durchsucht", .historyRestHeight = 9855,
     .clientSize = client6, .openingOuter = none, .defaultSize = shrunk6,
     .buttonColour = colourSam1955, .background = 0xFF8080, .countButtonCaption = count1,
     .historyCountLabel = hist55, .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
                .refusalTint = {.lastTinted = 25, .lastCentred = 25},
                .centredTrefferHeader = true, .trefferWidth = 0,
                .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
                .restoreTooltip = blankRestore},
     .record = numberRecords(12, narrowGroupStats, 26), .look = {}, .variation = {}},
    {.id = W::Saturday20, .form = "frmAnFsa", .menuIndex = 4, .menuSection = sam55, .menuEntry = "Generator -  20 ",
     .captionBlanks = 86, .captionRest = "Kombinationszahlen-Generator , Sam 20 / 1955", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = false, .group = G::Twenty, .slotCount = 20,
     .historyFile = "LottoSam1955_2.dat", .boardFile = "SamNNo6a5.dat", .containerFile = "SamNoNo6aus4.dat",
     .waitText = "Bitte warten..Samstagslotto wird durchsucht", .historyRestHeight = 9975,
     .clientSize = client20, .openingOuter = none, .defaultSize = shrunk20,
     .buttonColour = colourSam1955, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = hist55, .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = smallB, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
                .refusalTint = {.lastTinted = 25, .lastCentred = 25}, .largeRecordStatistics = false,
                .deleteCaption = wideDelete},
     .record = numberRecords(20, saturday20Stats, 27), .look = {}, .variation = {}},
    {.id = W::SaturdayFilter, .form = "frmmMMAM", .menuIndex = 19, .menuSection = sam55,
     .menuEntry = "Filtergenerator - 49",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Filter", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = false, .group = G::Filter, .slotCount = 49,
     .historyFile = "LottoSam1955_2.dat", .boardFile = "SamNo6aus52525.dat", .containerFile = "SamNo6aus55252MM.dat",
     .waitText = "Bitte warten..Samstagslotto wird durchsucht", .historyRestHeight = 5655,
     .clientSize = client20, .openingOuter = none, .defaultSize = shrunkFilter,
     .buttonColour = colourSam1955, .background = 0xFF8080, .countButtonCaption = count1,
     .historyCountLabel = hist55, .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = bigFilter,
     .traits = {.hourglass = {.boardLoad = true, .markRecord = true, .deleteRecord = true},
                .refusalTint = {},
                .largeRecordStatistics = false, .deleteCaption = wideDelete,
                .clearBoardQuestion = shortClearQuestion},
     .record = filterRecords, .look = {}, .variation = {}},
    {.id = W::SaturdayAuto, .form = "frmAnmtAu5", .menuIndex = 18, .menuSection = sam55, .menuEntry = "Faulpelzseite",
     .captionBlanks = 3, .captionRest = "", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = false, .group = G::Auto, .slotCount = 20,
     .historyFile = "LottoSam1955_2.dat", .boardFile = "SamNo6aus492.dat", .containerFile = "SamNoNo6aus4.dat",
     .waitText = "Bitte warten..Samstagslotto wird durchsucht", .historyRestHeight = 0,
     .clientSize = clientAuto, .openingOuter = none, .defaultSize = none,
     .buttonColour = colourSam1955, .background = 0xE0E0E0, .countButtonCaption = countAuto,
     .historyCountLabel = hist55, .boardCountLabel = " Anzahl der Datensätze in Datenbank  - Anzeigetafel  : ",
     .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true},
                .refusalTint = {.lastTinted = 25, .lastCentred = -1}, .trefferWidth = 580,
                .parkRefusesEmptySlot = false, .smallStopButton = true},
     .record = autoRecords, .look = {}, .variation = {}},
    {.id = W::Year6, .form = "frmAn6a49", .menuIndex = 0, .menuSection = year, .menuEntry = " Generator - 6 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Sam 6  / 2000", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = true, .group = G::Six, .slotCount = 6,
     .historyFile = "LottoSam2000.dat", .boardFile = "SamNo6aus492.dat", .containerFile = "SamNo6aus4911.dat",
     .waitText = "Bitte warten... Samstagslotto  wird durchsucht", .historyRestHeight = 9615,
     .clientSize = client6, .openingOuter = none, .defaultSize = shrunk6,
     .buttonColour = colourYear, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.boardLoad = true, .containerLoad = true},
                .refusalTint = {.lastTinted = 20, .lastCentred = -1},
                .centredTrefferHeader = true, .trefferWidth = 900, .countBeforeDelete = true,
                .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .unmarkCaption = plainUnmark,
                .toContainerTooltip = "", .clearBoardQuestion = shortClearQuestion, .checkCaption = blankCheck,
                .checkTooltip = ""},
     .record = numberRecords(6, narrowGroupStats, 26), .look = {}, .variation = {}},
    {.id = W::Year12, .form = "frmAn5F3", .menuIndex = 1, .menuSection = year, .menuEntry = "Generator -  12 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Sam 12 / 2000", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = true, .group = G::Twelve, .slotCount = 12,
     .historyFile = "LottoSam2000.dat", .boardFile = "LottoSam200145.dat", .containerFile = "LottoSam200576.dat",
     .waitText = "Bitte warten... Samstagslotto  wird durchsucht", .historyRestHeight = 9855,
     .clientSize = client6, .openingOuter = none, .defaultSize = {.height = 5000, .width = 15200, .top = 6000},
     .buttonColour = colourYear, .background = 0xFF8080, .countButtonCaption = count1,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  -Jahresananlyse: ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .checkStart = true},
                .refusalTint = {},
                .centredTrefferHeader = true, .trefferWidth = 0,
                .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
                .restoreTooltip = blankRestore,
                .clearBoardQuestion = shortClearQuestion, .checkCaption = blankCheck},
     .record = numberRecords(12, narrowGroupStats, 27), .look = {}, .variation = {}},
    {.id = W::Year20, .form = "frmAnF", .menuIndex = 2, .menuSection = year, .menuEntry = "Generator -  20 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Sam 20 / 2000", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = true, .group = G::Twenty, .slotCount = 20,
     .historyFile = "LottoSam2000.dat", .boardFile = "SamNo6aus492.dat", .containerFile = "SamNo6aus493.dat",
     .waitText = "Bitte warten.. Samstagslotto wird durchsucht", .historyRestHeight = 9975,
     .clientSize = {.width = 0, .height = 0}, .openingOuter = {.height = 3870, .width = 15200, .top = 3950},
     .defaultSize = shrunk20,
     .buttonColour = colourYear, .background = 0xFF8080, .countButtonCaption = count1,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Samstagslotto ab 2000: ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .checkStart = true},
                .refusalTint = {},
                .parkRefusesEmptySlot = false, .restoreTooltip = blankRestore, .deleteCaption = wideDelete,
                .clearBoardQuestion = shortClearQuestion},
     .record = numberRecords(20, twentyStats, 27), .look = {}, .variation = {}},
    {.id = W::YearFilter, .form = "frmmamam", .menuIndex = 20, .menuSection = year,
     .menuEntry = "Filtergenerator - 49",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Filter", .captionTrailingBlanks = 0,
     .game = S::Saturday, .yearAnalysis = true, .group = G::Filter, .slotCount = 49,
     .historyFile = "LottoSam2000.dat", .boardFile = "Sam6a6226565a.dat", .containerFile = "Sam6a622656.dat",
     .waitText = "Bitte warten..Samstagslotto wird durchsucht", .historyRestHeight = 5775,
     .clientSize = {.width = 15240, .height = 10155}, .openingOuter = none, .defaultSize = shrunkFilter,
     .buttonColour = colourYear, .background = 0xFF8080, .countButtonCaption = count1,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Jahresananlyse: ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = bigFilter,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true, .markRecord = true,
                              .deleteRecord = true},
                .refusalTint = {},
                .largeRecordStatistics = false, .deleteCaption = wideDelete,
                .clearBoardQuestion = shortClearQuestion},
     .record = filterRecords, .look = {}, .variation = {}},
    {.id = W::Wednesday6, .form = "frmAnMI6a492", .menuIndex = 8, .menuSection = mit, .menuEntry = " Generator - 6 ",
     .captionBlanks = 76, .captionRest = "Kombinationszahlen-Generator, Mit 6", .captionTrailingBlanks = 0,
     .game = S::Wednesday, .yearAnalysis = false, .group = G::Six, .slotCount = 6,
     .historyFile = "LottoMit1999.dat", .boardFile = "LottoMi6a492222.dat", .containerFile = "LottoMi6a4922.dat",
     .waitText = "Bitte warten... Mittwochslotto  wird durchsucht", .historyRestHeight = 9615,
     .clientSize = client6, .openingOuter = none, .defaultSize = shrunk6,
     .buttonColour = colourMit, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Mittwochslotto  : ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.boardLoad = true, .containerLoad = true},
                .refusalTint = {.lastTinted = 20, .lastCentred = -1},
                .centredTrefferHeader = true, .trefferWidth = 900,
                .parkLabelsHidden = true, .clearEmptiesDrawCounter = true, .unmarkCaption = plainUnmark,
                .toContainerTooltip = "", .checkCaption = blankCheck, .checkTooltip = ""},
     .record = numberRecords(6, narrowGroupStats, 26), .look = {}, .variation = {}},
    {.id = W::Wednesday12, .form = "frmAAnA41", .menuIndex = 9, .menuSection = mit, .menuEntry = "Generator -  12 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Mit 12", .captionTrailingBlanks = 0,
     .game = S::Wednesday, .yearAnalysis = false, .group = G::Twelve, .slotCount = 12,
     .historyFile = "LottoMit1999.dat", .boardFile = "LotttoMit1909.dat", .containerFile = "LottoMitt19909.dat",
     .waitText = "Bitte warten... Mittwochslotto  wird durchsucht", .historyRestHeight = 9855,
     .clientSize = client6, .openingOuter = none, .defaultSize = shrunk6,
     .buttonColour = colourMit, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Mittwochslotto - : ",
     .boardCountLabel = " Anzahl der Datensätze in Datenbank  - Anzeigeteafel -: ",
     .containerCountLabel = " Anzahl der Datensätze in Datenbank  - Sammelcontainer - : ",
     .restoreSizeTooltip = smallB, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
                .refusalTint = {},
                .centredTrefferHeader = true, .trefferWidth = 0,
                .parkLabelsHidden = true, .parkRefusesEmptySlot = false, .clearEmptiesDrawCounter = true,
                .restoreTooltip = blankRestore},
     .record = numberRecords(12, narrowGroupStats, 27), .look = {}, .variation = {}},
    {.id = W::Wednesday20, .form = "frmAnFfFa", .menuIndex = 10, .menuSection = mit, .menuEntry = "Generator -  20 ",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Generator , Mit 20", .captionTrailingBlanks = 0,
     .game = S::Wednesday, .yearAnalysis = false, .group = G::Twenty, .slotCount = 20,
     .historyFile = "LottoMit1999.dat", .boardFile = "Lottomititi6a9449.dat", .containerFile = "Lottomitit6a4949.dat",
     .waitText = "Bitte warten..Mittwochslotto wird durchsucht", .historyRestHeight = 9975,
     .clientSize = client20, .openingOuter = none, .defaultSize = shrunk20,
     .buttonColour = colourMit, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = " Anzahl der Datensätze in Dantenbank , Mittwochslotto : ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = smallB, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true, .boardLoad = true, .containerLoad = true},
                .refusalTint = {},
                .largeRecordStatistics = false, .restoreTooltip = blankRestore, .deleteCaption = wideDelete,
                .checkCaption = blankCheck, .slideTooltip = "1-49 wiederholend , von rechts nach links"},
     .record = numberRecords(20, twentyStats, 27), .look = {}, .variation = {}},
    {.id = W::WednesdayFilter, .form = "frmaamma", .menuIndex = 21, .menuSection = mit,
     .menuEntry = "Filtergenerator - 49",
     .captionBlanks = 85, .captionRest = "Kombinationszahlen-Filter", .captionTrailingBlanks = 0,
     .game = S::Wednesday, .yearAnalysis = false, .group = G::Filter, .slotCount = 49,
     .historyFile = "LottoMit1999.dat", .boardFile = "Lotmimimt.dat", .containerFile = "Lotmimi.dat",
     .waitText = "Bitte warten..Mittwochslotto wird durchsucht", .historyRestHeight = 5775,
     .clientSize = client20, .openingOuter = none, .defaultSize = shrunkFilter,
     .buttonColour = colourMit, .background = 0xFF8080, .countButtonCaption = count2,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = bigFilter,
     .traits = {.hourglass = {.boardLoad = true, .markRecord = true, .deleteRecord = true},
                .refusalTint = {},
                .largeRecordStatistics = false, .maximiseAfterCheck = true, .deleteCaption = wideDelete,
                .clearBoardQuestion = shortClearQuestion},
     .record = filterRecords, .look = {}, .variation = {}},
    {.id = W::WednesdayAuto, .form = "frmAnmFAut4", .menuIndex = 14, .menuSection = mit, .menuEntry = "Faulpelzseite",
     .captionBlanks = 3, .captionRest = "", .captionTrailingBlanks = 0,
     .game = S::Wednesday, .yearAnalysis = false, .group = G::Auto, .slotCount = 20,
     .historyFile = "LottoMit1999.dat", .boardFile = "SamNo6aus492.dat", .containerFile = "Lottomitit6a4949.dat",
     .waitText = "Bitte warten..Mittwochslotto wird durchsucht", .historyRestHeight = 0,
     .clientSize = clientAuto, .openingOuter = none, .defaultSize = none,
     .buttonColour = colourMit, .background = 0xC0C0C0, .countButtonCaption = countAuto,
     .historyCountLabel = " Anzahl der Datensätze in Datenbank  - Mittwochslotto : ",
     .boardCountLabel = boardStd, .containerCountLabel = contStd,
     .restoreSizeTooltip = small, .maximiseTooltip = big,
     .traits = {.hourglass = {.historyLoad = true},
                .refusalTint = {.lastTinted = 25, .lastCentred = -1}, .trefferWidth = 580,
                .parkRefusesEmptySlot = false, .historyTitle = " Mittwochslotto ",
                .openContainerCaption = " Sammelcontainer  öffnen"},
     .record = autoRecords, .look = {}, .variation = {}},
}};
// clang-format on

// ---- How each window shows itself --------------------------------------

constexpr WindowLook lookOf(WindowId id, WindowGroup group)
{
    // Starts from a default look; the group switch sets the base and the two id switches below
    // overwrite it.
    WindowLook look;
    switch (group) {
    case G::Six:
    case G::Twelve:
        look.frame = FramePlace::LeftColumn;
        // Six and Twelve share one case and differ only in where the draw counter goes.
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
        // Automatic-run windows set no clear button or label size, so those keep their defaults,
        // and they change only beyond of the board.
        look.frame = FramePlace::StopOnly;
        look.drawCounter = DrawCounterPlace::Hidden;
        look.board.beyond = 0x404040;
        break;
    }
    // Runs after the group switch, so these assignments win. Year6, Year12 and Year20 replace the
    // whole board struct, and any board field they do not name returns to its default.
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
        // Replaces only the height of the Filter group's 375-high clear button; the other three
        // values stay.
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
    // Windows not listed keep the default wheelGrids; each listed one names only the grids
    // switched off, the rest taking defaults.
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
    // Same two-stage pattern as lookOf: group defaults first, then per-window values that win
    // because they come later.
    VariationTraits v;
    switch (group) {
    case G::Six:
        v.goTooltip = "Durchlauf für Reihe %1 starten";
        v.slotTextRed = true;
        break;
    case G::Twelve:
        v.statCopiesCaption = "Ausgangsergebnis ";
        v.slotTextRed = true;
        // Only 12-number windows set an early park row, and only they set the copies caption.
        v.earlyParkRow = 3;
        break;
    case G::Twenty:
        // Both flags are set for every 20-number window, Year20 included, before the id switch.
        v.remainingChecksShownAtLoad = true;
        v.recheckLocksBeforeGuard = true;
        break;
    default:
        break;
    }
    // Auto and Filter groups get nothing from the group switch; of them, only the listed ids
    // receive values here.
    switch (id) {
    case W::Year6:
        v.rowTitle = "Geprüft wird Reihe \"gö\"";
        v.combinationsTitle = "Verbleibende Kombinationen....";
        // Year6 alone turns this off; every other window keeps the default.
        v.chainEmptiesDrawCounter = false;
        break;
    case W::Year20:
        v.rowTitle = "Geprüft wird Reihe  \"go\"";
        break;
    case W::Saturday12:
        // Saturday12 and Saturday20 share refusal column 26; Year12 and Wednesday12 set only a
        // count background.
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
    // Works on its own copy of the table. Because shownProfiles is constexpr, this loop runs at
    // compile time, and it replaces the empty look and variation written in every row. A window's
    // look is changed in lookOf or variationOf, not in its row.
    for (WindowProfile &p : table) {
        p.look = lookOf(p.id, p.group);
        p.variation = variationOf(p.id, p.group);
    }
    return table;
}

// Every public lookup below reads this table, never profiles, so they all see filled-in looks.
constexpr std::array<WindowProfile, windowCount> shownProfiles = withLooks(profiles);

// -------------------------------------------------------------------------

// The table is in the order of the identities.
constexpr bool inIdOrder()
{
    // Checks profiles, not shownProfiles. withLooks keeps the row order, so the check covers both.
    for (size_t i = 0; i < profiles.size(); ++i)
        if (size_t(profiles[i].id) != i)
            return false;
    return true;
}
// A row moved out of identity order stops the build, which profileOf's direct indexing depends on.
static_assert(inIdOrder());

} // namespace

QString WindowProfile::caption() const
{
    // Saturday12 gives the fixed title, 85 blanks, its UTF-8 rest and 19 trailing blanks. The
    // automatic-run rows give the title, 3 blanks and nothing more.
    return QStringLiteral("Zahlenquirl") + QString(captionBlanks, QLatin1Char(' '))
           + QString::fromUtf8(captionRest) + QString(captionTrailingBlanks, QLatin1Char(' '));
}

// The span views a namespace-scope constexpr array, so it stays valid for the whole program.
std::span<const WindowProfile> windowProfiles() { return shownProfiles; }

// id must be one of the windowCount identities, since its enum value is used directly as the row
// index.
const WindowProfile &profileOf(WindowId id) { return shownProfiles[size_t(id)]; }

const char *windowName(WindowId id)
{
    // Names are listed in identity order, matching the table, and nothing here checks that
    // pairing.
    static const char *const names[windowCount] = {
        "Saturday6", "Saturday12", "Saturday20", "SaturdayFilter", "SaturdayAuto",
        "Year6", "Year12", "Year20", "YearFilter",
        "Wednesday6", "Wednesday12", "Wednesday20", "WednesdayFilter", "WednesdayAuto"};
    // Same precondition as profileOf: the identity's value indexes the array directly.
    return names[size_t(id)];
}

const WindowProfile *profileByForm(const QString &form)
{
    // Linear search with a case-sensitive compare. That matters because frmmMMAM and frmmamam
    // differ only in case. It returns nullptr when no form matches.
    for (const WindowProfile &p : shownProfiles)
        if (form == QLatin1String(p.form))
            return &p;
    return nullptr;
}

const WindowProfile *profileByMenuIndex(int index)
{
    // Menu indexes are unique in the table, so the first match is the only one. An index no row
    // uses, such as 3, returns nullptr.
    for (const WindowProfile &p : shownProfiles)
        if (p.menuIndex == index)
            return &p;
    return nullptr;
}

} // namespace zq
