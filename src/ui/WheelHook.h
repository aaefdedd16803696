#pragma once
// Mouse-wheel hook (modWheelMouse): gives the scrollable controls of the
// active window one scroll step per wheel event.
//
// One table serves the whole program. Hooking a window first unhooks the
// previous one, then walks the window's controls in the window's order and
// puts an event filter on the first WheelHookCapacity eligible ones. The
// filter turns every (vertical) wheel event over a hooked control into
// exactly one ScrollByWheel step and swallows it; every other event passes
// unchanged. Controls past the capacity keep their own wheel handling.
//
// Windows call HookWindowWheel(this) on QEvent::WindowActivate and
// UnhookWindowWheel() on QEvent::WindowDeactivate and in closeEvent().

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace zq {

inline constexpr int WheelHookTableSize = 50;
// Entries 0..48 are filled; the last entry always stays free.
inline constexpr int WheelHookCapacity = 49;
// Characters one wheel step moves the caret of a text box.
inline constexpr int TextWheelStep = 50;

// Kinds of eligible controls:
//   "listbox"   QListView, QListWidget
//   "combobox"  QComboBox
//   "slider"    QSlider
//   "scrollbar" QScrollBar
//   "flexgrid"  GridView
//   "textbox"   QLineEdit, QPlainTextEdit
//   "richtext"  QTextEdit (and QTextBrowser)
//   "datagrid"  QTableView
inline constexpr std::array<const char *, 8> WheelClassKeys = {
    "listbox", "combobox", "slider", "scrollbar", "flexgrid", "textbox", "richtext", "datagrid"};

struct WheelHookEntry {
    QPointer<QWidget> control;   // empty in a free entry, or when the control is gone
    QString kind;                // one of WheelClassKeys, empty in a free entry
    bool hooked = false;
};

extern std::array<WheelHookEntry, WheelHookTableSize> WheelHookTable;

// The kind key of a control, or an empty string when it gets no wheel hook.
QString WheelKindOf(const QWidget *control);

// The order in which HookMouseWheel visits the window's controls. Without
// it the window's widgets are visited in creation order, internal parts of
// composite widgets (scroll bars of views, spin box editors) left out.
void setWheelOrder(QWidget *window, std::vector<QWidget *> controls);

// A control that lies beyond the table's places and has a wheel reaction of
// its own (a combo box steps its entries): the wheel leaves it unchanged.
void refuseOwnWheel(QWidget *control);

// Hooks the eligible controls of window (nothing when window is null).
void HookMouseWheel(QWidget *window);
// Removes every hook and empties the table.
void UnhookMouseWheel();
// One wheel step of the control in the given entry; delta > 0 steps back.
void ScrollByWheel(int entryIndex, int delta);

void HookWindowWheel(QWidget *window);
void UnhookWindowWheel();

} // namespace zq
