/*
 * Builds the three help windows and the foreword window as static pages of German text. helpInfo
 * turns a HelpKind into a form name, caption and background. formName uses it for the ShellWindow
 * base, and the constructor reads it again for the title and colour. Each help window gets a top
 * bar of yellow buttons leading to the two other kinds, plus a close button, and below it a
 * scrollable page filled through the label, heading, text and callout helpers. The foreword has a
 * menu button, two text columns and two painted drawing machines.
 */
#include "app/HelpWindows.h"

#include "ui/HoverHighlight.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zq {
namespace {

// Colours are BGR values as bgrColor reads them, with blue in the high byte and red in the low
// byte.
constexpr std::int32_t yellow = 0x00FFFF;
constexpr std::int32_t darkBlue = 0x800000;
constexpr std::int32_t blue = 0xFF0000;

// ---- texts ---------------------------------------------------------------

const char *const generatorCallouts[] = {
    "Entfernt alle schwarzen Markierungen",
    "Fenster wird vergrößert",
    "Fenster wird verkleinern ",
    "Eingetragene Zahlen werden geprüft",
    "Prüfkästchen werden geleert.",
    "Zahl um 1 erhöhen",
    "Zahl um 1 vermindern",
    "Prüfkästchen",
    "Parkposition",
    "Schließt das Fenster",
    "Beendet das Programm",
    "Die Schaltfläche \"Menü\" führt Sie zur Menüauswahl.",
    "Doppelte Einträge werden rot markiert.             Doppelte und fehlende Einträge sind ungültig.",
    "Die Nutzung der Schaltflächen \" go \" wird empfohlen.",
    "Einzelne Prüfdurchläufe können mit der Taste \" Strg \" abgebrochen werden.",
};

// Shared by the generator help's paragraphs and the filter help's callouts, so both show the same
// wording.
const char *const parkText =
    "Die Parkschaltfläche setzt die Zahl eines Prüfkästchens in seine Parkposition; das "
    "Prüfkästchen wird geleert.";
const char *const restoreText =
    "Die Rücksetzschaltfläche setzt die Zahl aus der Parkposition zurück in ihr Prüfkästchen.";

// The generator help's paragraphs; each becomes one label, in this order, above the callouts.
const char *const generatorBlocks[] = {
    "Prüfen einer Ziehung des Samstagslottos: Wählen Sie die Ziehung in der Ziehungsdatenbank "
    "durch Anklicken aus, sie wird schwarz markiert. Drücken Sie dann auf \"prüfen\". Die "
    "Ziehung wird in den Generator geladen und geprüft, das Ergebnis wird in der "
    "\"Anzeigetafel\" aufgelistet.",
    "Die Schaltfläche \"Alle (go) prüfen\" startet nacheinander alle Schaltflächen \" go \" und "
    "prüft so jede mögliche Kombination.",
    "Die Schaltfläche \"Wieviel Datensätze ?\" zeigt an, wie viele Datensätze sich in jeder "
    "Datenbank befinden.",
    "Die Schaltfläche \"1-49\" setzt die Zahlen 1 bis 49 aufsteigend, von rechts nach links und "
    "immer wieder von vorn beginnend, in die Prüfkästchen.",
    "Die Schaltfläche \"Zufällige Kombination\" erzeugt eine zufällige Kombination und prüft sie.",
    "Ein Datensatz wird ausgewählt, indem Sie ihn anklicken.",
    parkText,
    restoreText,
    "Eine Schaltfläche \" go \" startet einen automatischen Durchlauf: Die Zahl ihres "
    "Prüfkästchens wird der Reihe nach, aufsteigend, durch jede Zahl ersetzt, die nicht in der "
    "Ausgangskombination steht. Jede neue Zahlengruppe wird geprüft und in der \"Anzeigetafel\" "
    "aufgelistet. Die aktive Schaltfläche \" go \" wird rot angezeigt.",
};

// The filter help's callouts, placed by addCallouts in this order.
const char *const filterCallouts[] = {
    "Mit dieser Schaltfläche werden alle Zahlen von 1-49 in die Parposition gesetzt.",
    "Mit dieser Schaltfläche werden alle Zahlen von 1-49 in die Prüfkästchen gesetzt.",
    "Die Schaltfläche \"Menü\" führt Sie zur Menüauswahl.",
    "Fenster verkleinern",
    "Fenster vergrößert",
    "Schließt das Fenster",
    "Eingetragene Zahlen werden geprüft",
    "Prüfkästchen werden geleert.",
    "Parkposition",
    "Prüfkästchen",
    "Beendet das Programm",
    parkText,
    restoreText,
    "Einzelne Prüfdurchläufe können mit der Taste \" Strg \" abgebrochen werden.",
    "Die abwechselde  Nutzung der automatischen Schaltflächen \" Durchlauf - und Durchlauf + \" "
    "wird empfohlen.",
};

// The filter help's two paragraphs, shown before its callouts.
const char *const filterBlocks[] = {
    "\"Durchlauf -\": Jede Zahl eines Prüfkästchens wird nacheinander in die Parkposition "
    "gesetzt, die übrige Zahlengruppe wird geprüft und in der \"Anzeigetafel\" aufgelistet, dann "
    "wird die Zahl zurückgesetzt.",
    "\"Durchlauf +\": Jede fehlende Zahl wird nacheinander in die leeren Prüfkästchen gesetzt, "
    "die Zahlengruppe wird geprüft und in der \"Anzeigetafel\" aufgelistet, dann wird die Zahl "
    "wieder entfernt.",
};

// The database help's callouts; counterCallouts follow under their own heading.
const char *const databaseCallouts[] = {
    "Mit \" In den Sammelcontainer \" wird der ausgewählte Datensatz in den Sammelcontainer "
    "übernommen.",
    "Löscht alle Datensätze die sich in der Datenbank \" Anzeigetafel \" befinden.",
    "Zeigt an , wie viel Datensätze sich in jeder Datenbank befinden.",
    "Ergebnisse von Datensätzen die Sie sich merken wollen ,werden blau markiert.",
    "Entfernt die blaue Markierung",
    "Löscht einen ausgewählten Datensatz",
};

const char *const counterCallouts[] = {
    "Eine Null wird bei den Zählern für 3 er und 4 er nicht angezeigt",
    "Das Ausgangsergebnis ermöglicht einen ersten optischen vergleich wärend der Durchläufe.",
    "Erziehlte Treffer des geprüften Datensatzes werden farblich in der Ziehungsdatenbank "
    "markiert.",
};

// ---- building blocks -----------------------------------------------------

QLabel *addLabel(QBoxLayout *layout, const QString &text, double pt = 0, bool bold = false,
                 std::int32_t colour = -1)
{
    // Plain text format, so every character shows literally and never as rich text. The label is
    // wrapped and can be selected with the mouse, but not edited.
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = l->font();
    // A size of 0 or less keeps the label's default font size; bold is always set, to false when
    // not asked for.
    if (pt > 0)
        f.setPointSizeF(pt);
    f.setBold(bold);
    l->setFont(f);
    // A negative colour, the default -1, keeps the palette's text colour; any other value is BGR
    // and is turned into a QColor by bgrColor.
    if (colour >= 0) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, bgrColor(colour));
        l->setPalette(pal);
    }
    // Adding the label to the layout gives it a parent once the layout sits on a widget. It is
    // also returned so callers can align it.
    layout->addWidget(l);
    return l;
}

