/*
 * Tests the Qt host: a hourglass shared by counted owners across windows, random numbers, event
 * yields that report a forced exit, and the question, input and message boxes. Each box test arms
 * a zero-delay timer before calling the blocking host method, so the timer's lambda runs inside
 * the box's modal loop, reads what the box shows and closes it. shownText turns a box label into
 * lines and boldness, so tests check what the user reads rather than the markup. TwoWindows and
 * SteppedHost let one window's check run inside another window's run.
 */
#include "QtPrinters.h"
#include "DialogGuard.h"
#include "UiSettle.h"
#include "analysis/AnalysisWindow.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/QtHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace zq;
using namespace zq::test;

namespace {

// What the user reads in a box's text label: its lines, and whether the
// first line is bold and the rest not.
struct ShownText {
    QStringList lines;
    // Starts false and can only stay true if every character of a non-empty first line is bold;
    // restPlain starts true and only turns false.
    bool firstLineBold = false;
    bool restPlain = true;
};

// A null label yields no lines, firstLineBold false and restPlain true. The text is parsed as HTML
// when the label is rich text, or AutoText that Qt judges might be rich; otherwise as plain text,
// so tags stay literal.
ShownText shownText(const QLabel *label)
{
    ShownText out;
    if (!label)
        return out;
    QTextDocument doc;
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        doc.setHtml(label->text());
    else
        doc.setPlainText(label->text());
    out.lines = doc.toPlainText().split(u'\n');
    // The first line covers cursor positions 1..firstEnd. The cursor's format at a position is
    // that of the character before it.
    const int firstEnd = int(out.lines.first().size());
    QTextCursor c(&doc);
    // An empty first line cannot count as bold.
    out.firstLineBold = firstEnd > 0;
    // characterCount includes the closing paragraph separator, so the loop stops before it. For
    // "Ab\nc": firstEnd is 2, positions 1 and 2 test the first line, position 3 is the line break
    // and is skipped, and position 4 tests 'c'.
    for (int pos = 1; pos <= doc.characterCount() - 1; ++pos) {
        c.setPosition(pos); // the format of the character before pos
        const bool bold = c.charFormat().fontWeight() >= QFont::Bold;
        if (pos <= firstEnd)
            out.firstLineBold = out.firstLineBold && bold;
        else if (pos > firstEnd + 1 && bold)
            out.restPlain = false;
    }
    return out;
}

QLabel *messageLabel(QWidget *box)
{
    // Qt names the text label of a QMessageBox "qt_msgbox_label". A null box gives a null label,
    // which shownText accepts.
    return box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
}

// ---- Qt host ---------------------------------------------------------------

// The wait cursor shows while any owner holds the hourglass and goes with
// the last release; a release without a hold changes nothing.
TEST(QtHostTest, HourglassShowsWhileAnyOwnerHoldsIt)
{
    {
        QtHost host;
        ASSERT_EQ(QApplication::overrideCursor(), nullptr);
        // Two holds from one host count as two owners.
        host.holdHourglass();
        host.holdHourglass();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        host.releaseHourglass();
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << "one owner still holds it";
        EXPECT_EQ(host.hourglassHolders(), 1);
        host.releaseHourglass();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // This release comes with no hold, so the count stays at zero and does not go negative.
        host.releaseHourglass();
        EXPECT_EQ(host.hourglassHolders(), 0);
        // The host is left holding, so the check after the block shows that its destruction
        // removes the cursor.
        host.holdHourglass();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a host that goes takes its cursor along";
}

// The host on Qt whose runs let events through at every chance; the step
// given runs once, at the next time a run lets events through.
class SteppedHost : public QtHost {
public:
    std::function<void()> atYield;
    // Zero means a run yields at every chance, so atYield fires at the first one.
    int yieldIntervalMs() const override { return 0; }
    bool yieldEvents() override
    {
        // The step is cleared before it runs. A step can therefore install the next one, as the
        // close test does, and a step that yields itself does not run again.
        if (auto step = std::exchange(atYield, nullptr))
            step();
        return QtHost::yieldEvents();
    }
};

Qt::CursorShape pointer()
{
    const QCursor *c = QApplication::overrideCursor();
    // No override cursor means the normal arrow.
    return c ? c->shape() : Qt::ArrowCursor;
}

// Two windows over the same history; their "prüfen" holds the hourglass.
struct TwoWindows {
    QTemporaryDir dir;
    SteppedHost host;
    std::unique_ptr<ProgramShell> shell;
    QPointer<AnalysisWindowView> a, b;

    TwoWindows()
    {
        // Each window gets the same history: a header row and three draws. It is written before
        // the shell opens, so the windows read it.
        for (WindowId id : {WindowId::Saturday6, WindowId::Wednesday6}) {
            QFile f(QDir(dir.path()).filePath(QString::fromUtf8(profileOf(id).historyFile)));
            if (f.open(QIODevice::WriteOnly))
                f.write("4,8;  Ziehung\tZ-1\tZ-2\tZ-3\tZ-4\tZ-5\tZ-6\t\r"
                        "06.01.2024\t1\t2\t3\t4\t5\t6\t\r"
                        "30.12.2023\t1\t2\t3\t40\t41\t42\t\r"
                        "23.12.2023\t40\t41\t42\t43\t44\t45\t");
        }
        shell = std::make_unique<ProgramShell>(host, dir.path());
        a = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(profileOf(WindowId::Saturday6).menuIndex));
        b = qobject_cast<AnalysisWindowView *>(shell->showMenuEntryWindow(profileOf(WindowId::Wednesday6).menuIndex));
        settle();
        // Both windows enter the numbers 1..6, so a check can run.
        for (AnalysisWindowView *v : {a.data(), b.data()})
            if (v)
                for (int k = 0; k < 6; ++k)
                    v->model().entry.numberGroup[size_t(k)]->setText(QString::number(k + 1));
    }
    ~TwoWindows()
    {
        // The shell goes first and the pending events run, while the host and the folder still
        // exist.
        shell.reset();
        settle();
    }
};

// The pointer is one for the whole program: a check that starts and ends
// in a second window while a run goes in the first leaves the hourglass
// until the first run ends too.
TEST(QtHostTest, HourglassStaysWhileAnotherWindowsRunHoldsIt)
{
    const DialogGuard guard;
    TwoWindows t;
    ASSERT_TRUE(t.a && t.b);
    ASSERT_EQ(pointer(), Qt::ArrowCursor);
    Qt::CursorShape inA = Qt::ArrowCursor, afterB = Qt::ArrowCursor;
    QString bDraws;
    // This runs during a's check. b's whole check starts and ends here.
    t.host.atYield = [&] {
        inA = pointer();
        t.b->model().check.checkButton.click();
        bDraws = t.b->model().check.drawCounter.text();
        afterB = pointer();
    };
    t.a->model().check.checkButton.click();
    // All three draws of the history were counted in b before a's run went on.
    EXPECT_EQ(bDraws, "3") << "the second window checked inside the first one's run";
    EXPECT_EQ(inA, Qt::WaitCursor);
    EXPECT_EQ(afterB, Qt::WaitCursor) << "the first window's run still goes";
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    EXPECT_EQ(t.a->model().check.drawCounter.text(), "3");
}

// A window closed during its run gives the hourglass back when its run
// stops; the other window's run keeps it until it ends.
TEST(QtHostTest, AWindowClosedDuringItsRunGivesTheHourglassBack)
{
    const DialogGuard guard;
    TwoWindows t;
    ASSERT_TRUE(t.a && t.b);
    Qt::CursorShape afterClose = Qt::ArrowCursor;
    // The first yield, in a's run, installs a close step and starts b. b's own first yield then
    // closes b in the middle of its run.
    t.host.atYield = [&] {
        // Inside a's run b's run starts; b closes during it.
        t.host.atYield = [&] { t.b->close(); };
        t.b->model().check.checkButton.click();
        afterClose = pointer();
    };
    t.a->model().check.checkButton.click();
    // Lets the deferred deletion of the closed window happen.
    settle();
    EXPECT_TRUE(t.b.isNull()) << "the closed window went once its run stopped";
    EXPECT_EQ(afterClose, Qt::WaitCursor) << "the first window's run still goes";
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
}

TEST(QtHostTest, RandomNumbersLieInTheUnitInterval)
{
    QtHost host;
    host.randomize();
    double lo = 1, hi = 0;
    // With 20000 draws, a spread below 0.01 and above 0.99 shows the values cover the interval and
    // are not stuck in one part.
    for (int i = 0; i < 20000; ++i) {
        const double r = host.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

TEST(QtHostTest, YieldReportsTheForcedExit)
{
    QTemporaryDir dir;
    QtHost host;
    ProgramShell shell(host, dir.path());
    EXPECT_TRUE(host.yieldEvents());
    EXPECT_FALSE(host.exiting());
    // A forced exit makes every later yield report false, so runs can stop.
    shell.exitProgram(true);
    EXPECT_TRUE(host.exiting());
    EXPECT_FALSE(host.yieldEvents());
}

TEST(QtHostTest, QuestionIsTrueOnlyForOk)
{
    QtHost host;
    for (bool ok : {true, false}) {
        QString title, okText, cancelText;
        const DialogGuard guard;
        // Fires once question has opened its modal box and entered its event loop.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            okText = box->button(QMessageBox::Ok)->text();
            cancelText = box->button(QMessageBox::Cancel)->text();
            box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(host.question("Wollen Sie das Programm wirklich beenden ?",
                                "Wenn ja , dann bestätigen Sie bitte mit OK"),
                  ok);
        EXPECT_EQ(title, "Wollen Sie das Programm wirklich beenden ?");
        EXPECT_EQ(okText, "OK");
        EXPECT_EQ(cancelText, "Abbrechen");
    }
}

TEST(QtHostTest, InputBoxTellsCancelFromAnEmptyAnswer)
{
    QtHost host;
    struct Case {
        QString typed;
        bool ok;
        std::optional<QString> answer;
    };
    // An accepted empty text gives an empty answer, an accepted "17" gives "17", and a rejected
    // box gives no answer at all, even with "17" typed.
    for (const Case &c : {Case{"", true, QString()}, Case{"17", true, QString("17")}, Case{"17", false, std::nullopt}}) {
        QString title, offered, okText, cancelText;
        ShownText label;
        const DialogGuard guard;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            label = shownText(box->findChild<QLabel *>());
            offered = box->textValue();
            okText = box->okButtonText();
            cancelText = box->cancelButtonText();
            box->setTextValue(c.typed);
            if (c.ok)
                box->accept();
            else
                box->reject();
        });
        // The arguments are the prompt, the title and the offered text.
        const std::optional<QString> answer = host.inputBox("Neue Zahl", "Neue Zahl hinzufügen", "Z-1");
        EXPECT_EQ(answer.has_value(), c.answer.has_value());
        if (answer && c.answer) {
            EXPECT_EQ(*answer, *c.answer);
            // An accepted empty answer is an empty string, not a null one.
            EXPECT_FALSE(answer->isNull());
        }
        EXPECT_EQ(title, "Neue Zahl hinzufügen");
        // The label repeats the title above the prompt.
        EXPECT_EQ(label.lines, (QStringList{"Neue Zahl hinzufügen", "Neue Zahl"})) << "the title, then the prompt";
        EXPECT_TRUE(label.firstLineBold);
        EXPECT_EQ(offered, "Z-1");
        EXPECT_EQ(okText, "OK");
        EXPECT_EQ(cancelText, "Abbrechen");
    }
}

// A question box read as the user sees it where the desktop draws no title
// on it: the question (the title) stands in the box too, bold, above the
// text, and the title stays the window's title.
TEST(QtHostTest, AQuestionBoxShowsItsTitleAsItsFirstLine)
{
    QtHost host;
    QString title;
    ShownText shown;
    const DialogGuard guard;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        shown = shownText(messageLabel(box));
        // Closed without a button, so only the display is checked, not the answer.
        box->close();
    });
    host.question("Soll der Datensatz wirklich gelöscht werden ?", "Wenn ja , dann bestätigen Sie bitte mit OK");
    EXPECT_EQ(title, "Soll der Datensatz wirklich gelöscht werden ?");
    EXPECT_EQ(shown.lines,
              (QStringList{"Soll der Datensatz wirklich gelöscht werden ?", "Wenn ja , dann bestätigen Sie bitte mit OK"}));
    EXPECT_TRUE(shown.firstLineBold);
    EXPECT_TRUE(shown.restPlain);
}

