// Number entry through the widgets: typing, pasting, the "+", "-", park,
// restore, clear and "1-49" buttons, in one window of each group.

#include "QtPrinters.h"
#include "WindowIds.h"
#include "UiSettle.h"
#include "ShellFolderFixture.h"

#include "analysis/AnalysisWindow.h"
#include "analysis/duplicates/DuplicateMarking.h"
#include "analysis/entry/SlotEntry.h"
#include "ui/AnalysisWindowView.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace zq;

namespace {

using zq::test::settle;

// Each test opens one analysis window over the shell that SetUp opens, maps slot numbers (1-based)
// to their edits, and then drives those edits and the buttons around them.
class EntryWidgets : public test::ShellFolderTest {
protected:
    void SetUp() override { openShell(); }

    // Opens a window and finds its slot edits by the texts the model writes.
    void open(WindowId id)
    {
        // The view is built straight from the window's profile and the shell, not through a menu
        // entry.
        view = new AnalysisWindowView(profileOf(id), *shell);
        view->show();
        settle();
        AnalysisWindow &w = model();
        // Each slot is given a marker through its model field, and the bound edit shows it: slot
        // index 0 gets "#1", so the edit showing "#1" becomes slotEdits[1]. Edits of the view
        // whose text does not start with '#' are left out.
        for (size_t k = 0; k < w.entry.numberGroup.size(); ++k)
            w.entry.numberGroup[k]->setText(QStringLiteral("#%1").arg(k + 1));
        slotEdits.clear();
        for (QLineEdit *e : view->findChildren<QLineEdit *>())
            if (e->text().startsWith(QLatin1Char('#')))
                slotEdits[e->text().mid(1).toInt()] = e;
        // The markers are cleared again so that every test starts from empty slots.
        for (auto &s : w.entry.numberGroup)
            s->setText(QString());
        // Map keys are unique, so equal sizes mean every model slot was found on an edit.
        ASSERT_EQ(slotEdits.size(), w.entry.numberGroup.size());
    }

    AnalysisWindow &model() { return view->model(); }
    // std::map::at throws for a slot number that has no edit; k is 1-based, unlike the model's
    // numberGroup index.
    QLineEdit *edit(int k) { return slotEdits.at(k); }
    QString text(int k) { return edit(k)->text(); }

