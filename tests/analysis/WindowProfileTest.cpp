/*
 * Checks the fixed table of analysis-window profiles against an independently written list of
 * expected rows, and checks the lookups that reach those profiles. expectedRows builds one
 * Expected per window in identity order. The first test finds each profile by form name and
 * requires the identity and menu-index lookups to return that same object before comparing every
 * field. The later tests scan windowProfiles() as a whole to pin counts and cross-window rules:
 * opening sizes, uniqueness of forms, names and menu indexes, shared container files, and what
 * filter and automatic windows carry.
 */
#include "QtPrinters.h"
#include "WindowIds.h"
#include "analysis/WindowProfile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace zq;

namespace {

// Expected text is written as UTF-8 literals with umlauts. The profile's char fields are also
// passed through u before comparing, so both sides are decoded the same way.
QString u(const char *s) { return QString::fromUtf8(s); }
// Builds the runs of spaces inside captions. For example, "Zahlenquirl" is 11 characters, so with
// blanks(77) the Saturday6 generator text starts at position 88.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Most rows share these two labels. SaturdayAuto's board label and all three of Wednesday12's
// labels differ in spacing or wording, so those rows spell them out inline.
const QString boardStd = u(" Anzahl der Datensätze in Datenbank  - Anzeigetafel : ");
const QString contStd = u(" Anzahl der Datensätze in Datenbank  - Sammelcontainer : ");

// This history-count label is shared by all five Saturday-from-1955 windows. Each year-analysis
// and Wednesday window writes its own.
const QString hist55 = u(" Anzahl der Datensätze in Datenbank  - Samstagslotto ab 1955 : ");
// These are used by the filter, automatic and most 20-number rows. The 6- and 12-number rows and
// Year20 differ by a dot or a space, so they are written inline.
const QString waitSam = u("Bitte warten..Samstagslotto wird durchsucht");
const QString waitMit = u("Bitte warten..Mittwochslotto wird durchsucht");

// Rows taken from the window tables, spelled out independently of the code:
// one row per window, in the order of the identities.
struct Expected {
    // Must equal the row's position in the vector, which the first test asserts.
    WindowId id;
    // Kept as Latin-1 bytes: it is converted with fromLatin1 for the form lookup and also labels
    // failures through SCOPED_TRACE.
    const char *form;
    // This is the position in the menu, not the row order; the first row has 7 and the next 5.
    int menuIndex;
    QString menuSection, menuEntry, caption;
    Game game;
    bool year;
    WindowGroup group;
    int slotCount;
    // These are compared with EXPECT_STREQ, so each file name must match byte for byte.
    const char *history, *board, *container;
    QString waitText;
    // Year20 carries {0, 0} here.
    TwipsSize clientSize;
    // Compared member by member as height, width and top. The automatic rows use {0, 0, 0}, and
    // the last test checks width is 0 only for them.
    DefaultSize defaultSize;
    // These are compared as plain integers. In both automatic rows the button and background
    // values are equal.
    std::uint32_t buttonColour, background;
    QString countButton, historyLabel, boardLabel, containerLabel;
};

// Returns a fresh vector on each call. Rows must follow the WindowId order rather than menu order,
// or the ordering assertion fails.
std::vector<Expected> expectedRows()
{
    return {
        {WindowId::Saturday6, "frmSsa6a4912", 7, u("Samstagslotto ab 1955"), u(" Generator - 6 "),
         "Zahlenquirl" + blanks(77) + u("Kombinationszahlen-Generator , Sam 6 / 1955"), Game::Saturday, false,
         WindowGroup::Six, 6, "LottoSam1955_2.dat", "Samsam6a495555.dat", "Samsam6a4955.dat",
         u("Bitte warten.. Samstagslotto  wird durchsucht"), {13080, 9030}, {4700, 15200, 6000}, 0xE0E0E0,
         0xFFC0C0, u(" Datensätze ?"), hist55, boardStd, contStd},
        {WindowId::Saturday12, "frmAnAnF33", 5, u("Samstagslotto ab 1955"), u("Generator -  12 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Sam 12 / 1955") + blanks(19),
         Game::Saturday, false, WindowGroup::Twelve, 12, "LottoSam1955_2.dat", "LottoSam200415.dat",
         "LottoSam20007567.dat", u("Bitte warten... Samstagslotto  wird durchsucht"), {13080, 9030},
         {4700, 15200, 6000}, 0xE0E0E0, 0xFF8080, u(" Datensätze ?"), hist55, boardStd, contStd},
        {WindowId::Saturday20, "frmAnFsa", 4, u("Samstagslotto ab 1955"), u("Generator -  20 "),
         "Zahlenquirl" + blanks(86) + u("Kombinationszahlen-Generator , Sam 20 / 1955"), Game::Saturday, false,
         WindowGroup::Twenty, 20, "LottoSam1955_2.dat", "SamNNo6a5.dat", "SamNoNo6aus4.dat", waitSam,
         {13815, 9030}, {4950, 15200, 6000}, 0xE0E0E0, 0xFF8080, u("Datensätze ?"), hist55, boardStd, contStd},
        {WindowId::SaturdayFilter, "frmmMMAM", 19, u("Samstagslotto ab 1955"), u("Filtergenerator - 49"),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Filter"), Game::Saturday, false, WindowGroup::Filter,
         49, "LottoSam1955_2.dat", "SamNo6aus52525.dat", "SamNo6aus55252MM.dat", waitSam, {13815, 9030},
         {5550, 15200, 80}, 0xE0E0E0, 0xFF8080, u(" Datensätze ?"), hist55, boardStd, contStd},
        {WindowId::SaturdayAuto, "frmAnmtAu5", 18, u("Samstagslotto ab 1955"), u("Faulpelzseite"),
         "Zahlenquirl" + blanks(3), Game::Saturday, false, WindowGroup::Auto, 20, "LottoSam1955_2.dat",
         "SamNo6aus492.dat", "SamNoNo6aus4.dat", waitSam, {15240, 11010}, {0, 0, 0}, 0xE0E0E0, 0xE0E0E0,
         u("Wieviel Datensätze ?"), hist55, u(" Anzahl der Datensätze in Datenbank  - Anzeigetafel  : "),
         contStd},
        {WindowId::Year6, "frmAn6a49", 0, u(" Samstagslotto Jahresanalyse"), u(" Generator - 6 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Sam 6  / 2000"), Game::Saturday, true,
         WindowGroup::Six, 6, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus4911.dat",
         u("Bitte warten... Samstagslotto  wird durchsucht"), {13080, 9030}, {4700, 15200, 6000}, 0xFFC0C0,
         0xFF8080, u("Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Jahresananlyse: "), boardStd,
         contStd},
        {WindowId::Year12, "frmAn5F3", 1, u(" Samstagslotto Jahresanalyse"), u("Generator -  12 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Sam 12 / 2000"), Game::Saturday, true,
         WindowGroup::Twelve, 12, "LottoSam2000.dat", "LottoSam200145.dat", "LottoSam200576.dat",
         u("Bitte warten... Samstagslotto  wird durchsucht"), {13080, 9030}, {5000, 15200, 6000}, 0xFFC0C0,
         0xFF8080, u(" Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  -Jahresananlyse: "), boardStd,
         contStd},
        // Sets its outer size at load: no client size of its own.
        {WindowId::Year20, "frmAnF", 2, u(" Samstagslotto Jahresanalyse"), u("Generator -  20 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Sam 20 / 2000"), Game::Saturday, true,
         WindowGroup::Twenty, 20, "LottoSam2000.dat", "SamNo6aus492.dat", "SamNo6aus493.dat",
         u("Bitte warten.. Samstagslotto wird durchsucht"), {0, 0}, {4950, 15200, 6000}, 0xFFC0C0, 0xFF8080,
         u(" Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Samstagslotto ab 2000: "), boardStd,
         contStd},
        {WindowId::YearFilter, "frmmamam", 20, u(" Samstagslotto Jahresanalyse"), u("Filtergenerator - 49"),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Filter"), Game::Saturday, true, WindowGroup::Filter,
         49, "LottoSam2000.dat", "Sam6a6226565a.dat", "Sam6a622656.dat", waitSam, {15240, 10155},
         {5550, 15200, 80}, 0xFFC0C0, 0xFF8080, u(" Datensätze ?"),
         u(" Anzahl der Datensätze in Datenbank  - Jahresananlyse: "), boardStd, contStd},
        {WindowId::Wednesday6, "frmAnMI6a492", 8, u("Mittwochslotto  "), u(" Generator - 6 "),
         "Zahlenquirl" + blanks(76) + u("Kombinationszahlen-Generator, Mit 6"), Game::Wednesday, false,
         WindowGroup::Six, 6, "LottoMit1999.dat", "LottoMi6a492222.dat", "LottoMi6a4922.dat",
         u("Bitte warten... Mittwochslotto  wird durchsucht"), {13080, 9030}, {4700, 15200, 6000}, 0xC0C0C0,
         0xFF8080, u("Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Mittwochslotto  : "), boardStd,
         contStd},
        {WindowId::Wednesday12, "frmAAnA41", 9, u("Mittwochslotto  "), u("Generator -  12 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Mit 12"), Game::Wednesday, false,
         WindowGroup::Twelve, 12, "LottoMit1999.dat", "LotttoMit1909.dat", "LottoMitt19909.dat",
         u("Bitte warten... Mittwochslotto  wird durchsucht"), {13080, 9030}, {4700, 15200, 6000}, 0xC0C0C0,
         0xFF8080, u("Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Mittwochslotto - : "),
         u(" Anzahl der Datensätze in Datenbank  - Anzeigeteafel -: "),
         u(" Anzahl der Datensätze in Datenbank  - Sammelcontainer - : ")},
        {WindowId::Wednesday20, "frmAnFfFa", 10, u("Mittwochslotto  "), u("Generator -  20 "),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Generator , Mit 20"), Game::Wednesday, false,
         WindowGroup::Twenty, 20, "LottoMit1999.dat", "Lottomititi6a9449.dat", "Lottomitit6a4949.dat", waitMit,
         {13815, 9030}, {4950, 15200, 6000}, 0xC0C0C0, 0xFF8080, u("Datensätze ?"),
         u(" Anzahl der Datensätze in Dantenbank , Mittwochslotto : "), boardStd, contStd},
        {WindowId::WednesdayFilter, "frmaamma", 21, u("Mittwochslotto  "), u("Filtergenerator - 49"),
         "Zahlenquirl" + blanks(85) + u("Kombinationszahlen-Filter"), Game::Wednesday, false, WindowGroup::Filter,
         49, "LottoMit1999.dat", "Lotmimimt.dat", "Lotmimi.dat", waitMit, {13815, 9030}, {5550, 15200, 80},
         0xC0C0C0, 0xFF8080, u("Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Mittwochslotto : "),
         boardStd, contStd},
        {WindowId::WednesdayAuto, "frmAnmFAut4", 14, u("Mittwochslotto  "), u("Faulpelzseite"),
         "Zahlenquirl" + blanks(3), Game::Wednesday, false, WindowGroup::Auto, 20, "LottoMit1999.dat",
         "SamNo6aus492.dat", "Lottomitit6a4949.dat", waitMit, {15240, 11010}, {0, 0, 0}, 0xC0C0C0, 0xC0C0C0,
         u("Wieviel Datensätze ?"), u(" Anzahl der Datensätze in Datenbank  - Mittwochslotto : "), boardStd,
         contStd},
    };
}

TEST(WindowProfile, RowsMatchTheWindowTables)
{
    const std::vector<Expected> rows = expectedRows();
    // Stops the test if the table and windowCount disagree, before any row is checked against a
    // missing window.
    ASSERT_EQ(rows.size(), size_t(windowCount)) << "one row for every window";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected &e = rows[i];
        SCOPED_TRACE(e.form);
        // Guards the identity order. Field lookups below go by form, so a misplaced row would
        // otherwise pass unnoticed.
        ASSERT_EQ(size_t(e.id), i) << "rows in the order of the identities";
        // The form lookup comes first, and the ASSERT ends this test on nullptr before p is
        // dereferenced.
        const WindowProfile *p = profileByForm(QString::fromLatin1(e.form));
        ASSERT_NE(p, nullptr);
        // Compares pointers, so all three lookups must return the same table entry, not equal
        // copies.
        EXPECT_EQ(p, &profileOf(e.id)) << "the identity names the window of this form";
        EXPECT_EQ(p, profileByMenuIndex(e.menuIndex));
        EXPECT_EQ(u(p->menuSection), e.menuSection);
        EXPECT_EQ(u(p->menuEntry), e.menuEntry);
        // caption() already yields a QString, unlike the char fields wrapped in u.
        EXPECT_EQ(p->caption(), e.caption);
        EXPECT_EQ(p->game, e.game);
        EXPECT_EQ(p->yearAnalysis, e.year);
        EXPECT_EQ(p->group, e.group);
        EXPECT_EQ(p->slotCount, e.slotCount);
        EXPECT_STREQ(p->historyFile, e.history);
        EXPECT_STREQ(p->boardFile, e.board);
        EXPECT_STREQ(p->containerFile, e.container);
        EXPECT_EQ(u(p->waitText), e.waitText);
        // Sizes are checked field by field, so a failure names the exact dimension.
        EXPECT_EQ(p->clientSize.width, e.clientSize.width);
        EXPECT_EQ(p->clientSize.height, e.clientSize.height);
        EXPECT_EQ(p->defaultSize.height, e.defaultSize.height);
        EXPECT_EQ(p->defaultSize.width, e.defaultSize.width);
        EXPECT_EQ(p->defaultSize.top, e.defaultSize.top);
        EXPECT_EQ(p->buttonColour, e.buttonColour);
        EXPECT_EQ(p->background, e.background);
        EXPECT_EQ(u(p->countButtonCaption), e.countButton);
        EXPECT_EQ(u(p->historyCountLabel), e.historyLabel);
        EXPECT_EQ(u(p->boardCountLabel), e.boardLabel);
        EXPECT_EQ(u(p->containerCountLabel), e.containerLabel);
    }
}