void addHeading(QBoxLayout *layout, const QString &text)
{
    // Headings are 11 point bold with 8 pixels of space above them.
    layout->addSpacing(8);
    addLabel(layout, text, 11, true);
}

void addText(QBoxLayout *layout, const char *text)
{
    // The texts are UTF-8 literals with umlauts, so they are read with fromUtf8.
    addLabel(layout, QString::fromUtf8(text));
}

// Callouts: small framed notes, three to a row.
template <std::size_t N>
void addCallouts(QBoxLayout *layout, const char *const (&texts)[N])
{
    // Item i goes to row i / 3, column i % 3: the 15 generator callouts fill five rows, and the
    // sixth (i = 5) sits at row 1, column 2.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < N; ++i) {
        auto *l = new QLabel(QString::fromUtf8(texts[i]));
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::Box);
        l->setMargin(4);
        // White fill and black text are fixed in the palette, so the callouts look the same on any
        // window background.
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        grid->addWidget(l, int(i / 3), int(i % 3));
    }
    // Equal stretch keeps the three columns the same width whatever the text lengths.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    layout->addLayout(grid);
}

// Scrollable page with a transparent content widget.
QVBoxLayout *addPage(QBoxLayout *outer, QWidget **contentOut = nullptr)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable content follows the viewport width, so the wrapped labels reflow. Neither the
    // viewport nor the content is filled, so the window background shows through.
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(16, 8, 16, 16);
    v->setSpacing(6);
    scroll->setWidget(content);
    // Stretch 1 gives the page all the height below the button bar.
    outer->addWidget(scroll, 1);
    // contentOut is written only when given; the layout is returned either way.
    if (contentOut)
        *contentOut = content;
    return v;
}

