#include "ui/WheelHook.h"

#include "store/GridModel.h"
#include "ui/GridView.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTextEdit>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_map>

namespace zq {

std::array<WheelHookEntry, WheelHookTableSize> WheelHookTable;

namespace {

// A closed combo box shows no list; its top index is kept on the control.
constexpr char comboTopProperty[] = "zqWheelTopIndex";

class WheelFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0)
            return false;   // sideways wheel: not ours
        QWidget *watchedWidget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        for (int i = 0; i < WheelHookTableSize; ++i) {
            const WheelHookEntry &entry = WheelHookTable[size_t(i)];
            QWidget *control = entry.control.data();
            if (!entry.hooked || !control)
                continue;
            if (control != watched && !(watchedWidget && control->isAncestorOf(watchedWidget)))
                continue;
            if (control->isEnabled())
                ScrollByWheel(i, delta);
            wheel->accept();
            return true;
        }
        return false;
    }
};

// Swallows the wheel events of the controls it is installed on.
class NoWheel : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Wheel; }
};

WheelFilter &wheelFilter()
{
    static WheelFilter filter;
    return filter;
}

std::unordered_map<QWidget *, std::vector<QPointer<QWidget>>> &wheelOrders()
{
    static std::unordered_map<QWidget *, std::vector<QPointer<QWidget>>> orders;
    return orders;
}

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
// the scroll bars of a scroll area, the editor of a spin or combo box, and
// anything inside a view or text box.
bool isInternalPart(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))
            return true;
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p)) {
            if (w == area->verticalScrollBar() || w == area->horizontalScrollBar())
                return true;
            if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTextEdit *>(p)
                || qobject_cast<const QPlainTextEdit *>(p) || qobject_cast<const GridView *>(p))
                return true;
        }
    }
    return false;
}

std::vector<QWidget *> controlsInOrder(QWidget *window)
{
    std::vector<QWidget *> out;
    const auto &orders = wheelOrders();
    if (const auto it = orders.find(window); it != orders.end()) {
        for (const QPointer<QWidget> &w : it->second)
            if (w)
                out.push_back(w.data());
        return out;
    }
    QWidget *top = window->window();
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == top && !isInternalPart(w, window))
            out.push_back(w);
    return out;
}

int listTopIndex(const QListView *list)
{
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int caretOf(const QWidget *w, int *length)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        *length = int(edit->text().size());
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }
    if (auto *edit = qobject_cast<const QTextEdit *>(w)) {
        *length = edit->document()->characterCount() - 1;
        return edit->textCursor().selectionStart();
    }
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(w)) {
        *length = edit->document()->characterCount() - 1;
        return edit->textCursor().selectionStart();
    }
    *length = 0;
    return 0;
}

void setCaret(QWidget *w, int pos)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setCursorPosition(pos);   // scrolls the text to the caret
    } else if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        QTextCursor c = edit->textCursor();
        c.setPosition(pos);
        edit->setTextCursor(c);
        edit->ensureCursorVisible();
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        QTextCursor c = edit->textCursor();
        c.setPosition(pos);
        edit->setTextCursor(c);
        edit->ensureCursorVisible();
    }
}

// One step of value within [lo, hi]: back lowers it only while above lo,
// forward raises it only while below hi. Returns the new value.
int boundedStep(int value, bool back, int lo, int hi, int step = 1)
{
    if (back)
        return value > lo ? value - step : value;
    return value < hi ? value + step : value;
}

} // namespace

QString WheelKindOf(const QWidget *w)
{
    if (!w)
        return QString();
    if (qobject_cast<const GridView *>(w))
        return QStringLiteral("flexgrid");
    if (qobject_cast<const QTableView *>(w))
        return QStringLiteral("datagrid");
    if (qobject_cast<const QListView *>(w))
        return QStringLiteral("listbox");
    if (qobject_cast<const QComboBox *>(w))
        return QStringLiteral("combobox");
    if (qobject_cast<const QSlider *>(w))
        return QStringLiteral("slider");
    if (qobject_cast<const QScrollBar *>(w))
        return QStringLiteral("scrollbar");
    if (qobject_cast<const QTextEdit *>(w))
        return QStringLiteral("richtext");
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return QStringLiteral("textbox");
    return QString();
}