TEST(WindowProfile, OpeningSizes)
{
    // Year20 alone sets its outer size at load; the others open at their client size.
    const WindowProfile *anf = &profileOf(WindowId::Year20);
    ASSERT_NE(anf, nullptr);
    // Year20's opening outer size is {3870, 15200, 3950} while its client size stays {0, 0}.
    EXPECT_EQ(anf->openingOuter.height, 3870);
    EXPECT_EQ(anf->openingOuter.width, 15200);
    EXPECT_EQ(anf->openingOuter.top, 3950);
    const WindowProfile *mam = &profileOf(WindowId::YearFilter);
    ASSERT_NE(mam, nullptr);
    EXPECT_EQ(mam->clientSize.width, 15240);
    EXPECT_EQ(mam->clientSize.height, 10155);
    // Every other window must open at its client size. Its height must be 10155 for YearFilter,
    // 11010 for the automatic windows, and 9030 for the rest.
    for (const WindowProfile &p : windowProfiles()) {
        SCOPED_TRACE(p.form);
        // Year20 is skipped because its zero client width would fail the EXPECT_GT below.
        if (&p == anf)
            continue;
        EXPECT_EQ(p.openingOuter.height, 0);
        EXPECT_GT(p.clientSize.width, 0);
        // The disjunction is wrapped in EXPECT_EQ(..., true), so a failure reports only true
        // versus false. The trace supplies the form name.
        EXPECT_EQ(p.clientSize.height == 9030 || p.clientSize.height == 10155 || p.clientSize.height == 11010,
                  true);
    }
}

