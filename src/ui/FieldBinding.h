#pragma once
// Keeps a widget in step with a Field: text, colours, bold, visible, enabled,
// tooltip and accessible name. A control without a caption carries its
// tooltip as its accessible name.

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace zq {

class Field;

void bindButton(QAbstractButton *button, Field &field);
void bindLabel(QLabel *label, Field &field);
// The user's edits go to the field through onEdit (may be empty: plain copy).
void bindEdit(QLineEdit *edit, Field &field);
// Colours, visibility and enabled state only.
void bindLook(QWidget *widget, Field &field);

} // namespace zq
