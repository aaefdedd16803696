#include "ui/FieldBinding.h"

#include "analysis/AnalysisWindow.h"
#include "kernel/Field.h"
#include "analysis/entry/SlotEntry.h"
#include "ui/GridView.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace zq {
namespace {

// The look a widget was given last; a field's text changes often (a draw
// counter per draw), its look seldom.
struct Look {
    std::int32_t back = -2;
    std::int32_t fore = -2;
    bool bold = false;
    bool visible = false;
    bool enabled = false;
    QString tooltip;
    bool operator==(const Look &) const = default;
};

void applyLook(QWidget *w, const Field &f, QPalette::ColorRole backRole, QPalette::ColorRole foreRole,
               Look &last, LookDefaults defaults = {})
{
    const Look look{f.back(), f.fore(), f.bold(), f.visible(), f.enabled(), f.tooltip()};
    if (look == last)
        return;
    const bool boldChanged = look.bold != last.bold;
    last = look;
    QPalette pal = w->palette();
    const QPalette base = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    const std::int32_t back = f.back() >= 0 ? f.back() : defaults.back;
    if (back >= 0) {
        pal.setColor(backRole, bgrColor(back));
        if (backRole == QPalette::Base)
            w->setAutoFillBackground(false);
    } else {
        pal.setColor(backRole, base.color(backRole));
    }
    // The disabled look keeps its own greyed lettering, unless the field was
    // given a colour of its own (a go row's slot stays red while locked).
    const std::int32_t foreBgr = f.fore() >= 0 ? f.fore() : defaults.fore;
    const QColor fore = foreBgr >= 0 ? bgrColor(foreBgr) : base.color(QPalette::Active, foreRole);
    pal.setColor(QPalette::Active, foreRole, fore);
    pal.setColor(QPalette::Inactive, foreRole, fore);
    pal.setColor(QPalette::Disabled, foreRole,
                 f.fore() >= 0 ? fore : base.color(QPalette::Disabled, foreRole));
    w->setPalette(pal);
    // The weight follows the field's changes of it; a weight the window gave
    // the widget stays while the field's does not change.
    if (boldChanged && w->font().bold() != f.bold()) {
        QFont font = w->font();
        font.setBold(f.bold());
        w->setFont(font);
    }
    w->setVisible(f.visible());
    w->setEnabled(f.enabled());
    w->setToolTip(f.tooltip());
}

QString accessibleName(const Field &f, const QString &shown)
{
    if (!shown.trimmed().isEmpty())
        return shown;
    return f.tooltip().isEmpty() ? f.accessibleName() : f.tooltip();
}

// Accessible names follow their fields at most once per repaint interval: a
// counter that changes with every draw tells assistive technology its last
// value, not each one on the way. A nameless widget is named at once, since
// a label without a name announces every text it is given.
class NameUpdates : public QObject {
public:
    static void set(QWidget *w, const QString &name)
    {
        static QPointer<NameUpdates> updates;
        if (!updates)
            updates = new NameUpdates(QCoreApplication::instance());
        updates->schedule(w, name);
    }

private:
    explicit NameUpdates(QObject *parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(GridView::RefreshMs);
        connect(&timer_, &QTimer::timeout, this, &NameUpdates::flush);
    }

    void schedule(QWidget *w, const QString &name)
    {
        if (w->accessibleName().isEmpty() && !name.isEmpty()) {
            pending_.erase(w);
            w->setAccessibleName(name);
            return;
        }
        const auto it = pending_.find(w);
        if (it == pending_.end()) {
            if (w->accessibleName() == name)
                return;
            pending_.emplace(w, std::pair{QPointer<QWidget>(w), name});
        } else {
            it->second = {QPointer<QWidget>(w), name};
        }
        if (!timer_.isActive())
            timer_.start();
    }

    void flush()
    {
        const auto pending = std::move(pending_);
        pending_.clear();
        for (const auto &entry : pending) {
            QWidget *w = entry.second.first.data();
            if (w && w->accessibleName() != entry.second.second)
                w->setAccessibleName(entry.second.second);
        }
    }

    std::unordered_map<QWidget *, std::pair<QPointer<QWidget>, QString>> pending_;
    QTimer timer_;
};

// What an edit shows between two changes, and whether the field is writing it.
struct EditState {
    QString shown;
    bool syncing = false;
};

// Every change of the edit's text by the user passes the rules: the change is
// found as the replaced range before the new cursor, and the rules give the
// text that stands instead.
class RulesValidator : public QValidator {
public:
    RulesValidator(std::shared_ptr<EditState> state, decltype(EditRules::applyEdit) apply, QObject *parent)
        : QValidator(parent), state_(std::move(state)), apply_(std::move(apply)) {}