TEST(WindowProfile, FourteenDistinctWindows)
{
    const auto all = windowProfiles();
    // Fourteen matches the rows of expectedRows and the value the first test requires of
    // windowCount.
    ASSERT_EQ(all.size(), 14u);
    // Sets drop duplicates, so a set size of 14 proves all forms, names and menu indexes differ.
    std::set<std::string> forms;
    std::set<int> indexes;
    std::set<std::string> names;
    for (const WindowProfile &p : all) {
        forms.insert(p.form);
        indexes.insert(p.menuIndex);
        // Each lookup must round-trip to the same element of windowProfiles().
        EXPECT_EQ(profileByForm(QString::fromLatin1(p.form)), &p);
        EXPECT_EQ(profileByMenuIndex(p.menuIndex), &p);
        EXPECT_EQ(&profileOf(p.id), &p);
        names.insert(windowName(p.id));
    }
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(forms.size(), 14u);
    // The menu entries that open an analysis window; the rest do other things.
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2, 4, 5, 7, 8, 9, 10, 14, 18, 19, 20, 21}));
    // An unknown form returns nullptr rather than a default profile.
    EXPECT_EQ(profileByForm("frmmenü"), nullptr);
    // 12 and 6 are menu indexes outside the listed set, and they must also map to no window.
    EXPECT_EQ(profileByMenuIndex(12), nullptr);
    EXPECT_EQ(profileByMenuIndex(6), nullptr);
}