void setWheelOrder(QWidget *window, std::vector<QWidget *> controls)
{
    if (!window)
        return;
    auto &orders = wheelOrders();
    if (orders.find(window) == orders.end())
        QObject::connect(window, &QObject::destroyed, &wheelFilter(),
                         [window] { wheelOrders().erase(window); });
    auto &order = orders[window];
    order.assign(controls.begin(), controls.end());
}

void refuseOwnWheel(QWidget *control)
{
    static NoWheel noWheel;
    if (control)
        control->installEventFilter(&noWheel);
}

void HookMouseWheel(QWidget *window)
{
    if (!window)
        return;
    UnhookMouseWheel();
    int counter = -1;
    for (QWidget *w : controlsInOrder(window)) {
        const QString kind = WheelKindOf(w);
        if (kind.isEmpty())
            continue;
        ++counter;
        if (counter >= WheelHookCapacity)
            continue;
        WheelHookEntry &entry = WheelHookTable[size_t(counter)];
        entry.control = w;
        entry.kind = kind;
        entry.hooked = true;
        forEachWheelTarget(w, [](QObject *target) { target->installEventFilter(&wheelFilter()); });
    }
}

void UnhookMouseWheel()
{
    for (WheelHookEntry &entry : WheelHookTable) {
        if (entry.hooked && entry.control)
            forEachWheelTarget(entry.control.data(),
                               [](QObject *target) { target->removeEventFilter(&wheelFilter()); });
        entry = WheelHookEntry{};
    }
}

void ScrollByWheel(int entryIndex, int delta)
{
    if (entryIndex < 0 || entryIndex >= WheelHookTableSize)
        return;
    const WheelHookEntry &entry = WheelHookTable[size_t(entryIndex)];
    QWidget *control = entry.control.data();
    if (!control)
        return;
    const bool back = delta > 0;
    const QString &kind = entry.kind;

    if (kind == QLatin1String("slider") || kind == QLatin1String("scrollbar")) {
        if (auto *slider = qobject_cast<QAbstractSlider *>(control))
            slider->setValue(boundedStep(slider->value(), back, slider->minimum(), slider->maximum()));
    } else if (kind == QLatin1String("listbox") || kind == QLatin1String("combobox")) {
        if (auto *list = qobject_cast<QListView *>(control)) {
            const int count = list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
            const int top = listTopIndex(list);
            const int next = boundedStep(top, back, 0, count - 1);
            if (next != top)
                list->scrollTo(list->model()->index(next, list->modelColumn(), list->rootIndex()),
                               QAbstractItemView::PositionAtTop);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const int top = combo->property(comboTopProperty).toInt();
            combo->setProperty(comboTopProperty, boundedStep(top, back, 0, combo->count() - 1));
        }
    } else if (kind == QLatin1String("flexgrid")) {
        auto *grid = qobject_cast<GridView *>(control);
        if (GridModel *m = grid ? grid->model() : nullptr)
            m->setTopRow(boundedStep(m->topRow(), back, 1, m->rows() - 1));
    } else if (kind == QLatin1String("datagrid")) {
        auto *table = qobject_cast<QTableView *>(control);
        if (table && table->model()) {
            const int first = table->rowAt(0);
            const QModelIndex target = table->model()->index(first + (back ? -1 : 1),
                                                             std::max(0, table->columnAt(0)));
            if (first >= 0 && target.isValid())
                table->scrollTo(target, QAbstractItemView::PositionAtTop);
        }
    } else if (kind == QLatin1String("textbox") || kind == QLatin1String("richtext")) {
        int length = 0;
        const int pos = caretOf(control, &length);
        const int next = boundedStep(pos, back, TextWheelStep, length - TextWheelStep, TextWheelStep);
        if (next != pos)
            setCaret(control, next);
    }
}

void HookWindowWheel(QWidget *window) { HookMouseWheel(window); }

void UnhookWindowWheel() { UnhookMouseWheel(); }

} // namespace zq