    // The button of slot k's column above or below its edit that fits `is`.
    QPushButton *columnButton(int k, bool above, const std::function<bool(QPushButton *)> &is)
    {
        // A button qualifies only if it has the edit's x, passes `is`, and lies on the asked side
        // (a smaller y means above). Of those, the one vertically nearest the edit wins; nullptr
        // if none qualifies.
        QPushButton *best = nullptr;
        const QLineEdit *e = edit(k);
        for (QPushButton *b : view->findChildren<QPushButton *>()) {
            if (b->x() != e->x() || !is(b) || (b->y() < e->y()) != above)
                continue;
            if (!best || std::abs(b->y() - e->y()) < std::abs(best->y() - e->y()))
                best = b;
        }
        return best;
    }
    QPushButton *plus(int k) { return columnButton(k, false, [](QPushButton *b) { return b->text() == "+"; }); }
    QPushButton *minus(int k) { return columnButton(k, false, [](QPushButton *b) { return b->text() == "-"; }); }
    // Park is the nearest captioned button above the edit other than "1-49". The restore button is
    // found by its accessible name instead.
    QPushButton *park(int k)
    {
        return columnButton(k, true, [](QPushButton *b) { return !b->text().isEmpty() && b->text() != "1-49"; });
    }
    QPushButton *restore(int k)
    {
        return columnButton(k, true, [](QPushButton *b) {
            return b->accessibleName().trimmed() == QStringLiteral("Zahl zurück setzen oder löschen");
        });
    }
    // The park label is the label in the edit's column that lies between the restore button and
    // the edit; this needs restore(k) to be found.
    QLabel *parkLabel(int k)
    {
        for (QLabel *l : view->findChildren<QLabel *>())
            if (l->x() == edit(k)->x() && l->y() < edit(k)->y() && l->y() > restore(k)->y())
                return l;
        return nullptr;
    }
    // This matches either the accessible name or the tooltip, and the first match in findChildren
    // order wins.
    QPushButton *named(const QString &name)
    {
        for (QPushButton *b : view->findChildren<QPushButton *>())
            if (b->accessibleName() == name || b->toolTip() == name)
                return b;
        return nullptr;
    }
    void click(QPushButton *b)
    {
        // A fatal assertion here returns only from click, so the calling test goes on after a
        // missing button.
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The edit's Base colour is where the duplicate marking shows.
    QColor base(int k) { return edit(k)->palette().color(QPalette::Base); }

    AnalysisWindowView *view = nullptr;
    std::map<int, QLineEdit *> slotEdits;
};

TEST_F(EntryWidgets, SixNumberWindow)
{
    open(WindowId::Saturday6);
    QTest::keyClicks(edit(1), QStringLiteral("7"));
    QTest::keyClicks(edit(2), QStringLiteral("7"));
    EXPECT_EQ(model().entry.numberGroup[1]->text(), QStringLiteral("7"));
    EXPECT_EQ(base(1), bgrColor(slotWhite)) << "a typed key shows only at the next marking";
    // The refused "x" leaves slot 3 empty, yet it sets off the marking, and the two 7s in slots 1
    // and 2 turn red.
    QTest::keyClicks(edit(3), QStringLiteral("x"));
    EXPECT_TRUE(text(3).isEmpty());
    EXPECT_EQ(base(1), bgrColor(slotRed));
    EXPECT_EQ(base(2), bgrColor(slotRed));

    // "1a.-2 3" keeps its digits in order, and only the first two fit, giving "12".
    QTest::keyClicks(edit(4), QStringLiteral("1a.-2 3"));
    EXPECT_EQ(text(4), QStringLiteral("12")) << "digits only, two at most";
    QTest::keyClick(edit(4), Qt::Key_Backspace);
    EXPECT_EQ(model().entry.numberGroup[3]->text(), QStringLiteral("1"));

    // Plus turns 1 into 2. The first minus gives 1, and the second is refused with the message
    // while the slot keeps "1".
    click(plus(4));
    EXPECT_EQ(text(4), QStringLiteral("2"));
    click(minus(4));
    click(minus(4));
    EXPECT_EQ(text(4), QStringLiteral("1"));
    EXPECT_EQ(host.messageTexts(), QStringList{QStringLiteral("            Zahl ist kleiner als 1")});

    // Parking moves slot 2's 7 into its label, and slot 1 loses its red because its duplicate is
    // gone.
    click(park(2));
    EXPECT_EQ(parkLabel(2)->text(), QStringLiteral("7"));
    EXPECT_TRUE(text(2).isEmpty());
    EXPECT_EQ(base(1), bgrColor(slotWhite));
    // Restoring brings the 7 back, so slots 1 and 2 are duplicates again.
    click(restore(2));
    EXPECT_EQ(text(2), QStringLiteral("7"));
    EXPECT_FALSE(parkLabel(2)->isVisible()) << "the 6-number windows hide a restored label";
    EXPECT_EQ(base(2), bgrColor(slotRed));
    click(park(5)); // empty: refused
    EXPECT_EQ(host.messages.back().text, QStringLiteral("Es befindet sich keine Zahl in Prüfkästchen 5"));

    // Pasted and inserted text pass the typing rules.
    QGuiApplication::clipboard()->setText(QStringLiteral("a4 5x"));
    // paste() acts on the focused edit and goes through the same filter as typing: "a4 5x" becomes
    // "45".
    edit(5)->setFocus();
    edit(5)->paste();
    EXPECT_EQ(model().entry.numberGroup[4]->text(), QStringLiteral("45"));
    edit(6)->insert(QStringLiteral("-9.9"));
    EXPECT_EQ(model().entry.numberGroup[5]->text(), QStringLiteral("99"));
    // With the whole text selected, Ctrl+V replaces "99" with the filtered clipboard text "45".
    edit(6)->selectAll();
    QTest::keyClick(edit(6), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(6), QStringLiteral("45"));

    // The program writes longer texts; the edit shows them whole.
    model().entry.numberGroup[5]->setText(QStringLiteral("99"));
    // 99 plus one gives three digits, which is more than typing allows but is shown whole.
    click(plus(6));
    EXPECT_EQ(text(6), QStringLiteral("100"));
    edit(6)->end(false);
    QTest::keyClicks(edit(6), QStringLiteral("1"));
    EXPECT_EQ(text(6), QStringLiteral("100")) << "no typing into a full slot";

    click(named(QStringLiteral("1-49")));
    EXPECT_EQ(text(6), QStringLiteral("10"));
    EXPECT_EQ(text(1), QStringLiteral("7"));

    // The answers are consumed in order. The first question is answered no and nothing is cleared;
    // the second is answered yes, which empties all six slots and whitens them.
    host.answers = {false, true};
    click(named(QStringLiteral("Alle Einträge löschen")));
    EXPECT_EQ(text(1), QStringLiteral("7"));
    click(named(QStringLiteral("Alle Einträge löschen")));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(text(k).isEmpty());
        EXPECT_EQ(base(k), bgrColor(slotWhite));
    }
    EXPECT_EQ(host.questions.size(), 2u);
}

TEST_F(EntryWidgets, TwelveNumberWindow)
{
    open(WindowId::Saturday12);
    // The comma is taken, and the 9 is refused because the slot already holds two characters; plus
    // then turns "4," into "5".
    QTest::keyClicks(edit(12), QStringLiteral("4,9"));
    EXPECT_EQ(text(12), QStringLiteral("4,"));
    click(plus(12));
    EXPECT_EQ(text(12), QStringLiteral("5"));
    // parkLabels is 0-based, so index 2 is slot 3's label. Slot 3 itself is empty, yet parking
    // shows no message.
    model().entry.parkLabels[2]->setText(QStringLiteral("33"));
    click(park(3)); // no guard here: the label is emptied and shown
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(parkLabel(3)->text().isEmpty());
    EXPECT_TRUE(parkLabel(3)->isVisible());
}

TEST_F(EntryWidgets, TwentyNumberWindow)
{
    open(WindowId::Saturday20);
    // A 49 plus one is refused with the message and stays 49; parking and restoring bring 49 back
    // and leave the label empty.
    QTest::keyClicks(edit(20), QStringLiteral("49"));
    click(plus(20));
    EXPECT_EQ(host.messageTexts(), QStringList{QStringLiteral("            Zahl ist höher als 49 ")});
    EXPECT_EQ(text(20), QStringLiteral("49"));
    click(park(20));
    click(restore(20));
    EXPECT_EQ(text(20), QStringLiteral("49"));
    EXPECT_TRUE(parkLabel(20)->text().isEmpty()) << "the 20-number windows empty a restored label";
    click(named(QStringLiteral("1-49")));
    EXPECT_EQ(text(19), QStringLiteral("49"));
    EXPECT_EQ(text(20), QStringLiteral("1"));
}

TEST_F(EntryWidgets, FilterWindow)
{
    open(WindowId::SaturdayFilter);
    // The colour before any typing is kept for comparison, because the filter window's test fields
    // take no duplicate marking.
    const QColor before = base(1);
    QTest::keyClicks(edit(1), QStringLiteral("7"));
    QTest::keyClicks(edit(2), QStringLiteral("7x"));
    EXPECT_EQ(text(2), QStringLiteral("7"));
    EXPECT_EQ(base(1), before) << "test fields are never coloured";

    // Slots 1 to 49 are filled without any question being asked. Parking slot 30 then moves its 30
    // into the label, while the test count stays at 49.
    click(named(QStringLiteral("1-49 eintragen")));
    EXPECT_EQ(text(1), QStringLiteral("1"));
    EXPECT_EQ(text(49), QStringLiteral("49"));
    EXPECT_TRUE(host.questions.empty());
    click(park(30));
    EXPECT_EQ(parkLabel(30)->text(), QStringLiteral("30"));
    EXPECT_TRUE(text(30).isEmpty());
    EXPECT_EQ(model().filter.testCount.text(), QStringLiteral("49")) << "parking does not recount";

    click(named(QStringLiteral("1-49 in Parkposition")));
    EXPECT_TRUE(text(1).isEmpty());
    EXPECT_EQ(parkLabel(1)->text(), QStringLiteral("1"));
    click(restore(7));
    EXPECT_EQ(text(7), QStringLiteral("7"));
}

TEST_F(EntryWidgets, AutomaticRunWindowSlotsTakeNoInput)
{
    open(WindowId::SaturdayAuto);
    // Every slot edit is disabled, so typed keys never reach the model. Text the program writes,
    // trailing spaces included, is shown as it is.
    for (const auto &[k, e] : slotEdits)
        EXPECT_FALSE(e->isEnabled()) << k;
    QTest::keyClicks(edit(1), QStringLiteral("7"));
    EXPECT_TRUE(model().entry.numberGroup[0]->text().isEmpty());
    model().entry.numberGroup[0]->setText(QStringLiteral("17  "));
    EXPECT_EQ(text(1), QStringLiteral("17  ")) << "shown whole";
}

} // namespace
