#pragma once
// The mouse wheel over the scrollable controls of the active window: a wheel
// event over one of its grids, text boxes or combo boxes moves that control
// exactly one step.
//
// Each window keeps its own hook, a child object holding the window's order
// of controls and the controls it has hooked; one window is hooked at a time.
// Hooking a window first unhooks the window hooked before, then walks the
// window's controls in the window's order and puts an event filter on the
// first WheelHookCapacity eligible ones. The filter turns every (vertical)
// wheel event over a hooked control into exactly one ScrollByWheel step and
// swallows it; every other event passes unchanged. Controls past the
// capacity keep their own wheel handling.
//
// Windows call HookWindowWheel(this) on QEvent::WindowActivate and
// UnhookWindowWheel() on QEvent::WindowDeactivate and in closeEvent().

#include <QWidget>

#include <vector>

namespace zq {

// The number of controls of a window that the wheel reaches at most.
inline constexpr int WheelHookCapacity = 49;
// Characters one wheel step moves the caret of a text box.
inline constexpr int TextWheelStep = 50;

// What one wheel step moves: a combo box's top entry, a grid's top row
// (GridView), a text box's caret (QLineEdit).
enum class WheelKind { None, ComboBox, Grid, TextBox };

// The kind of a control; None when it gets no wheel hook.
WheelKind wheelKindOf(const QWidget *control);

// The order in which HookMouseWheel visits the window's controls. Without
// it the window's widgets are visited in creation order, internal parts of
// composite widgets (the editor of a spin or combo box, anything inside a
// grid) left out.
void setWheelOrder(QWidget *window, std::vector<QWidget *> controls);

// A control that lies beyond the wheel's places and has a wheel reaction of
// its own (a combo box steps its entries): the wheel leaves it unchanged.
void refuseOwnWheel(QWidget *control);

// Hooks the eligible controls of window (nothing when window is null).
void HookMouseWheel(QWidget *window);
// Removes every hook.
void UnhookMouseWheel();
// The controls hooked now, place by place; a place whose control is gone
// holds null.
std::vector<QWidget *> wheelHookedControls();
// One wheel step of the control at the given place of the hooked window;
// delta > 0 steps back.
void ScrollByWheel(int place, int delta);

void HookWindowWheel(QWidget *window);
void UnhookWindowWheel();

} // namespace zq