QPushButton *yellowButton(const QString &text)
{
    auto *b = new QPushButton(text);
    setButtonFace(b, yellow);
    return b;
}

// A simple drawing of a drawing machine.
class DrawingMachine : public QWidget {
public:
    // The fixed 180 × 150 size matches the hard-coded coordinates: the drum spans x 30..140 and y
    // 10..120, and the stand or tube reaches y 145.
    explicit DrawingMachine(bool old) : old_(old) { setFixedSize(180, 150); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        const QRectF drum(30, 10, 110, 110);
        // old_ picks the drawing. The old machine is a beige drum with two legs from its bottom
        // centre (85, 120) and a crank at its right edge; otherwise the drawing is a light blue
        // sphere with a tube below.
        if (old_) {
            // Drum on a stand with a crank.
            p.setBrush(QColor(230, 210, 160));
            p.drawEllipse(drum);
            p.drawLine(QPointF(85, 120), QPointF(60, 145));
            p.drawLine(QPointF(85, 120), QPointF(110, 145));
            p.drawLine(QPointF(140, 65), QPointF(165, 65));
            p.drawLine(QPointF(165, 65), QPointF(165, 85));
        } else {
            // Clear sphere with a tube.
            p.setBrush(QColor(220, 235, 255));
            p.drawEllipse(drum);
            p.drawRect(QRectF(78, 120, 14, 25));
        }
        // Eight balls of radius 7 are drawn over the drum, alternating yellow at even indexes
        // (starting with the first) and white.
        static const QPointF balls[] = {{60, 80}, {80, 95}, {100, 85}, {70, 60},
                                        {95, 55}, {115, 70}, {85, 35}, {55, 45}};
        p.setPen(QPen(Qt::black, 1));
        int i = 0;
        for (const QPointF &c : balls) {
            p.setBrush(i++ % 2 ? QColor(255, 255, 255) : QColor(255, 220, 0));
            p.drawEllipse(c, 7, 7);
        }
    }

private:
    bool old_;
};

// form is the name given to ShellWindow, caption is the window title, and background is the BGR
// colour passed to setBackground.
struct HelpInfo {
    const char *form;
    const char *caption;
    std::int32_t background;
};

HelpInfo helpInfo(HelpKind kind)
{
    // Databases breaks out to the return after the switch, which also serves any value the switch
    // does not list.
    switch (kind) {
    case HelpKind::Generators:
        return {"frmmrf6a949Sa", "Hilfe", 0xC0E0FF};
    case HelpKind::Filters:
        return {"frmfrfrm", "Filterhilfe", 0x80C0FF};
    case HelpKind::Databases:
        break;
    }
    return {"frmfmfrn", "Hilfe", 0xC0E0FF};
}

// Labels of the yellow buttons that lead to the other help kinds.
const QString toGenerators = QStringLiteral("Hilfe zu Generatoren -  6, - 12, - 20");
const QString toFilters = QStringLiteral("Hilfe zu den Filtergeneratoren 49");
const QString toDatabases = QStringLiteral("Hilfe zu den Datenbanken");

} // namespace

// ---- help windows --------------------------------------------------------

QString HelpWindow::formName(HelpKind kind)
{
    // Takes kind as a parameter, so it can run in the base-class initializer before kind_ is set.
    return QString::fromUtf8(helpInfo(kind).form);
}