// Titles and texts stay plain text: blanks, line breaks and anything that
// looks like a tag show as they are written.
TEST(QtHostTest, BoxTextsShowAsWritten)
{
    QtHost host;
    struct Case {
        bool critical;
        QString title, text;
        QStringList lines;
    };
    // An empty title shows the program name. Tags, entities, a line break and double blanks show
    // literally. An empty text leaves only the title line.
    const Case cases[] = {
        {false, "", "Sie haben keinen Datensatz ausgewählt", {"Zahlenquirl", "Sie haben keinen Datensatz ausgewählt"}},
        {true, "a <b>b</b> &amp; c", "Fehler beim Speichern!\n13  <i>x</i>",
         {"a <b>b</b> &amp; c", "Fehler beim Speichern!", "13  <i>x</i>"}},
        {false, " Es fehlt  die 2.Zahl", "", {" Es fehlt  die 2.Zahl"}},
    };
    for (const Case &c : cases) {
        ShownText shown;
        const DialogGuard guard;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            shown = shownText(messageLabel(box));
            box->close();
        });
        if (c.critical)
            host.critical(c.text, c.title);
        else
            host.message(c.text, c.title);
        EXPECT_EQ(shown.lines, c.lines) << c.text.toStdString();
        EXPECT_TRUE(shown.firstLineBold) << c.text.toStdString();
        EXPECT_TRUE(shown.restPlain) << c.text.toStdString();
    }
}

TEST(QtHostTest, MessageWithoutTitleShowsTheProgramName)
{
    QtHost host;
    QString title;
    // Starts as Warning, so a box that was never reached fails the NoIcon check.
    QMessageBox::Icon icon = QMessageBox::Warning;
    const DialogGuard guard;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    host.message("Sie haben keinen Datensatz ausgewählt");
    EXPECT_EQ(title, "Zahlenquirl");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

} // namespace
