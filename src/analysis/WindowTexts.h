#pragma once
// The captions and tooltips the controls of an analysis window start with,
// and the controls a run locks: one table per window group. A text is the
// same in every window of the group or a named value of the window's profile.

#include "analysis/WindowProfile.h"

#include <QString>
#include <span>

namespace zq {

// The controls the tables name.
enum class WindowControl {
    // A slot's column.
    Slot, ParkButton, RestoreButton, PlusButton, MinusButton, GoButton,
    // Rows of like controls besides the slots.
    StatCopy, RunButton,
    // The frame.
    HelpPicture, CloseButton, QuitButton, SmallQuitButton, MaximiseButton, RestoreSizeButton, MenuButton,
    // The entry and the check.
    ClearButton, SlideButton, RandomButton, CheckButton, CheckDrawButton, RemoveMarksButton,
    // The records.
    CountButton, RecheckBoardButton, ClearBoardButton, ToContainerButton, RecheckContainerButton, MarkButton,
    UnmarkButton, DeleteButton,
    // The go rows.
    CheckAllButton, RowTitle, RemainingChecksTitle, RemainingCombinationsTitle,
    // The filter.
    TestCount, ParkAllButton, FillAllButton, SweepAddButton, SweepParkButton, NewHistoryButton,
    NewContainerButton, CoveringOn, CoveringOff,
    // The automatic runs.
    OpenContainerButton, CloseContainerButton, HistoryTitle,
};

// A caption or tooltip: the same in every window, or the window's own value
// in its profile. "%1" in it stands for a number: in a slot's column the
// slot's, elsewhere the window's count of slots.
class WindowText {
public:
    constexpr WindowText() = default;
    constexpr WindowText(const char *text) : text_(text) {}
    constexpr WindowText(const char *WindowProfile::*value) : profileValue_(value) {}
    constexpr WindowText(const char *WindowTraits::*value) : traitsValue_(value) {}
    constexpr WindowText(const char *VariationTraits::*value) : variationValue_(value) {}

    QString of(const WindowProfile &p, int number) const;

private:
    const char *text_ = "";
    const char *WindowProfile::*profileValue_ = nullptr;
    const char *WindowTraits::*traitsValue_ = nullptr;
    const char *VariationTraits::*variationValue_ = nullptr;
};

struct ControlText {
    WindowControl control = WindowControl::Slot;
    WindowText caption = {};
    WindowText tooltip = {};
    int index = -1;                 // one control of a row of them; -1: each of them
    bool locks = true;              // a run disables the control
    bool fullHistoryOnly = false;   // the year analysis windows have no such control
};

// A group's table: the rows of a slot's column, slot after slot, then the
// window's other controls. The locked set keeps this order.
struct GroupTexts {
    std::span<const ControlText> slotColumn;
    std::span<const ControlText> controls;
};

const GroupTexts &groupTexts(WindowGroup group);

} // namespace zq
