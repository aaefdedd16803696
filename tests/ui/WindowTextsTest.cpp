// Every caption and tooltip of the analysis windows, read from the built
// windows: one table per window, texts exact to the blank.

#include "WindowIds.h"
#include "UiSettle.h"
#include "ScriptedHost.h"

#include "analysis/WindowProfile.h"
#include "app/ProgramShell.h"
#include "ui/AnalysisWindowView.h"
#include "ui/WheelHook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zq;

namespace {

using zq::test::settle;

// A caption with its tooltip, shown by `count` controls of the window.
struct Text {
    QString caption;
    QString tooltip;
    // How many buttons and labels must show this pair, caption and tooltip together. The slots'
    // restore, plus and minus buttons use the slot count.
    int count = 1;
};
using Texts = std::vector<Text>;

// What differs between the windows of a group.
struct WindowTexts {
    WindowId id;
    const char *check;          // the check button's caption
    const char *checkTip;
    const char *count;          // the record-count button's caption
    const char *smaller;        // "Fenster verkleinern" tooltip
    const char *larger;         // "Fenster vergrößern" tooltip
    const char *restoreTip;     // the slots' restore buttons
    const char *slideTip;       // "1-49" of the 6-, 12- and 20-number windows
    // Caption of the unmark button. Some windows put a blank in front of it.
    const char *unmark;
    // Caption of the delete button, whose inner blanks differ by window.
    const char *deleteCaption;
    // Tooltip of the "In den Sammelcontainer" button, which is empty in the 6-number windows.
    const char *toContainerTip;
};

// Lets googletest print a case by its window name in failure messages.
void PrintTo(const WindowTexts &c, std::ostream *os) { *os << windowName(c.id); }

// Shared texts. Their leading, trailing and inner blanks are part of what the windows must show.
const char *const toContainer = "Ausgewählter Datensatz wird in der Datenbank \"Sammelcontainer \" gespeichert.";
const char *const checkTip = "Eingetragene Zahlen werden geprüft";
const char *const restore = "Zahl zurück setzen oder löschen";
const char *const restoreBlank = " Zahl zurück setzen oder löschen";
const char *const slide = "1-49 wiederholend , von rechts nach links.";

// clang-format off
const WindowTexts windows[] = {
    {WindowId::Saturday6,   "prüfen",  "",       " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, " Markierung entfernen", "Datensatz löschen",  ""},
    {WindowId::Year6,       " prüfen", "",       "Datensätze ?",  "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, "Markierung entfernen",  "Datensatz löschen",  ""},
    {WindowId::Wednesday6,  " prüfen", "",       "Datensätze ?",  "Fenster verkleinern",  "Fenster vergrößern", restore,      slide, "Markierung entfernen",  "Datensatz löschen",  ""},
    {WindowId::Saturday12,  "prüfen",  checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Year12,      " prüfen", checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Wednesday12, "prüfen",  checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz löschen",  toContainer},
    {WindowId::Saturday20,  "prüfen",  checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restore,      slide, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::Year20,      "prüfen",  checkTip, " Datensätze ?", "Fenster verkleinern",  "Fenster vergrößern", restoreBlank, slide, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::Wednesday20, " prüfen", checkTip, "Datensätze ?",  "Fenster verkleinern ", "Fenster vergrößern", restoreBlank,
     "1-49 wiederholend , von rechts nach links",                                                                                 " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::SaturdayFilter,  "prüfen", checkTip, " Datensätze ?", "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::YearFilter,      "prüfen", checkTip, " Datensätze ?", "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::WednesdayFilter, "prüfen", checkTip, "Datensätze ?",  "Fenster verkleinern", "Fenster vergößern", restore, nullptr, " Markierung entfernen", "Datensatz  löschen", toContainer},
    {WindowId::SaturdayAuto,  nullptr, nullptr, "Wieviel Datensätze ?", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, toContainer},
    {WindowId::WednesdayAuto, nullptr, nullptr, "Wieviel Datensätze ?", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, toContainer},
};
// clang-format on

QString s(const char *text) { return QString::fromUtf8(text); }

// The whole table of one window.
Texts expectedTexts(const WindowTexts &c)
{
    // Builds the expected pairs in one of three shapes. Auto windows return early after their run
    // buttons, and filter windows return after the filter controls. The number windows go on to
    // plus, minus and the random-combination button. Fields set to nullptr in the table are read
    // only by shapes those windows never reach.
    const WindowProfile &p = profileOf(c.id);
    const int n = p.slotCount;
    Texts t;
    // Every window shows the record-count and collector buttons.
    t.push_back({s(c.count), "Anzahl der Datensätze in den Datenbanken"});
    t.push_back({"In den Sammelcontainer", s(c.toContainerTip)});
    if (p.isAuto()) {
        t.push_back({"", "Programm beenden"});
        // Caption and run count of each automatic run button. The tooltip is built from the count,
        // so {"50 x", "50"} expects "50 x 20 Zahlenkombinationen".
        const char *runs[][2] = {{"50 x", "50"},     {"100  x", "100"},  {"150 x", "150"},     {"200 x", "200"},
                                 {"250 x", "250"},   {"500 x", "500"},   {"750 x", "750"},     {"1000 x", "1000"},
                                 {"1.500 x", "1500"}, {"2.000 x", "2000"}};
        for (const auto &run : runs)
            t.push_back({s(run[0]), s(run[1]) + " x 20 Zahlenkombinationen"});
        // The two auto windows differ in blanks and in one extra button.
        t.push_back({c.id == WindowId::SaturdayAuto ? " Sammelcontainer öffnen" : " Sammelcontainer  öffnen", ""});
        t.push_back({"Sammelcontainer  schließen", ""});
        if (c.id == WindowId::SaturdayAuto)
            t.push_back({"Command2", ""});
        t.push_back({"Anzeigetafel", ""});
        t.push_back({"Sammelcontainer", ""});
        return t;
    }
    // The frame.
    t.push_back({"Schließen", "Fenster schließen"});
    // Frame buttons without a caption are matched by an empty caption plus their tooltip.
    t.push_back({"", s(c.smaller)});
    t.push_back({"", s(c.larger)});
    t.push_back({"", "Programm beenden"});
    t.push_back({"Menü", "Menüauswahl"});
    // The slots' buttons, the clear button and the check.
    for (int k = 1; k <= n; ++k)
        t.push_back({p.isFilter() ? QString::number(k) : QStringLiteral("%1.").arg(k), "Zahl in Parkposition setzen"});
    // One tooltip shared by all n restore buttons, so it is counted n times.
    t.push_back({"", s(c.restoreTip), n});
    t.push_back({"", "Alle Einträge löschen"});
    t.push_back({s(c.check), s(c.checkTip)});
    // The counters.
    for (const char *counter : {"6 er", "5 er", "4 er", "3 er"})
        t.push_back({counter, ""});
    t.push_back({"Ergebnis von", ""});
    t.push_back({"Ziehungen", ""});
    // The records.
    t.push_back({"Anzeigetafel leeren", "Anzeigetafel wird geleert"});
    t.push_back({"merken", "Ergebnisse der ausgewählten Datensätze werden blau markiert."});
    t.push_back({s(c.unmark), "Blaue Markierung wird entfernt."});
    t.push_back({s(c.deleteCaption), "Ausgewählter Datensatz wird gelöscht."});
    // Filter windows end here. The year filters lack the Neu and coverage-check buttons.
    if (p.isFilter()) {
        t.push_back({"1-49", "1-49 in Parkposition"});
        t.push_back({"1-49", "1-49 eintragen"});
        t.push_back({"", "Zahl abwechselnd hinzufügen"});
        t.push_back({"", "Zahl abwechselnd ausscheiden lassen"});
        // The Saturday filter shows both run captions in one control, the others in two.
        if (c.id == WindowId::SaturdayFilter) {
            t.push_back({"Durchlauf -     Durchlauf +", ""});
        } else {
            t.push_back({"Durchlauf -", ""});
            t.push_back({"Durchlauf +", ""});
        }
        for (const char *caption : {"Zahlenanzahl    :", "geprüft werden", "ausgeschieden"})
            t.push_back({caption, ""});
        if (!p.yearAnalysis) {
            t.push_back({"Neu", "Alle  Markierungen werden entfernt"});
            t.push_back({"Neu", "Alle gelben Markierungen werden erntfernt."});
            t.push_back({"nicht abdeckend prüfen", "Es werden nur die Treffer markiert"});
            t.push_back({"Abdeckend prüfen", "Alle Ziehungen ,an denen die zu prüfenden Zahlenkonstellationen "
                                             "Gewinntreffer ergeben haben, werden schwarz markiert und bleiben bei "
                                             "jedem Durchlauf stehen. "});
        }
        return t;
    }
    // Each slot has its own plus and minus button, so each pair is expected n times.
    t.push_back({"+", "plus 1", n});
    t.push_back({"-", "minus 1", n});
    t.push_back({"1-49", s(c.slideTip)});
    t.push_back({"Zufällige Kombination", "Es werden zufällige Kombinationen erstellt und geprüft"});
    t.push_back({"Anzeigetafel", ""});
    t.push_back({"Sammelcontainer", ""});
    // Only six-number windows have the remove-all-markings button.
    if (p.group == WindowGroup::Six)
        t.push_back({"Markierungen entfernen", "Alle Markierungen entfernen"});
    return t;
}

// Buttons and labels showing this caption with this tooltip.
int shownBy(QWidget *view, const Text &text)
{
    // Counts buttons and labels among all descendants whose caption and tooltip both match. Each
    // bool adds as 0 or 1.
    int count = 0;
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>())
        count += b->text() == text.caption && b->toolTip() == text.tooltip;
    for (QLabel *l : view->findChildren<QLabel *>())
        count += l->text() == text.caption && l->toolTip() == text.tooltip;
    return count;
}

class WindowTextsTest : public ::testing::TestWithParam<WindowTexts> {
protected:
    // A fresh program shell per window, on a scripted host and a temporary folder that is removed
    // after the test.
    void SetUp() override { shell = std::make_unique<ProgramShell>(host, dir.path()); }
    void TearDown() override
    {
        // Unhooks the wheel before the shell and its windows go, then settles once more.
        UnhookMouseWheel();
        shell.reset();
        settle();
    }

    test::ScriptedHost host;
    QTemporaryDir dir;
    std::unique_ptr<ProgramShell> shell;
};

TEST_P(WindowTextsTest, CaptionsAndTooltipsAreExact)
{
    const WindowTexts &c = GetParam();
    const WindowProfile &p = profileOf(c.id);
    // Opens the window through the shell by the profile's menu index. It is settled before any
    // text is read.
    QWidget *view = shell->showMenuEntryWindow(p.menuIndex);
    ASSERT_NE(view, nullptr);
    settle();

    // Each expected pair must be shown exactly count times, so a duplicate fails as surely as a
    // missing text.
    for (const Text &t : expectedTexts(c))
        EXPECT_EQ(shownBy(view, t), t.count) << "caption \"" << t.caption.toStdString() << "\" tooltip \""
                                              << t.tooltip.toStdString() << "\"";

    // The help picture is named for assistive technology, without a tooltip.
    int helpPictures = 0;
    // No button may use "Hilfe" as its tooltip. The button named "Hilfe" for assistive technology
    // must have neither caption nor tooltip, and only non-auto windows have one.
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>()) {
        EXPECT_NE(b->toolTip(), "Hilfe");
        if (b->accessibleName() == "Hilfe") {
            ++helpPictures;
            EXPECT_TRUE(b->text().isEmpty());
            EXPECT_TRUE(b->toolTip().isEmpty());
        }
    }
    EXPECT_EQ(helpPictures, p.isAuto() ? 0 : 1);

    // Texts the window does not show.
    QStringList absent;
    // Texts that must appear nowhere, neither as the caption of a button or label nor as any
    // widget's tooltip.
    if (p.group == WindowGroup::Six)
        absent << checkTip;
    if (p.yearAnalysis && p.isFilter())
        absent << "Abdeckend prüfen" << "nicht abdeckend prüfen" << "Neu";
    if (p.isAuto())
        absent << "Menü" << "Schließen" << "Fenster schließen" << "Alle Einträge löschen";
    for (const QString &text : absent)
        for (QWidget *w : view->findChildren<QWidget *>()) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            const auto *l = qobject_cast<QLabel *>(w);
            // Widgets that are neither buttons nor labels are checked by tooltip only.
            const QString shown = b ? b->text() : l ? l->text() : QString();
            EXPECT_TRUE(shown != text && w->toolTip() != text) << text.toStdString();
        }
}

// One test per table row, named by windowName.
INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsTest, ::testing::ValuesIn(windows),
                         [](const auto &info) { return std::string(windowName(info.param.id)); });

} // namespace