HelpWindow::HelpWindow(HelpKind kind, Shell &shell)
    : ShellWindow(shell, formName(kind)), kind_(kind)
{
    const HelpInfo info = helpInfo(kind);
    setWindowTitle(QString::fromUtf8(info.caption));
    setBackground(info.background);
    // 12000 × 8400 twips is about 8.3 × 5.8 inches, at 1440 twips per inch.
    setClientTwips(12000, 8400, false);

    auto *outer = new QVBoxLayout(this);
    // No left or bottom margin, so the scroll page reaches those edges; 8 pixels on top and right
    // leave room around the button bar.
    outer->setContentsMargins(0, 8, 8, 0);

    // The yellow buttons at the top right.
    auto *bar = new QHBoxLayout;
    // The stretch pushes all buttons to the right end of the bar.
    bar->addStretch(1);
    // Each switch button carries its target kind by value; using this as the connection context
    // ends the connection when the window goes.
    auto addSwitch = [&](const QString &text, HelpKind to) {
        QPushButton *b = yellowButton(text);
        connect(b, &QPushButton::clicked, this, [this, to] { switchHelpWindow(to); });
        bar->addWidget(b);
    };
    // Every kind gets buttons to the two other kinds, in generator, filter, database order, with
    // "Schließen" added last.
    switch (kind) {
    case HelpKind::Generators:
        addSwitch(toFilters, HelpKind::Filters);
        addSwitch(toDatabases, HelpKind::Databases);
        break;
    case HelpKind::Filters:
        addSwitch(toGenerators, HelpKind::Generators);
        addSwitch(toDatabases, HelpKind::Databases);
        break;
    case HelpKind::Databases:
        addSwitch(toGenerators, HelpKind::Generators);
        addSwitch(toFilters, HelpKind::Filters);
        break;
    }
    QPushButton *close = yellowButton(QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, &HelpWindow::closeHelpWindow);
    bar->addWidget(close);
    outer->addLayout(bar);

    // All content below goes into the scrollable page's layout.
    QVBoxLayout *v = addPage(outer);
    switch (kind) {
    case HelpKind::Generators: {
        // A centred 16 point title, then a bold 11 point line, the paragraphs and the callouts.
        QLabel *title = addLabel(v, QStringLiteral("Generatoren"), 16, true);
        title->setAlignment(Qt::AlignCenter);
        addLabel(v, QStringLiteral("Das Funktionsprinzip ist bei allen 6 Zahlen - ,12 Zahlen - und "
                                   "20 Zahlengeneratoren gleich."),
                 11, true);
        for (const char *t : generatorBlocks)
            addText(v, t);
        v->addSpacing(8);
        addCallouts(v, generatorCallouts);
        break;
    }
    case HelpKind::Filters: {
        addLabel(v, QStringLiteral("Gilt für alle  Filtergeneratoren 49"), 12, true);
        for (const char *t : filterBlocks)
            addText(v, t);
        v->addSpacing(8);
        addCallouts(v, filterCallouts);
        // Two sample test fields.
        auto *samples = new QHBoxLayout;
        for (const char *n : {"45", "46"}) {
            auto *field = new QLabel(QString::fromUtf8(n));
            field->setFrameShape(QFrame::Box);
            field->setAlignment(Qt::AlignCenter);
            field->setFixedSize(32, 22);
            field->setAutoFillBackground(true);
            QPalette pal = field->palette();
            pal.setColor(QPalette::Window, Qt::white);
            field->setPalette(pal);
            samples->addWidget(field);
        }
        samples->addStretch(1);
        v->addLayout(samples);
        break;
    }
    case HelpKind::Databases:
        // The database help is headings and paragraphs in a fixed order, then the database
        // callouts and, under their own heading, the counter callouts.
        addHeading(v, QStringLiteral("Gilt für alle Datenbanken :"));
        addText(v, "Halten Sie die Datenbanken möglichst klein. Ein Datensatz wird erst "
                   "bearbeitet, nachdem Sie ihn durch Anklicken ausgewählt haben.");
        addHeading(v, QStringLiteral("Datenbank \"Anzeigetafel\" :"));
        addText(v, "Die \"Anzeigetafel\" listet die geprüften Datensätze als Tabelle auf. Von "
                   "hier aus können sie erneut geprüft oder im \"Sammelcontainer\" aufbewahrt "
                   "werden.");
        addHeading(v, QStringLiteral("Datenbank \" Sammelcontainer \" :"));
        addText(v, "Im \"Sammelcontainer\" bewahren Sie die Datensätze auf, die für Sie "
                   "interessant sind.");
        addHeading(v, QStringLiteral("Ordnungsstruktur :"));
        addHeading(v, QStringLiteral("Filtergenerator 49"));
        addText(v, "Die Datensätze der Filtergeneratoren haben sechs Hauptspalten: "
                   "1. \"Zahlenanzahl\", 2. \"Gewinntreffer\", 3. bis 6. \"6 er\", \"5 er\", "
                   "\"4 er\", \"3 er\". Jede Zeile ist die Antwort einer anderen "
                   "Zahlenkonstellation; das Ziel ist eine kleine Zahlenanzahl mit hohen "
                   "Treffern. Die Spalten Z1 bis Z49 zeigen die Zahlenkonstellation.");
        addHeading(v, QStringLiteral("Generator - 20"));
        addText(v, "Ein ausgewählter Datensatz kann erneut geprüft werden: Seine Zahlen werden "
                   "gelb markiert, \"Datensatz prüfen\" sortiert sie in die Prüfkästchen, prüft "
                   "sie und listet das Ergebnis in der \"Anzeigetafel\" auf.");
        v->addSpacing(8);
        addCallouts(v, databaseCallouts);
        addHeading(v, QStringLiteral("Zähler"));
        addCallouts(v, counterCallouts);
        break;
    }
    // The trailing stretch keeps the content at the top when it is shorter than the viewport.
    v->addStretch(1);
}

