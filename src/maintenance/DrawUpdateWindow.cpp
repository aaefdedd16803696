/*
 * Builds the latest-draw window for one game and steps the user through fetch, wrap, show and
 * transfer. The display holds the draw date, six numbers, Zusatzzahl, Superzahl, the Spiel 77 and
 * Super 6 digits, and five status labels stacked at one place. Each button handler disables its
 * own button and enables the next step, while the DrawUpdate child does the fetching and wrapping.
 * The parsed draw is kept in shown_, so the transfer checks the same draw that the fields show.
 */
#include "maintenance/DrawUpdateWindow.h"

#include "kernel/Colours.h"
#include "kernel/Host.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/OnlineWidgets.h"
#include "maintenance/core/DrawEntry.h"
#include "maintenance/core/online/DrawUpdate.h"
#include "ui/HoverHighlight.h"
#include "ui/Shell.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zq {
namespace {

// These are local BGR values. This lightYellow is 0x80FFFF, not bgr::lightYellow (0xC0FFFF);
// unqualified uses in this file mean this one.
constexpr std::int32_t lightGrey = 0xE0E0E0;
constexpr std::int32_t lightYellow = 0x80FFFF;
constexpr std::int32_t darkBlue = 0xC00000;
constexpr std::int32_t lightGreen = 0x80FF80;
constexpr std::int32_t pink = 0xFFC0FF;

// This is the twip size shared by all five buttons.
constexpr int buttonWidth = 1575;
constexpr int buttonHeight = 495;

// Pairs a status text with the BGR colour its label is drawn in.
struct StatusText {
    const char *text;
    std::int32_t colour;
};

// The status texts for the codes "00".."04".
constexpr StatusText statusTexts[5] = {
    {"Viel Glück", 0xFF0000},
    {"Frohe Feiertage wünscht Ihnen das Zahlenquirl-Team", 0x00C000},
    {"Wartungsarbeiten", 0x0000FF},
    {"Die Quoten liegen noch nicht vor", 0xFF00FF},
    {"Eine neue Programmversion gibt es auf der Webseite von Zahlenquirl", 0x0000FF},
};

// Creates a label on parent and places it in twips; without an alignment it is left aligned and
// vertically centred. The label is returned, so callers can style it further.
QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(align);
    placeTwips(l, left, top, width, height);
    return l;
}

// Draws a sunken horizontal rule 5130 twips wide from left 120, the same span as the title band
// and the status labels.
QFrame *line(QWidget *parent, int top)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    placeTwips(f, 120, top, 5130, 30);
    return f;
}

} // namespace

// The window is created under this name, and the maintenance window searches its children for it
// to reuse an open window of the same game.
QString DrawUpdateWindow::formName(Game game)
{
    return game == Game::Saturday ? QStringLiteral("frmaktu") : QStringLiteral("frmaktuMit");
}

DrawUpdateWindow::DrawUpdateWindow(Shell &shell, Game game, QWidget *owner)
    : ShellWindow(shell, formName(game), owner), game_(game),
      update_(new DrawUpdate(shell.host(), shell.folder(), game, this))
{
    const bool saturday = game == Game::Saturday;
    setWindowTitle(saturday ? QStringLiteral("   Samstagslotto      aktualisieren  ( online )")
                            : QStringLiteral("  Mittwochslotto     aktualisieren  ( online )"));
    setBackground(lightGrey);
    setFont(onlineFont(8.25));
    // The client width depends on the game: 5475 twips on Saturday, 5370 on Wednesday.
    setClientTwips(saturday ? 5475 : 5370, 6960, true);

    buildDisplay();

    auto button = [this](const QString &caption, int left, int top, HoverStyle style) {
        QPushButton *b = new WrapButton(caption, this);
        placeTwips(b, left, top, buttonWidth, buttonHeight);
        ButtonHoverHighlight::install(b, style);
        return b;
    };
    fetch_ = button(QStringLiteral("Aktualisierung vorbereiten"), 120, 4080, HoverStyle::Bold);
    wrap_ = button(QStringLiteral("weiter"), 1800, 4080, HoverStyle::Bold);
    show_ = button(QStringLiteral("Anzeigen"), 3480, 4080, HoverStyle::Bold);
    transfer_ = button(QStringLiteral(" Daten übernehmen"), 3480, 4680, HoverStyle::Bold);
    // Only the quit button's hover style depends on the game: bold on Saturday, yellow on the face
    // on Wednesday.
    quit_ = button(QStringLiteral("Beenden"), 3480, 5280,
                   saturday ? HoverStyle::Bold : HoverStyle::YellowOnFace);
    // At the start only the fetch button works. The transfer and quit buttons stay hidden until
    // ParseDrawText decides about them.
    wrap_->setEnabled(false);
    show_->setEnabled(false);
    transfer_->hide();
    quit_->hide();
    connect(fetch_, &QPushButton::clicked, this, &DrawUpdateWindow::FetchDrawText);
    connect(wrap_, &QPushButton::clicked, this, &DrawUpdateWindow::WrapDrawText);
    connect(show_, &QPushButton::clicked, this, &DrawUpdateWindow::ParseDrawText);
    connect(transfer_, &QPushButton::clicked, this, &DrawUpdateWindow::TransferDrawToMaintenance);
    // This quit button closes only this window, not the program.
    connect(quit_, &QPushButton::clicked, this, &QWidget::close);

    label(this, QStringLiteral("Alle Angaben ohne Gewähr"), 120, 4680, 3240, 495);
    label(this,
          saturday ? QStringLiteral("Lottozahlen-Bekanntgabe in der Regel Samstag")
                   : QStringLiteral("Lottozahlen-Bekanntgabe in der Regel Mittwoch"),
          120, 5880, 5130, 285);
    // One label per status code, all in the same rectangle at (120, 6240) and all hidden here.
    // showDraw shows only the one whose index equals the draw's status, so a status outside 0..4
    // shows none.
    for (size_t code = 0; code < display_.status.size(); ++code) {
        QLabel *s = label(this, QString::fromUtf8(statusTexts[code].text), 120, 6240, 5130, 495,
                          Qt::AlignCenter);
        s->setFont(onlineFont(9.75, true));
        s->setWordWrap(true);
        QPalette pal = s->palette();
        // Status colours are BGR, so 0xFF0000 (the first entry) is bgr::blue.
        pal.setColor(QPalette::WindowText, bgrColor(statusTexts[code].colour));
        s->setPalette(pal);
        s->hide();
        display_.status[code] = s;
    }
}

