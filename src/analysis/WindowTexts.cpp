/*
 * Turns the caption and tooltip tables of each window group into texts for one window.
 * WindowText::of resolves an entry either to its fixed text or to the string that one of its
 * member pointers selects in the window's profile, traits or variation traits, then fills in "%1".
 * The tables are compile-time arrays: joined() concatenates shared sections such as
 * frameAndRecords into each group's list. groupTexts hands a group its slot-column rows and its
 * other controls, and the 12- and 20-number windows share one table.
 */
#include "analysis/WindowTexts.h"

#include <algorithm>
#include <array>

namespace zq {

// Resolves this entry against one window's profile. number fills "%1": a slot's number in a slot
// column, otherwise the window's count of slots.
QString WindowText::of(const WindowProfile &p, int number) const
{
    // Each constructor sets at most one member pointer, so at most one of these is non-null. They
    // are tried as profile, then traits, then variation, and otherwise the fixed text is used. A
    // default-constructed entry ends up with "" and yields an empty string.
    const char *text = profileValue_ ? p.*profileValue_
                       : traitsValue_ ? p.traits.*traitsValue_
                       : variationValue_ ? p.variation.*variationValue_
                                         : text_;
    // The tables' literals hold umlauts and "ß", so they are read as UTF-8.
    QString out = QString::fromUtf8(text);
    // arg runs only when the placeholder is present, because QString::arg warns when it finds
    // none. Example: the park caption "%1." for slot 3 gives "3.", and "Alle %1 \"go\" ..." in a
    // 12-slot window gives "Alle 12 \"go\" ...".
    return out.contains(QLatin1String("%1")) ? out.arg(number) : out;
}

namespace {

using C = WindowControl;

// The sections joined into one table.
template <size_t... N>
constexpr auto joined(const std::array<ControlText, N> &...sections)
{
    // The size is the sum of the section sizes. Examples: generatorControls is 1 + 16 + 6 = 23
    // entries, sixControls is 23 + 2 = 25, and filterControls is 16 + 9 = 25.
    std::array<ControlText, (N + ...)> all{};
    // The comma fold copies the sections in argument order, and each std::copy returns the
    // position where the next section starts.
    auto at = all.begin();
    ((at = std::copy(sections.begin(), sections.end(), at)), ...);
    return all;
}

// Texts that appear in several tables, kept once so that every table shows the same wording.
constexpr const char *parkTooltip = "Zahl in Parkposition setzen";
constexpr const char *quitTooltip = "Programm beenden";
constexpr const char *countTooltip = "Anzahl der Datensätze in den Datenbanken";
constexpr const char *toContainer = "In den Sammelcontainer";
// The board and container re-check buttons share both their caption and their tooltip.
constexpr const char *recheck = "Datensatz prüfen";
constexpr const char *recheckTooltip =
    "Ausgewählter Datensatz wird geprüft und erneut in der Datenbank \"Anzeigetafel \" aufgelistet.";

// clang-format off
constexpr ControlText generatorColumn[] = {
    {C::Slot},
    {C::ParkButton, "%1.", parkTooltip},
    {C::RestoreButton, "", &WindowTraits::restoreTooltip},
    {C::PlusButton, "+", "plus 1"},
    {C::MinusButton, "-", "minus 1"},
    {C::GoButton, "go", &VariationTraits::goTooltip},
};

// Filter slots have no plus, minus or go buttons. Their park caption is the bare number with no
// trailing dot.
constexpr ControlText filterColumn[] = {
    {C::Slot},
    {C::ParkButton, "%1", parkTooltip},
    {C::RestoreButton, "", &WindowTraits::restoreTooltip},
};

// The frame, the check, the clear and count buttons and the record buttons
// of the 6-, 12-, 20-number and filter windows. The help picture has no
// tooltip; assistive technology reads its name.
constexpr std::array<ControlText, 16> frameAndRecords = {{
    {C::HelpPicture},
    {C::CloseButton, "Schließen", "Fenster schließen"},
    {C::QuitButton, "", quitTooltip},
    {C::MaximiseButton, "", &WindowProfile::maximiseTooltip},
    {C::RestoreSizeButton, "", &WindowProfile::restoreSizeTooltip},
    {C::MenuButton, "Menü", "Menüauswahl"},
    {C::CheckButton, &WindowTraits::checkCaption, &WindowTraits::checkTooltip},
    {C::ClearButton, "", "Alle Einträge löschen"},
    {C::CountButton, &WindowProfile::countButtonCaption, countTooltip},
    {C::RecheckBoardButton, recheck, recheckTooltip},
    {C::ClearBoardButton, "Anzeigetafel leeren", "Anzeigetafel wird geleert"},
    {C::ToContainerButton, toContainer, &WindowTraits::toContainerTooltip},
    {C::RecheckContainerButton, recheck, recheckTooltip},
    {C::MarkButton, "merken", "Ergebnisse der ausgewählten Datensätze werden blau markiert."},
    {C::UnmarkButton, &WindowTraits::unmarkCaption, "Blaue Markierung wird entfernt."},
    {C::DeleteButton, &WindowTraits::deleteCaption, "Ausgewählter Datensatz wird gelöscht."},
}};

// The 6-, 12- and 20-number windows: the stored result of a re-checked
// record, the entry buttons, the go rows and their titles.
constexpr auto generatorControls = joined(std::array<ControlText, 1>{{{C::StatCopy}}}, frameAndRecords,
                                          std::array<ControlText, 6>{{
    {C::SlideButton, "1-49", &WindowTraits::slideTooltip},
    {C::RandomButton, "Zufällige Kombination", "Es werden zufällige Kombinationen erstellt und geprüft"},
    {C::CheckAllButton, "Alle (go) prüfen", "Alle %1 \"go\" Schaltflächen werden durchlaufen"},
    {.control = C::RowTitle, .caption = &VariationTraits::rowTitle, .locks = false},
    {.control = C::RemainingChecksTitle, .caption = "Verbleibende Prüfungen", .locks = false},
    {.control = C::RemainingCombinationsTitle, .caption = &VariationTraits::combinationsTitle, .locks = false},
}});

// The 6-number windows also check a draw of the history and clear its marks.
constexpr auto sixControls = joined(generatorControls, std::array<ControlText, 2>{{
    {C::CheckDrawButton, "Prüfen", "Lottodatenbanksätze prüfen"},
    {C::RemoveMarksButton, "Markierungen entfernen", "Alle Markierungen entfernen"},
}});

// The filter windows; the year analysis has no "Neu" and no covering options.
// The test count reads "49" while the slots stand empty, until the first check.
constexpr auto filterControls = joined(frameAndRecords, std::array<ControlText, 9>{{
    {C::ParkAllButton, "1-49", "1-49 in Parkposition"},
    {C::FillAllButton, "1-49", "1-49 eintragen"},
    {C::SweepAddButton, "", "Zahl abwechselnd hinzufügen"},
    {C::SweepParkButton, "", "Zahl abwechselnd ausscheiden lassen"},
    {.control = C::NewHistoryButton, .caption = "Neu", .tooltip = "Alle  Markierungen werden entfernt",
     .fullHistoryOnly = true},
    {.control = C::NewContainerButton, .caption = "Neu", .tooltip = "Alle gelben Markierungen werden erntfernt.",
     .fullHistoryOnly = true},
    {.control = C::CoveringOn,
     .tooltip = "Alle Ziehungen ,an denen die zu prüfenden Zahlenkonstellationen Gewinntreffer ergeben haben, "
                "werden schwarz markiert und bleiben bei jedem Durchlauf stehen. ",
     .fullHistoryOnly = true},
    {.control = C::CoveringOff, .tooltip = "Es werden nur die Treffer markiert", .fullHistoryOnly = true},
    {.control = C::TestCount, .caption = "49", .locks = false},
}});

// The automatic-run windows. A run locks the run buttons, the count, the
// container's open button and the frame buttons; the small stop button on
// the large one stays live.
constexpr ControlText autoControls[] = {
    {C::RunButton, "50 x", "50 x 20 Zahlenkombinationen", 0},
    {C::RunButton, "100  x", "100 x 20 Zahlenkombinationen", 1},
    {C::RunButton, "150 x", "150 x 20 Zahlenkombinationen", 2},
    {C::RunButton, "200 x", "200 x 20 Zahlenkombinationen", 3},
    {C::RunButton, "250 x", "250 x 20 Zahlenkombinationen", 4},
    {C::RunButton, "500 x", "500 x 20 Zahlenkombinationen", 5},
    {C::RunButton, "750 x", "750 x 20 Zahlenkombinationen", 6},
    {C::RunButton, "1000 x", "1000 x 20 Zahlenkombinationen", 7},
    {C::RunButton, "1.500 x", "1500 x 20 Zahlenkombinationen", 8},
    {C::RunButton, "2.000 x", "2000 x 20 Zahlenkombinationen", 9},
    {C::CountButton, &WindowProfile::countButtonCaption, countTooltip},
    {C::OpenContainerButton, &WindowTraits::openContainerCaption},
    {C::QuitButton, "", quitTooltip},
    {C::MenuButton},
    {C::CloseButton},
    {.control = C::SmallQuitButton, .caption = "Command2", .locks = false},
    {.control = C::CloseContainerButton, .caption = "Sammelcontainer  schließen", .locks = false},
    {.control = C::ToContainerButton, .caption = toContainer, .tooltip = &WindowTraits::toContainerTooltip,
     .locks = false},
    {.control = C::HistoryTitle, .caption = &WindowTraits::historyTitle, .locks = false},
};
// clang-format on

constexpr GroupTexts sixTexts{generatorColumn, sixControls};
// The 12- and 20-number windows have the same controls and differ only in profile values, which
// the member-pointer entries resolve per window.
constexpr GroupTexts twelveAndTwentyTexts{generatorColumn, generatorControls};
constexpr GroupTexts filterTexts{filterColumn, filterControls};
// Automatic-run windows have no slot-column rows, so their slotColumn span is empty.
constexpr GroupTexts autoTexts{{}, autoControls};

} // namespace

// Returns a reference to static tables, so callers may keep it for the program's lifetime.
const GroupTexts &groupTexts(WindowGroup group)
{
    switch (group) {
    case WindowGroup::Six:
        return sixTexts;
    case WindowGroup::Twelve:
    case WindowGroup::Twenty:
        return twelveAndTwentyTexts;
    case WindowGroup::Filter:
        return filterTexts;
    // Auto leaves the switch rather than returning inside it. The fall-through return then covers
    // Auto and also any value outside the named enumerators.
    case WindowGroup::Auto:
        break;
    }
    return autoTexts;
}

} // namespace zq