void HelpWindow::closeHelpWindow()
{
    close();
}

void HelpWindow::switchHelpWindow(HelpKind to)
{
    // The target help is opened through the shell first, and only then does this window close.
    shell().openHelp(to);
    close();
}

// ---- foreword ------------------------------------------------------------

ForewordWindow::ForewordWindow(Shell &shell)
    : ShellWindow(shell, QStringLiteral("Form1"))
{
    // The foreword has a white background and a larger client area of 13500 × 9600 twips than the
    // help windows.
    setWindowTitle(QStringLiteral("Vorwort"));
    setBackground(0xFFFFFF);
    setClientTwips(13500, 9600, false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 8, 0);
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    menu_ = yellowButton(QStringLiteral("Menü"));
    // "Menü" gets the yellow-on-face hover highlight; the help windows' buttons get none.
    ButtonHoverHighlight::install(menu_, HoverStyle::YellowOnFace);
    connect(menu_, &QPushButton::clicked, this, &ForewordWindow::showMenu);
    bar->addWidget(menu_);
    outer->addLayout(bar);

    QVBoxLayout *page = addPage(outer);
    // Two equal text columns with 24 pixels between them. Each column ends in a stretch, so a
    // shorter column stays top-aligned.
    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    page->addLayout(columns);

    addLabel(left, QStringLiteral("Willkommen liebe Lottospieler / innen ,"), 11, true);
    addText(left, "vielen Dank für Ihr Interesse an Zahlenquirl.");
    addText(left, "Zahlenquirl ist ein arbeits- und zeitaufwendiges Analyseprogramm für das "
                  "Mittwochs- und Samstagslotto \"6 aus 49\". Es bildet Zahlengruppen und prüft, "
                  "wie oft sie an Gewinnen beteiligt waren. Eine Zahlengruppe besteht aus 3 bis "
                  "49 Zahlen. So werden die Ziehungsverhältnisse unter den 49 Zahlen deutlicher.");
    addText(left, "Zwei Zahlengruppen mit je 20 Zahlen, die Sie selbst prüfen können:");
    // The two sample groups are shown bold in dark blue.
    addLabel(left,
             QStringLiteral("1. Zahlengruppe :        6,8,9,12,13,15,18,20,22,23,24,28,36,39,40,43,45,46,47,49,"),
             0, true, darkBlue);
    addLabel(left,
             QStringLiteral("2. Zahlengruppe :        1,2,3,5,6,14,18,22,24,25,27,31,32,34,36,38,40,42,48,49,"),
             0, true, darkBlue);
    addLabel(left, QStringLiteral("Stand: 07.02.2009  , geprüft wurden 2781 Ziehungen (09.10.1955 - "
                                  "30.01.2009 )."));
    addText(left, "Die 2. Zahlengruppe brachte 100 mal mehr 5er als die 1. Zahlengruppe.");
    // The advice line is shown bold in blue.
    addLabel(left, QStringLiteral("Geben Sie Ihre sechs Kreuze nur Zahlengruppen mit vielen "
                                  "Gewinntreffern."),
             0, true, blue);
    addText(left, "Davon profitieren auch Systemspieler mit 7 bis 26 Zahlen.");
    addText(left, "Das Programm unterstützt ein systematisches Vorgehen, lebt aber von Ihrer "
                  "Kreativität.");
    addText(left, "Da sich die Ziehungsgeräte im Laufe der Jahre geändert haben, vergleicht die "
                  "Jahresanalyse des Samstagslottos nur die neuesten 52 Ziehungen.");
    left->addStretch(1);

    addLabel(right, QStringLiteral("Mittwochslotto"), 11, true);
    addText(right, "Das Mittwochslotto wurde ab 1982 als \"7 aus 38\" gespielt, ab 1986 als "
                   "\"6 aus 49\" mit den Ziehungen A und B. Seit Dezember 2000 hat es seine "
                   "heutige Form; deshalb werden nur die Ziehungen ab Dezember 2000 verwendet.");
    addHeading(right, QStringLiteral("Anleitung zum Programm"));
    addText(right, "Hilfe erhalten Sie über die Tooltips der Schaltflächen und über die "
                   "Hilfeseite hinter dem Info-Zeichen.");
    addHeading(right, QStringLiteral("Anmerkung"));
    addText(right, "Während der Durchläufe ist der Prozessor zu 50 % bis 100 % ausgelastet.");
    addText(right, "Einzelne Durchläufe können mit der Taste \"Strg\" abgebrochen werden.");
    addText(right, "Pflegen Sie die Datenbanken regelmäßig.");
    addText(right, "Mit dem Programm lassen sich täglich tausende Zahlengruppen bilden.");
    addText(right, "Alle Angaben sind ohne Gewähr.");
    right->addStretch(1);

    page->addSpacing(12);
    auto *drawings = new QHBoxLayout;
    // The old machine and its caption go on the left and today's on the right, each caption
    // centred under its drawing.
    for (bool old : {true, false}) {
        auto *col = new QVBoxLayout;
        col->addWidget(new DrawingMachine(old), 0, Qt::AlignHCenter);
        QLabel *caption = addLabel(col, old ? QStringLiteral("Ziehungsgerät von 1955")
                                            : QStringLiteral("Ziehungsgerät von heute ( ähnlich )"));
        caption->setAlignment(Qt::AlignHCenter);
        drawings->addLayout(col, 1);
    }
    page->addLayout(drawings);
    addText(page, "Beim Ziehungsgerät von 1955 wurden die 49 Kugeln in einer Trommel gemischt, "
                  "die mit einer Kurbel gedreht wurde; die gezogenen Kugeln fielen nacheinander "
                  "durch eine Öffnung heraus.");
    page->addSpacing(12);
    addLabel(page, QStringLiteral("Viel Erfolg und viel Glück"), 11, true);
    addLabel(page, QStringLiteral("wünscht"));
    auto *signature = new QFrame;
    signature->setFrameShape(QFrame::HLine);
    signature->setFixedWidth(220);
    page->addWidget(signature);
    page->addStretch(1);
}

void ForewordWindow::showMenu()
{
    // The shell reference is taken before close(). The menu is shown with this window passed in,
    // the window is closed, and showMainMenu is then called again with nullptr.
    Shell &s = shell();
    s.showMainMenu(this);
    close();
    s.showMainMenu(nullptr);
}

} // namespace zq
