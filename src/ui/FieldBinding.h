#pragma once
// Keeps a widget in step with a Field: text, colours, bold, visible, enabled,
// tooltip and accessible name. A control without a caption carries its
// tooltip as its accessible name.

#include <QString>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace zq {

class AnalysisWindow;
class Field;

// How the user's input reaches an edit's field. Both parts are optional.
struct EditRules {
    // Sees the character of every keystroke that produces one (Backspace as
    // 8, Enter as 13, Escape as 27) before the edit does; false drops the
    // keystroke. The clipboard and undo shortcuts are shown to it and then
    // always reach the edit.
    std::function<bool(char16_t key)> keyFilter;
    // Turns a change by the user (typing, pasting, dropping, undo) into the
    // text that the edit and its field take: `removed` characters at `pos`
    // were replaced by `inserted`. Sets `cursor` to the new cursor position.
    std::function<QString(const QString &before, int pos, int removed, const QString &inserted,
                          int &cursor)>
        applyEdit;
};

// Colours (BGR) a widget shows where its field has none of its own (-1);
// -1 here too takes the colours of the widget's parent.
struct LookDefaults {
    std::int32_t back = -1;
    std::int32_t fore = -1;
};

void bindButton(QAbstractButton *button, Field &field);
void bindLabel(QLabel *label, Field &field, LookDefaults defaults = {});
// The user's edits go to the field as the rules allow; texts that operations
// write into the field are shown unchanged, whatever their length.
void bindEdit(QLineEdit *edit, Field &field, EditRules rules = {});
// Slot k (1..n) of a window's number group: its key filter and typing rules.
void bindSlotEdit(QLineEdit *edit, AnalysisWindow &w, int k);
// Colours, visibility and enabled state only.
void bindLook(QWidget *widget, Field &field, LookDefaults defaults = {});

} // namespace zq
