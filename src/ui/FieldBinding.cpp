#include "ui/FieldBinding.h"

#include "analysis/Field.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace zq {
namespace {

void applyLook(QWidget *w, const Field &f, QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
{
    QPalette pal = w->palette();
    const QPalette base = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    if (f.back() >= 0) {
        pal.setColor(backRole, bgrColor(f.back()));
        if (backRole == QPalette::Base)
            w->setAutoFillBackground(false);
    } else {
        pal.setColor(backRole, base.color(backRole));
    }
    pal.setColor(foreRole, f.fore() >= 0 ? bgrColor(f.fore()) : base.color(foreRole));
    w->setPalette(pal);
    if (w->font().bold() != f.bold()) {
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
    return shown.trimmed().isEmpty() ? f.tooltip() : shown;
}

} // namespace

void bindLook(QWidget *widget, Field &field)
{
    auto sync = [widget, &field] { applyLook(widget, field, QPalette::Window, QPalette::WindowText); };
    QObject::connect(&field, &Field::changed, widget, sync);
    sync();
}

void bindButton(QAbstractButton *button, Field &field)
{
    auto sync = [button, &field] {
        button->setText(field.text());
        applyLook(button, field, QPalette::Button, QPalette::ButtonText);
        button->setAccessibleName(accessibleName(field, field.text()));
    };
    QObject::connect(&field, &Field::changed, button, sync);
    sync();
}

void bindLabel(QLabel *label, Field &field)
{
    auto sync = [label, &field] {
        label->setText(field.text());
        applyLook(label, field, QPalette::Window, QPalette::WindowText);
        label->setAutoFillBackground(field.back() >= 0);
        label->setAccessibleName(accessibleName(field, field.text()));
    };
    QObject::connect(&field, &Field::changed, label, sync);
    sync();
}

void bindEdit(QLineEdit *edit, Field &field)
{
    auto sync = [edit, &field] {
        if (edit->text() != field.text())
            edit->setText(field.text());
        applyLook(edit, field, QPalette::Base, QPalette::Text);
        if (edit->accessibleName().isEmpty() && !field.tooltip().isEmpty())
            edit->setAccessibleName(field.tooltip());
    };
    QObject::connect(&field, &Field::changed, edit, sync);
    QObject::connect(edit, &QLineEdit::textEdited, &field, [&field](const QString &t) { field.setText(t); });
    sync();
}

} // namespace zq
