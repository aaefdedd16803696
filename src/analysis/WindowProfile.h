#pragma once
// The constants that tell the fourteen analysis windows apart. One table, one
// place: every window group differs from another by these values only.

#include "analysis/RecordLayout.h"
#include "kernel/Game.h"
#include "store/GridColours.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace zq {

enum class WindowGroup { Six, Twelve, Twenty, Filter, Auto };

// The fourteen analysis windows. Saturday: draws since 1955; Year: the
// Saturday draws of the last year; Wednesday: the Wednesday draws.
enum class WindowId {
    Saturday6, Saturday12, Saturday20, SaturdayFilter, SaturdayAuto,
    Year6, Year12, Year20, YearFilter,
    Wednesday6, Wednesday12, Wednesday20, WednesdayFilter, WednesdayAuto,
};
inline constexpr int windowCount = 14;

// Twips: 1/1440 inch.
struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct DefaultSize {
    int height = 0;
    int width = 0;
    int top = 0;
};

// The moments at which a window shows the hourglass; at the others it
// leaves the pointer as it is.
struct HourglassMoments {
    bool historyLoad = false;    // reading the history file
    bool boardLoad = false;      // reading the board file
    bool containerLoad = false;  // reading the container file with the pointer
    bool checkStart = false;     // a plain check, before its wait text
    bool deleteQuestion = false; // while the delete question is open
    bool markRecord = false;     // marking or unmarking a container record
    bool deleteRecord = false;   // removing a container record
};

// How a refused record guard tints the clicked header row: up to and
// including lastTinted in the window's colour, up to lastCentred centred
// (-1: none).
struct RefusalTint {
    int lastTinted = 26;
    int lastCentred = -1;
};

// The go rows, their chain and the record re-checks of the 6-, 12- and
// 20-number windows: what differs between those windows.
struct VariationTraits {
    // Shown while a row runs.
    const char *rowTitle = "Geprüft wird Reihe \"go\"";
    // A go button's tooltip; %1 is its row.
    const char *goTooltip = "Startet Durchlauf für Reihe %1";
    const char *combinationsTitle = "Verbleibende Kombinationen";
    // Over the five fields of a re-checked record's stored result.
    const char *statCopiesCaption = "Ausgangsergebnis";
    // Back colour of the running row's number and its countdowns (BGR).
    std::int32_t countBack = 0xE0E0E0;
    // The running row's slot shows its numbers in red.
    bool slotTextRed = false;
    // This row parks its slot before the slots are normalised (0: none).
    int earlyParkRow = 0;
    // "Verbleibende Prüfungen"'s count is shown, empty, when the window opens.
    bool remainingChecksShownAtLoad = false;
    // The chain's end empties the draw counter with the four counters.
    bool chainEmptiesDrawCounter = true;
    // A re-check locks the window before it tests the selected record.
    bool recheckLocksBeforeGuard = false;
    // After a refused re-check this column is current (-1: where the tint ended).
    int recheckRefusalColumn = -1;
};

// Per-window details beyond the group: texts, hourglass moments, formats.
struct WindowTraits {
    HourglassMoments hourglass;
    RefusalTint refusalTint;
    // Statistics cells of a new board record in 11 pt (else the grid's size).
    bool largeRecordStatistics = true;
    // The history grid's "Treffer" header is centred.
    bool centredTrefferHeader = false;
    // Width of the history grid's "Treffer" column in twips; 0: as it is.
    int trefferWidth = 640;
    // A plain check that added its record maximises the window.
    bool maximiseAfterCheck = false;
    // The delete button counts the container records before its guard.
    bool countBeforeDelete = false;
    // A parking label is shown only while it holds a number.
    bool parkLabelsHidden = false;
    // Parking an empty slot is refused with a message.
    bool parkRefusesEmptySlot = true;
    // Clearing the inputs empties the draw counter too.
    bool clearEmptiesDrawCounter = false;
    const char *restoreTooltip = "Zahl zurück setzen oder löschen";
    const char *unmarkCaption = " Markierung entfernen";
    const char *deleteCaption = "Datensatz löschen";
    const char *toContainerTooltip = "Ausgewählter Datensatz wird in der Datenbank \"Sammelcontainer \" gespeichert.";
    const char *clearBoardQuestion = "Soll Soll Datensatz wirklich gelöscht werden ? wirklich geleert werden ?";
    const char *checkCaption = "prüfen";
    const char *checkTooltip = "Eingetragene Zahlen werden geprüft";
    const char *slideTooltip = "1-49 wiederholend , von rechts nach links.";
    // Automatic-run windows: the small stop button on the large one is shown.
    bool smallStopButton = false;
    // Automatic-run windows: the title above the history grid during a run.
    const char *historyTitle = "Samstagslotto ab 1955";
    const char *openContainerCaption = " Sammelcontainer öffnen";
};