TEST(WindowProfile, ContainerFilesAreSharedOnlyByTheAutomaticRunAndTwentyNumberWindows)
{
    // Containers are written: a window that shares one overwrites the other's records.
    std::map<std::string, std::vector<WindowId>> byContainer;
    // Vectors fill in windowProfiles() order, so each shared pair lists the 20-number window
    // before the automatic one.
    for (const WindowProfile &p : windowProfiles())
        byContainer[p.containerFile].push_back(p.id);
    // Fourteen windows over 12 files leaves exactly two extra entries, accounted for by the two
    // shared pairs below.
    EXPECT_EQ(byContainer.size(), 12u);
    EXPECT_EQ(byContainer["SamNoNo6aus4.dat"], (std::vector{WindowId::Saturday20, WindowId::SaturdayAuto}));
    EXPECT_EQ(byContainer["Lottomitit6a4949.dat"], (std::vector{WindowId::Wednesday20, WindowId::WednesdayAuto}));
}

TEST(WindowProfile, GroupsAndTooltips)
{
    // The counts at the end confirm that isFilter and isAuto each select the intended windows.
    int filters = 0, autos = 0;
    for (const WindowProfile &p : windowProfiles()) {
        SCOPED_TRACE(p.form);
        // Filter windows have 49 slots and 56 board and container columns, with the mark in column
        // 55. Other windows mark column 25, and their column counts are left unchecked.
        if (p.isFilter()) {
            ++filters;
            EXPECT_EQ(p.slotCount, 49);
            // The filter tooltip string differs from the other windows' and is compared exactly.
            EXPECT_EQ(u(p.maximiseTooltip), u("Fenster vergößern"));
            EXPECT_EQ(p.record.boardColumnCount, 56);
            EXPECT_EQ(p.record.containerColumnCount, 56);
            EXPECT_EQ(p.record.markColumn, 55);
            EXPECT_EQ(p.record.firstHeader(), "Zahlenanzahl");
        } else {
            EXPECT_EQ(u(p.maximiseTooltip), u("Fenster vergrößern"));
            EXPECT_EQ(p.record.markColumn, 25);
            EXPECT_EQ(p.record.firstHeader(), "Gewinntreffer");
        }
        // The bool adds 0 or 1 per window.
        autos += p.isAuto();
        // Only these three windows have a trailing space in the restore tooltip.
        const bool trailing =
            p.id == WindowId::Saturday20 || p.id == WindowId::Wednesday20 || p.id == WindowId::Wednesday12;
        EXPECT_EQ(u(p.restoreSizeTooltip), trailing ? u("Fenster verkleinern ") : u("Fenster verkleinern"));
        // Default-size heights: 6- and 12-number 4700 (Year12 5000), 20-number 4950, filter 5550.
        EXPECT_EQ(p.defaultSize.width, p.isAuto() ? 0 : 15200);
    }
    // Three filter windows: Saturday, year analysis and Wednesday. The two automatic windows are
    // Saturday and Wednesday.
    EXPECT_EQ(filters, 3);
    EXPECT_EQ(autos, 2);
}

} // namespace
