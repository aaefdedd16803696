#include "ui/WheelHook.h"

#include "store/GridModel.h"
#include "ui/GridView.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>

#include <optional>

namespace zq {

namespace {

// A closed combo box shows no list; its top index is kept on the control.
constexpr char comboTopProperty[] = "zqWheelTopIndex";

// Swallows the wheel events of the control it belongs to.
class NoWheel : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Wheel; }
};

// The control and the parts of it that receive its wheel events.
template <typename F>
void forEachWheelTarget(QWidget *control, F &&f)
{
    f(control);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
        f(area->viewport());
        f(area->verticalScrollBar());
        f(area->horizontalScrollBar());
    }
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        f(combo->lineEdit());
}

// True for widgets that belong to another control rather than to the window:
// the editor of a spin or combo box, and anything inside a grid.
bool isInternalPart(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const GridView *>(p))
            return true;
    return false;
}

// One step of value within [lo, hi]: back lowers it only while above lo,
// forward raises it only while below hi. Returns the new value.
int boundedStep(int value, bool back, int lo, int hi, int step = 1)
{
    if (back)
        return value > lo ? value - step : value;
    return value < hi ? value + step : value;
}

void scrollControl(QWidget *control, WheelKind kind, int delta)
{
    const bool back = delta > 0;
    switch (kind) {
    case WheelKind::ComboBox:
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const int top = combo->property(comboTopProperty).toInt();
            combo->setProperty(comboTopProperty, boundedStep(top, back, 0, combo->count() - 1));
        }
        break;
    case WheelKind::Grid: {
        auto *grid = qobject_cast<GridView *>(control);
        if (GridModel *m = grid ? grid->model() : nullptr)
            m->setTopRow(boundedStep(m->topRow(), back, 1, m->rows() - 1));
        break;
    }
    case WheelKind::TextBox:
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            const int length = int(edit->text().size());
            const int pos = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int next = boundedStep(pos, back, TextWheelStep, length - TextWheelStep, TextWheelStep);
            if (next != pos)
                edit->setCursorPosition(next);   // scrolls the text to the caret
        }
        break;
    case WheelKind::None:
        break;
    }
}

struct HookedControl {
    QPointer<QWidget> control;   // null once the control is gone
    WheelKind kind = WheelKind::None;
};

// A window's hook, owned by the window: its order of controls and, while the
// window is hooked, the controls it hooked. It filters their wheel events.
class WindowWheelHook : public QObject {
public:
    explicit WindowWheelHook(QWidget *window) : QObject(window), window_(window) {}

    // The window's hook, made on first use.
    static WindowWheelHook *of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *hook = dynamic_cast<WindowWheelHook *>(child))
                return hook;
        return new WindowWheelHook(window);
    }

    void setOrder(const std::vector<QWidget *> &controls) { order_.emplace(controls.begin(), controls.end()); }

    void hook()
    {
        for (QWidget *w : controlsInOrder()) {
            if (int(places_.size()) == WheelHookCapacity)
                break;
            const WheelKind kind = wheelKindOf(w);
            if (kind == WheelKind::None)
                continue;
            places_.push_back({w, kind});
            forEachWheelTarget(w, [this](QObject *target) { target->installEventFilter(this); });
        }
    }

    void unhook()
    {
        for (const HookedControl &place : places_)
            if (place.control)
                forEachWheelTarget(place.control.data(), [this](QObject *target) { target->removeEventFilter(this); });
        places_.clear();
    }

    const std::vector<HookedControl> &places() const { return places_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0)
            return false;   // sideways wheel: not ours
        QWidget *watchedWidget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        for (const HookedControl &place : places_) {
            QWidget *control = place.control.data();
            if (!control || (control != watched && !(watchedWidget && control->isAncestorOf(watchedWidget))))
                continue;
            if (control->isEnabled())
                scrollControl(control, place.kind, delta);
            wheel->accept();
            return true;
        }
        return false;
    }

private:
    std::vector<QWidget *> controlsInOrder() const
    {
        std::vector<QWidget *> out;
        if (order_) {
            for (const QPointer<QWidget> &w : *order_)
                if (w)
                    out.push_back(w.data());
            return out;
        }
        QWidget *top = window_->window();
        for (QWidget *w : window_->findChildren<QWidget *>())
            if (w->window() == top && !isInternalPart(w, window_))
                out.push_back(w);
        return out;
    }

    QWidget *window_;
    std::optional<std::vector<QPointer<QWidget>>> order_;
    std::vector<HookedControl> places_;
};

// The hook of the one window hooked now; null when none is.
QPointer<WindowWheelHook> &hookedWindow()
{
    static QPointer<WindowWheelHook> hooked;
    return hooked;
}

} // namespace

WheelKind wheelKindOf(const QWidget *w)
{
    if (qobject_cast<const GridView *>(w))
        return WheelKind::Grid;
    if (qobject_cast<const QComboBox *>(w))
        return WheelKind::ComboBox;
    if (qobject_cast<const QLineEdit *>(w))
        return WheelKind::TextBox;
    return WheelKind::None;
}

void setWheelOrder(QWidget *window, std::vector<QWidget *> controls)
{
    if (window)
        WindowWheelHook::of(window)->setOrder(controls);
}

void refuseOwnWheel(QWidget *control)
{
    if (control)
        control->installEventFilter(new NoWheel(control));
}

void HookMouseWheel(QWidget *window)
{
    if (!window)
        return;
    UnhookMouseWheel();
    WindowWheelHook *hook = WindowWheelHook::of(window);
    hook->hook();
    hookedWindow() = hook;
}

void UnhookMouseWheel()
{
    if (WindowWheelHook *hook = hookedWindow())
        hook->unhook();
    hookedWindow() = nullptr;
}

std::vector<QWidget *> wheelHookedControls()
{
    std::vector<QWidget *> out;
    if (const WindowWheelHook *hook = hookedWindow())
        for (const HookedControl &place : hook->places())
            out.push_back(place.control.data());
    return out;
}

void ScrollByWheel(int place, int delta)
{
    const WindowWheelHook *hook = hookedWindow();
    if (!hook || place < 0 || place >= int(hook->places().size()))
        return;
    const HookedControl &hooked = hook->places()[size_t(place)];
    if (QWidget *control = hooked.control.data())
        scrollControl(control, hooked.kind, delta);
}

void HookWindowWheel(QWidget *window) { HookMouseWheel(window); }

void UnhookWindowWheel() { UnhookMouseWheel(); }

} // namespace zq