// ---- How a window shows itself: values for its view --------------------

// The grids that stand among the first places of the window's order of
// controls, which the mouse wheel reaches; the others, and the seconds list,
// lie beyond the wheel's places.
struct WheelGrids {
    bool history = true;
    bool board = true;
    bool container = true;
};

// A control's place in twips; width 0: the window has no such control.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the frame buttons (menu, size, close, help, quit) stand.
enum class FramePlace {
    LeftColumn,    // in the column left of the slots (6- and 12-number windows)
    RightOfSlots,  // right of the last slot, in the window's opening width
    BelowRight,    // right of the check buttons and the counters
    FilterColumn,  // the filter windows' right column, the quit button at the left edge
    StopOnly,      // only the large stop button (automatic-run windows)
};

// Where the draw counter stands with "Ergebnis von" and "Ziehungen".
enum class DrawCounterPlace {
    CountersLine,        // on the counters' line, after "3 er"
    LineAbove,           // on a line of its own just above the counters' line
    StackAboveRightEnd,  // the three stacked above the right end of the counters' line
    Hidden,
};

struct WindowLook {
    WheelGrids wheelGrids;
    GridColours board;                 // the display board's colours
    FramePlace frame = FramePlace::LeftColumn;
    DrawCounterPlace drawCounter = DrawCounterPlace::CountersLine;
    TwipsRect clearButton;             // left of slot 1, on the row of the slots
    double parkLabelPoints = 0;        // bold olive parking labels; 0: none
    int coveringOptionsLeft = 0;       // the covering options' left edge; 0: none
    bool sweepCaptionSpans = false;    // one caption over both sweep buttons
};

// -------------------------------------------------------------------------

struct WindowProfile {
    WindowId id;
    const char *form;            // form name, the window's object name, e.g. "frmAnFsa"
    int menuIndex;               // index of the main menu entry
    const char *menuSection;
    const char *menuEntry;
    int captionBlanks;           // blanks between "Zahlenquirl" and the rest
    const char *captionRest;
    int captionTrailingBlanks;
    Game game;
    bool yearAnalysis;           // checks the newest 52 draws only
    WindowGroup group;
    int slotCount;               // 6, 12, 20 or 49 test fields
    const char *historyFile;
    const char *boardFile;
    const char *containerFile;
    const char *waitText;
    int historyRestHeight;       // history grid height after a check (twips)
    TwipsSize clientSize;        // opening client area; zero where the outer size is set
    DefaultSize openingOuter;    // set at load (Year20 only), height 0 elsewhere
    DefaultSize defaultSize;     // "Fenster verkleinern"; height 0: none
    std::uint32_t buttonColour;  // BGR
    std::uint32_t background;    // BGR
    const char *countButtonCaption;
    const char *historyCountLabel;
    const char *boardCountLabel;
    const char *containerCountLabel;
    const char *restoreSizeTooltip;
    const char *maximiseTooltip;
    WindowTraits traits;
    RecordLayout record;         // board and container records
    WindowLook look;             // how the view shows the window
    VariationTraits variation;   // go rows, their chain, record re-checks

    QString caption() const;
    bool isFilter() const { return group == WindowGroup::Filter; }
    bool isAuto() const { return group == WindowGroup::Auto; }
};

std::span<const WindowProfile> windowProfiles();
const WindowProfile &profileOf(WindowId id);
// A readable name of the window, e.g. "Saturday20".
const char *windowName(WindowId id);
const WindowProfile *profileByForm(const QString &form);
const WindowProfile *profileByMenuIndex(int index);

inline constexpr int MaxScanRows = 12500;
inline constexpr int RecordWarnCount = 5000;
inline constexpr int YearAnalysisRows = 53;

// Colours by data set, BGR.
inline constexpr std::uint32_t colourSam1955 = 0xE0E0E0;
inline constexpr std::uint32_t colourYear = 0xFFC0C0;
inline constexpr std::uint32_t colourMit = 0xC0C0C0;
inline constexpr std::uint32_t colourGo = 0xC0FFFF;

} // namespace zq