    State validate(QString &input, int &pos) const override
    {
        const QString &before = state_->shown;
        if (state_->syncing || input == before)
            return Acceptable;
        const int n = int(input.size());
        const int b = int(before.size());
        pos = std::clamp(pos, 0, n);
        // Typing, pasting and dropping leave the cursor behind the inserted text.
        int tail = n - pos;
        if (tail > b || !QStringView(before).endsWith(QStringView(input).mid(pos))) {
            tail = 0;
            while (tail < n && tail < b && input[n - 1 - tail] == before[b - 1 - tail])
                ++tail;
        }
        int head = 0;
        const int headLimit = std::min(n - tail, b - tail);
        while (head < headLimit && input[head] == before[head])
            ++head;
        int cursor = head;
        input = apply_(before, head, b - tail - head, input.mid(head, n - tail - head), cursor);
        pos = std::clamp(cursor, 0, int(input.size()));
        return Acceptable;
    }

private:
    std::shared_ptr<EditState> state_;
    decltype(EditRules::applyEdit) apply_;
};

bool isEditShortcut(const QKeyEvent *e)
{
    for (QKeySequence::StandardKey k : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                                        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (e->matches(k))
            return true;
    return false;
}

// The character a keystroke types, or -1 for keys that type none.
int typedKey(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const QString t = e->text();
    return t.isEmpty() ? -1 : int(t.at(0).unicode());
}

class KeyGate : public QObject {
public:
    KeyGate(decltype(EditRules::keyFilter) filter, QObject *parent)
        : QObject(parent), filter_(std::move(filter)) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(e);
        const int code = typedKey(key);
        if (code < 0)
            return false;
        const bool accepted = filter_(char16_t(code));
        if (isEditShortcut(key))
            return false; // its text, if any, passes the edit's rules
        return !accepted;
    }

private:
    decltype(EditRules::keyFilter) filter_;
};

} // namespace

void bindLook(QWidget *widget, Field &field, LookDefaults defaults)
{
    auto sync = [widget, &field, defaults, last = std::make_shared<Look>()] {
        applyLook(widget, field, QPalette::Window, QPalette::WindowText, *last, defaults);
    };
    QObject::connect(&field, &Field::changed, widget, sync);
    sync();
}

void bindButton(QAbstractButton *button, Field &field)
{
    auto sync = [button, &field, last = std::make_shared<Look>()] {
        NameUpdates::set(button, accessibleName(field, field.text()));
        button->setText(field.text());
        applyLook(button, field, QPalette::Button, QPalette::ButtonText, *last);
    };
    QObject::connect(&field, &Field::changed, button, sync);
    // The first name at once, later ones at the repaint pace.
    button->setAccessibleName(accessibleName(field, field.text()));
    sync();
}

void bindLabel(QLabel *label, Field &field, LookDefaults defaults)
{
    auto sync = [label, &field, defaults, last = std::make_shared<Look>()] {
        NameUpdates::set(label, accessibleName(field, field.text()));
        label->setText(field.text());
        applyLook(label, field, QPalette::Window, QPalette::WindowText, *last, defaults);
        label->setAutoFillBackground(field.back() >= 0 || defaults.back >= 0);
    };
    QObject::connect(&field, &Field::changed, label, sync);
    label->setAccessibleName(accessibleName(field, field.text()));
    sync();
}

void bindEdit(QLineEdit *edit, Field &field, EditRules rules)
{
    auto state = std::make_shared<EditState>();
    auto sync = [edit, &field, state, last = std::make_shared<Look>()] {
        if (edit->text() != field.text()) {
            state->syncing = true;
            edit->setText(field.text());
            state->syncing = false;
        }
        applyLook(edit, field, QPalette::Base, QPalette::Text, *last);
        if (edit->accessibleName().isEmpty() && !field.tooltip().isEmpty())
            edit->setAccessibleName(field.tooltip());
    };
    QObject::connect(&field, &Field::changed, edit, sync);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [state](const QString &t) { state->shown = t; });
    QObject::connect(edit, &QLineEdit::textEdited, &field, [&field](const QString &t) { field.setText(t); });
    if (rules.applyEdit)
        edit->setValidator(new RulesValidator(state, std::move(rules.applyEdit), edit));
    if (rules.keyFilter)
        edit->installEventFilter(new KeyGate(std::move(rules.keyFilter), edit));
    sync();
    state->shown = edit->text();
}

void bindSlotEdit(QLineEdit *edit, AnalysisWindow &w, int k)
{
    EditRules rules;
    rules.keyFilter = [&w, k](char16_t key) { return FilterInputKeys(w, k, key) != 0; };
    rules.applyEdit = [](const QString &before, int pos, int removed, const QString &inserted, int &cursor) {
        TypedEdit typed = ApplyTypedEdit(before, pos, removed, inserted);
        cursor = typed.cursor;
        return typed.text;
    };
    bindEdit(edit, *w.entry.numberGroup[size_t(k - 1)], std::move(rules));
}

} // namespace zq
