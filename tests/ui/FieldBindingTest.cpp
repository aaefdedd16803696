// Widgets that follow their fields.

#include "QtPrinters.h"
#include "kernel/Field.h"
#include "ui/FieldBinding.h"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "UiSettle.h"

using namespace zq;

namespace {

using zq::test::waitUntil;

// A counter that changes with every draw shows every value, but tells
// assistive technology only the value it has when the repaint interval ends.
TEST(FieldBinding, AccessibleNamesFollowAtTheRepaintPace)
{
    Field counter;
    QLabel label;
    bindLabel(&label, counter);
    Field caption(QStringLiteral("prüfen"));
    QPushButton button;
    bindButton(&button, caption);
    EXPECT_EQ(button.accessibleName(), QStringLiteral("prüfen")) << "named at once when bound";

    // A nameless label is named at once, so that it does not announce each text.
    counter.setText(QStringLiteral("1"));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("1"));
    for (int n = 2; n <= 500; ++n) {
        counter.setText(QString::number(n));
        EXPECT_EQ(label.text(), QString::number(n));
    }
    caption.setText(QStringLiteral("warten"));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("1"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("prüfen"));

    waitUntil([&] {
        return label.accessibleName() == QStringLiteral("500") && button.accessibleName() == QStringLiteral("warten");
    });
    EXPECT_EQ(label.accessibleName(), QStringLiteral("500"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("warten"));

    // Emptied, the label loses its name at the same pace; a caption-less
    // button is named by its tooltip.
    const QString tooltip = QStringLiteral("Eingetragene Zahlen werden geprüft");
    counter.setText(QString());
    caption.setTooltip(tooltip);
    caption.setText(QString());
    waitUntil([&] { return label.accessibleName().isEmpty() && button.accessibleName() == tooltip; });
    EXPECT_TRUE(label.accessibleName().isEmpty());
    EXPECT_EQ(button.accessibleName(), tooltip);
}

// A widget that goes before its name is due takes no harm.
TEST(FieldBinding, AWidgetGoneBeforeItsNameIsDue)
{
    Field counter(QStringLiteral("1"));
    auto *label = new QLabel;
    bindLabel(label, counter);
    // A label named in the same interval shows when the names are given.
    Field other(QStringLiteral("1"));
    QLabel witness;
    bindLabel(&witness, other);
    counter.setText(QStringLiteral("2"));
    other.setText(QStringLiteral("2"));
    delete label;
    EXPECT_TRUE(waitUntil([&] { return witness.accessibleName() == QStringLiteral("2"); }));
}

// A locked slot keeps the colour an operation gave it (a go row's slot is
// red while its row runs, locked); without one it shows the greyed look.
TEST(FieldBinding, ALockedEditKeepsItsOwnTextColour)
{
    QWidget parent;
    Field slot(QStringLiteral("7"));
    auto *edit = new QLineEdit(&parent);
    bindEdit(edit, slot);
    const QColor greyed = parent.palette().color(QPalette::Disabled, QPalette::Text);
    slot.setEnabled(false);
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), greyed);
    slot.setFore(0x0000FF);
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), QColor(255, 0, 0));
    slot.setFore(-1);
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), greyed);
}

// A weight the window gives a widget (a bold slot, a bold parking label)
// stays when its field is hidden, shown, recoloured or locked; a change of
// the field's own weight still shows.
TEST(FieldBinding, AWidgetKeepsTheWeightItsWindowGaveIt)
{
    QWidget parent;
    QFont bold = parent.font();
    bold.setBold(true);

    Field parked;
    auto *label = new QLabel(&parent);
    bindLabel(label, parked);
    label->setFont(bold);
    Field slot;
    auto *edit = new QLineEdit(&parent);
    edit->setFont(bold);
    bindEdit(edit, slot);
    EXPECT_TRUE(edit->font().bold()) << "bold before it was bound";

    for (Field *f : {&parked, &slot}) {
        f->setVisible(false);
        f->setVisible(true);
        f->setFore(0x008080);
        f->setEnabled(false);
        f->setEnabled(true);
    }
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(edit->font().bold());

    parked.setBold(true);
    EXPECT_TRUE(label->font().bold());
    parked.setBold(false);
    EXPECT_FALSE(label->font().bold());
}

} // namespace
