/*
 * Builds the navy main menu in twips: a title with a "®" mark, three white section headings, white
 * lines between the groups and one TextButton per row of the entries table. Each button is stored
 * in entries_ under its entry's index, and a click sends that index to dispatchMenuEntry. That
 * method closes the menu, ends the program, or asks the ProgramShell to show the entry's window
 * and then closes the menu.
 */
#include "app/MainMenu.h"

#include "analysis/WindowProfile.h"
#include "app/ProgramShell.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace zq {
namespace {

constexpr std::int32_t navy = 0x800000;
// entryLeft and entryWidth place every button, and paintEvent also uses them as the ends of the
// decoration lines.
constexpr int entryLeft = 120;
constexpr int entryWidth = 2415;
constexpr int clientWidth = 2670;
constexpr int clientHeight = 10815;

// Rows are listed in screen order, not index order; index is the slot in entries_ and the number
// dispatched on a click.
struct Entry {
    int index;
    int top;
    const char *text;
};

// clang-format off
constexpr Entry entries[] = {
    {6, 480, "Menü schließen"},
    {13, 840, "Beenden"},
    {7, 1680, " Generator - 6 "},
    {5, 2040, "Generator -  12 "},
    {4, 2400, "Generator -  20 "},
    {19, 2760, "Filtergenerator - 49"},
    {18, 3120, "Faulpelzseite"},
    {0, 4440, " Generator - 6 "},
    {1, 4800, "Generator -  12 "},
    {2, 5160, "Generator -  20 "},
    {20, 5520, "Filtergenerator - 49"},
    {8, 6480, " Generator - 6 "},
    {9, 6840, "Generator -  12 "},
    {10, 7200, "Generator -  20 "},
    {21, 7560, "Filtergenerator - 49"},
    {14, 7920, "Faulpelzseite"},
    {12, 8880, "Datenbankpflege"},
    {11, 9240, "Vorwort"},
    // Never shown.
    {3, 9720, ""},
    {15, 10000, ""},
    {16, 10280, "Eigene Tipps"},
    {17, 10560, "Eigene Tipps"},
};
// clang-format on

constexpr bool isHiddenEntry(int index)
{
    // Hidden entries get a button that is never made visible, and dispatchMenuEntry ignores them
    // even when called directly.
    return index == 3 || index == 15 || index == 16 || index == 17;
}

struct Section {
    int top;
    const char *text;
};

constexpr Section sections[] = {
    {1320, "Samstagslotto ab 1955"},
    {3960, " Samstagslotto Jahresanalyse"},
    {6120, "Mittwochslotto  "},
};

// Decoration lines between the groups of entries.
constexpr int lineTops[] = {1230, 3630, 5970, 8520};

// Centred across the whole client width.
QLabel *whiteLabel(QWidget *parent, const QString &text, int top, int height, double pt)
{
    // The label starts at x 0 and spans the full client width, so AlignCenter centres the text
    // over the whole window.
    auto *l = new QLabel(text, parent);
    l->setGeometry(0, twipsToPx(top, parent), twipsToPx(clientWidth, parent),
                   twipsToPx(height, parent));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    QFont f = l->font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setBold(true);
    f.setPointSizeF(pt);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

MainMenu::MainMenu(ProgramShell &shell, QWidget *owner)
    : ShellWindow(shell, QStringLiteral("frmmenü"), owner), program_(shell)
{
    setWindowTitle(QStringLiteral("Menü"));
    setBackground(navy);
    setClientTwips(clientWidth, clientHeight, true);

    whiteLabel(this, QStringLiteral("Zahlenquirl "), 30, 420, 13.5);
    QLabel *reg = whiteLabel(this, QStringLiteral("®"), 60, 240, 8.25);
    // Overrides whiteLabel's full-width box, so the "®" sits in its own 240-twip square at x 2280.
    reg->setGeometry(twipsToPx(2280, this), twipsToPx(60, this), twipsToPx(240, this),
                     twipsToPx(240, this));
    for (const Section &s : sections)
        whiteLabel(this, QString::fromUtf8(s.text), s.top, 285, 8.25);

    // One text button per entry, the never shown ones hidden; a click runs
    // its entry.
    for (const Entry &e : entries) {
        auto *b = new TextButton(QString::fromUtf8(e.text), entryLeft, e.top, entryWidth, this);
        // Named after the entry index, not the row, e.g. index 12 gives "Text1_12".
        b->setObjectName(QStringLiteral("Text1_%1").arg(e.index));
        b->setVisible(!isHiddenEntry(e.index));
        entries_[e.index] = b;
        const int index = e.index;
        connect(b, &TextButton::clicked, this, [this, index] { dispatchMenuEntry(index); });
    }
    // Runs only after every row is built; it relies on the table holding each index 0 to 21
    // exactly once, or a slot would still be null here.
    for (TextButton *b : entries_)
        b->setRestLook();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Places the menu 40 pixels in from the top-left of the available area; with no primary
        // screen it keeps the default position.
        move(avail.left() + 40, avail.top() + 40);
    }
}

void MainMenu::dispatchMenuEntry(int index)
{
    ProgramShell &s = program_;
    // The range check guards callers that pass an index not taken from a button.
    if (isHiddenEntry(index) || index < 0 || index >= entryCount)
        return;
    switch (index) {
    // Index 6 ("Menü schließen") only closes the menu.
    case 6:
        close();
        return;
    // Index 13 ("Beenden") asks for a plain, not forced, program exit.
    case 13:
        s.exitProgram(false);
        return;
    // Index 12 opens the maintenance window itself, so it must not close that window the way the
    // default branch does.
    case 12:
        s.showMenuEntryWindow(index);
        close();
        return;
    default:
        // The analysis windows and the foreword.
        s.showMenuEntryWindow(index);
        // An open maintenance window ("frmdatpf") is closed once the chosen window is showing.
        if (QWidget *maintenance = s.findWindow(QStringLiteral("frmdatpf")))
            maintenance->close();
        close();
        return;
    }
}

// Draws one white 1-pixel line at each lineTops height, spanning the button column.
void MainMenu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    const int x0 = twipsToPx(entryLeft, this);
    const int x1 = twipsToPx(entryLeft + entryWidth, this);
    for (int top : lineTops) {
        const int y = twipsToPx(top, this);
        p.drawLine(x0, y, x1, y);
    }
}

} // namespace zq