void DrawUpdateWindow::buildDisplay()
{
    Display &d = display_;
    // Title band with the game, the date and "Ziehungsdatum" under it.
    QLabel *band = label(this, QStringLiteral(" Lottozahlen"), 120, 120, 5130, 375);
    band->setFont(onlineFont(9.75, true));
    fillBackground(band, lightGrey);
    band->setFrameShape(QFrame::Panel);
    band->setFrameShadow(QFrame::Raised);
    QLabel *gameLabel = label(this, game_ == Game::Saturday ? QStringLiteral(" Samstagslotto")
                                                            : QStringLiteral("Mittwochslotto"),
                              3240, 165, 1935, 285, Qt::AlignRight | Qt::AlignVCenter);
    gameLabel->setFont(onlineFont(9.75, true));

    // The three date fields are 375 twips wide at lefts 120, 615 and 1110. Each "." label fills
    // the 120 twips between two fields; for example, 120 + 375 = 495 is where the first dot
    // starts.
    auto dateField = [this](int left) {
        QLineEdit *f = displayField(this, lightYellow, darkBlue);
        f->setFont(onlineFont(9.75, true));
        placeTwips(f, left, 600, 375, 285);
        return f;
    };
    d.day = dateField(120);
    label(this, QStringLiteral("."), 495, 600, 120, 285, Qt::AlignCenter);
    d.month = dateField(615);
    label(this, QStringLiteral("."), 990, 600, 120, 285, Qt::AlignCenter);
    d.year = dateField(1110);
    label(this, QStringLiteral("Ziehungsdatum"), 120, 915, 1500, 255);

    // The six numbers, the Zusatzzahl and the Superzahl, each in a ball.
    label(this, QStringLiteral("6 aus 49"), 120, 1260, 3495, 255, Qt::AlignCenter);
    // The six balls stand 600 twips apart, at lefts 120, 720, … 3120. The Zusatzzahl and Superzahl
    // balls follow at 3840 and 4560, under their coloured captions.
    for (int k = 0; k < 6; ++k)
        d.numbers[size_t(k)] = (new Ball(this, 120 + 600 * k, 1530))->field();
    QLabel *zzz = label(this, QStringLiteral("Zzz"), 3840, 1260, 495, 255, Qt::AlignCenter);
    fillBackground(zzz, lightGreen);
    QLabel *sz = label(this, QStringLiteral("Sz"), 4560, 1260, 495, 255, Qt::AlignCenter);
    fillBackground(sz, pink);
    d.extraNumber = (new Ball(this, 3840, 1530))->field();
    d.superNumber = (new Ball(this, 4560, 1530))->field();

    line(this, 2160);
    // The generic lambda takes either array, so the same code builds the 7 Spiel 77 fields and the
    // 6 Super 6 fields. The fields step 450 twips from left 120, so the seventh stands at 2820,
    // and each row sits 255 below its caption.
    auto digitRow = [this](auto &fields, const QString &caption, int top) {
        label(this, caption, 120, top, 3000, 255);
        for (size_t k = 0; k < fields.size(); ++k) {
            QLineEdit *f = displayField(this, bgr::white, bgr::black);
            f->setFont(onlineFont(9.75, true));
            f->setFrame(true);
            placeTwips(f, 120 + 450 * int(k), top + 255, 375, 330);
            fields[k] = f;
        }
    };
    digitRow(d.spiel77, QStringLiteral("Spiel 77"), 2250);
    line(this, 2940);
    digitRow(d.super6, QStringLiteral("Super 6"), 3030);

    // Names for screen readers.
    auto name = [](QLineEdit *f, const QString &n) { f->setAccessibleName(n); };
    // Names count from 1, so index 2 is read as "3. Zahl".
    for (size_t k = 0; k < d.numbers.size(); ++k)
        name(d.numbers[k], QStringLiteral("%1. Zahl").arg(k + 1));
    name(d.extraNumber, QStringLiteral("Zusatzzahl"));
    name(d.superNumber, QStringLiteral("Superzahl"));
    for (size_t k = 0; k < d.spiel77.size(); ++k)
        name(d.spiel77[k], QStringLiteral("Spiel 77, %1. Ziffer").arg(k + 1));
    for (size_t k = 0; k < d.super6.size(); ++k)
        name(d.super6[k], QStringLiteral("Super 6, %1. Ziffer").arg(k + 1));
    name(d.day, QStringLiteral("Ziehungsdatum, Tag"));
    name(d.month, QStringLiteral("Ziehungsdatum, Monat"));
    name(d.year, QStringLiteral("Ziehungsdatum, Jahr"));
}

