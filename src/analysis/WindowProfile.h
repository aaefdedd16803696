#pragma once
// The constants that tell the fourteen analysis windows apart. One table, one
// place: every window group differs from another by these values only.

#include <QString>
#include <cstdint>
#include <span>

namespace zq {

enum class WindowGroup { Six, Twelve, Twenty, Filter, Auto };
enum class Game { Saturday, Wednesday };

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

struct WindowProfile {
    const char *form;            // form name, e.g. "frmAnFsa"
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
    DefaultSize openingOuter;    // set at load (frmAnF only), height 0 elsewhere
    DefaultSize defaultSize;     // "Fenster verkleinern"; height 0: none
    std::uint32_t buttonColour;  // BGR
    std::uint32_t background;    // BGR
    const char *countButtonCaption;
    const char *historyCountLabel;
    const char *boardCountLabel;
    const char *containerCountLabel;
    const char *restoreSizeTooltip;
    const char *maximiseTooltip;

    QString caption() const;
    // This is the window of the given form name.
    bool is(const char *formName) const;
    bool isFilter() const { return group == WindowGroup::Filter; }
    bool isAuto() const { return group == WindowGroup::Auto; }
    // Columns that a board or container record uses at least.
    int recordColumns() const { return isFilter() ? 56 : 27; }
    // The mark column of a record.
    int markColumn() const { return isFilter() ? 55 : 25; }
    // Header text of column 0 of a record.
    QString recordHeader() const;
};

std::span<const WindowProfile> windowProfiles();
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