void DrawUpdateWindow::FetchDrawText()
{
    update_->FetchDrawText();
    wrap_->setEnabled(true);
    // Disabling the fetch button leaves this window with a single fetch.
    fetch_->setEnabled(false);
}

void DrawUpdateWindow::WrapDrawText()
{
    wrap_->setEnabled(false);
    show_->setEnabled(true);
    update_->WrapDrawText();
}

// Disabling the show button first means each window parses once. The free function is called as
// zq::ParseDrawText because the unqualified name would find this member.
void DrawUpdateWindow::ParseDrawText()
{
    show_->setEnabled(false);
    const LatestDraw draw = zq::ParseDrawText(update_->wrappedTokenText());
    // A text without the whole draw is no update: nothing of it is shown.
    shown_ = draw.wholeDraw ? draw : LatestDraw{};
    showDraw(shown_);
    // A failed parse brings up a message. The transfer button is visible only when the draw offers
    // a transfer, and the quit button appears in either case.
    if (!draw.offersTransfer())
        shell().host().message(QStringLiteral("Noch kein Update verfügbar oder Sie sind nicht Online"));
    transfer_->setVisible(draw.offersTransfer());
    quit_->show();
}

void DrawUpdateWindow::showDraw(const LatestDraw &draw)
{
    Display &d = display_;
    for (size_t k = 0; k < d.numbers.size(); ++k)
        d.numbers[k]->setText(draw.numbers[k]);
    d.extraNumber->setText(draw.extraNumber);
    d.superNumber->setText(draw.superNumber);
    for (size_t k = 0; k < d.spiel77.size(); ++k)
        d.spiel77[k]->setText(draw.spiel77[k]);
    for (size_t k = 0; k < d.super6.size(); ++k)
        d.super6[k]->setText(draw.super6[k]);
    d.day->setText(draw.day);
    d.month->setText(draw.month);
    d.year->setText(draw.year);
    // Exactly the status label whose index equals draw.status is made visible; all others are
    // hidden.
    for (size_t code = 0; code < d.status.size(); ++code)
        d.status[code]->setVisible(draw.status == int(code));
}

void DrawUpdateWindow::TransferDrawToMaintenance()
{
    // The check uses shown_, the draw that was parsed and shown, rather than anything read from
    // the fields.
    if (!shown_.validDraw) {
        shell().host().message(QStringLiteral(
            "Der abgerufene Text enthält keine gültige Ziehung: Die sechs Zahlen und die Zusatzzahl müssen von 01 "
            "bis 49 gehen, die sechs Zahlen verschieden sein, die Superzahl und jede Ziffer von Spiel 77 und "
            "Super 6 von 00 bis 09 gehen, Tag, Monat und Jahr ein gültiges Datum ergeben. Es wurde nichts "
            "übernommen."));
        return;
    }
    // Only the six numbers and the date are handed over, read from the display fields that
    // showDraw filled from shown_. The Zusatzzahl, Superzahl and digit rows are not passed on.
    HandedOverDraw draw;
    for (size_t k = 0; k < draw.numbers.size(); ++k)
        draw.numbers[k] = display_.numbers[k]->text();
    draw.date = {display_.day->text(), display_.month->text(), display_.year->text()};
    // The maintenance window is shown first, its state then takes the draw for this game's row,
    // and this window closes after that.
    MaintenanceWindow *maintenance = MaintenanceWindow::showWindow(shell());
    zq::TransferDrawToMaintenance(maintenance->state(), game_, draw);
    close();
}

} // namespace zq
