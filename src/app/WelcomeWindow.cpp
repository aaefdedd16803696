/*
 * Shows the frameless oval welcome window: labels, a white circle outline, a pulsing dot and the
 * buttons "Menü" and "Beenden". A timer calls cycleWelcomeColour every pulseMs; that method steps
 * phase_, derives the dot's red value from it and repaints only the dot's area, which paintEvent
 * then draws. Any close of the window stops the timer and runs a plain exitProgram. "Menü" closes
 * the window first and only then shows the menu, so the quit check that the close schedules
 * already finds the menu open.
 */
#include "app/WelcomeWindow.h"

#include "ui/Shell.h"
#include "ui/TextButton.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <cstdlib>

namespace zq {
namespace {

constexpr std::int32_t navy = 0x800000;
constexpr std::int32_t taglineBack = 0x0040C0;

QLabel *makeLabel(QWidget *parent, const QString &text, QRect twips, std::int32_t back,
                  bool transparent)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(twipsToPx(twips.x(), parent), twipsToPx(twips.y(), parent),
                   twipsToPx(twips.width(), parent), twipsToPx(twips.height(), parent));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, bgrColor(back));
    l->setPalette(pal);
    l->setAutoFillBackground(!transparent);
    return l;
}

} // namespace

// The phase climbs 0, 10, … 510, then 520 exceeds 510 and it wraps to 0, giving 52 steps per
// cycle.
int advancePulsePhase(int phase)
{
    phase += 10;
    return phase > 510 ? 0 : phase;
}

// The red value is the distance from 256, capped at 255. Phase 0 gives 255, phase 250 gives 6,
// phase 260 gives 4 and phase 510 gives 254, so red falls and rises again once per cycle.
int pulseRed(int phase)
{
    return std::min(255, std::abs(phase - 256));
}

WelcomeWindow::WelcomeWindow(Shell &shell)
    : ShellWindow(shell, QStringLiteral("frmer"))
{
    setWindowTitle(QStringLiteral("Zahlenquirl"));
    // The ellipse cuts away any frame: the window has none of its own.
    setWindowFlag(Qt::FramelessWindowHint);
    setBackground(navy);
    setClientTwips(6840, 5850, true);
    // The dot matches the background until the first timer tick gives it a colour.
    dot_ = bgrColor(navy);

    QFont tahoma;
    tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
    tahoma.setBold(true);

    QLabel *welcome = makeLabel(this, QStringLiteral("Willkommen bei Zahlenquirl "),
                                QRect(1920, 960, 2775, 615), navy, true);
    QFont big = tahoma;
    big.setPointSize(12);
    welcome->setFont(big);
    welcome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    welcome->setWordWrap(true);

    QLabel *tagline = makeLabel(this, QStringLiteral("Geeignet für jedes Lottospielerherz"),
                                QRect(1800, 2400, 3015, 255), taglineBack, false);
    QFont small = tahoma;
    small.setPointSizeF(8.25);
    tagline->setFont(small);
    tagline->setAlignment(Qt::AlignCenter);

    // Given a zero-size box, the label is then sized to its text by adjustSize.
    QLabel *reg = makeLabel(this, QStringLiteral("®"), QRect(3960, 1200, 0, 0), navy, true);
    reg->adjustSize();

    // "Menü" and "Beenden"; a click runs its entry. Then the oval shape.
    entries_[0] = new TextButton(QStringLiteral("Menü"), 2520, 3720, 1455, this);
    entries_[1] = new TextButton(QStringLiteral("Beenden"), 2520, 4080, 1455, this);
    // Each lambda captures i by value: 0 dispatches "Menü" and 1 dispatches "Beenden".
    for (int i = 0; i < 2; ++i) {
        entries_[i]->setRestLook();
        connect(entries_[i], &TextButton::clicked, this, [this, i] { dispatchWelcomeEntry(i); });
    }
    shapeWindowEllipse();

    // The window is centred on the primary screen's available area; with no screen it stays where
    // it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    connect(&timer_, &QTimer::timeout, this, &WelcomeWindow::cycleWelcomeColour);
    timer_.start(pulseMs);
}

void WelcomeWindow::shapeWindowEllipse()
{
    // The ellipse (34, 35)-(400, 400) pixels from the outer corner of the
    // classic frame (4 pixels border, 31 down to the client area), given here
    // in client twips.
    const QRect box(twipsToPx(30 * 15, this), twipsToPx(4 * 15, this), twipsToPx(366 * 15, this),
                    twipsToPx(365 * 15, this));
    // Only the part of the window inside the ellipse is shown.
    setMask(QRegion(box, QRegion::Ellipse));
}

void WelcomeWindow::cycleWelcomeColour()
{
    phase_ = advancePulsePhase(phase_);
    dot_ = QColor(pulseRed(phase_), 0, 255);
    // The repaint area is the dot's box grown by 1 pixel on each side, so the dot's 1-pixel black
    // outline and antialiased edge are redrawn too.
    update(twipsToPx(4320, this) - 1, twipsToPx(2760, this) - 1, twipsToPx(735, this) + 2,
           twipsToPx(735, this) + 2);
}

void WelcomeWindow::dispatchWelcomeEntry(int index)
{
    if (index == 0) {
        timer_.stop();
        // The shell reference is taken before close, so nothing of this window is used after it
        // has closed.
        Shell &s = shell();
        // The close runs the plain exit; only afterwards may the menu show.
        close();
        s.showMainMenu(nullptr);
    } else if (index == 1) {
        timer_.stop();
        // "Beenden" asks for a plain exit, which closes the open windows and leaves the end to the
        // quit check.
        shell().exitProgram(false);
    }
}

void WelcomeWindow::closeEvent(QCloseEvent *e)
{
    timer_.stop();
    shell().exitProgram(false);
    ShellWindow::closeEvent(e);
}

void WelcomeWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // White circle outline, border 10 pixels, inscribed in 5415 x 5595.
    const int border = std::max(1, twipsToPx(10 * 15, this));
    const int d = twipsToPx(5415, this);
    // The 5415-twip circle is centred vertically in the 5595-twip height, so its top sits (5595 −
    // 5415) / 2 = 90 twips down.
    const QRect circle(twipsToPx(480, this), twipsToPx((5595 - 5415) / 2, this), d, d);
    p.setPen(QPen(Qt::white, border));
    p.setBrush(Qt::NoBrush);
    // The box is inset by half the pen width so the whole stroke lies inside the circle's box.
    p.drawEllipse(QRectF(circle).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));

    // The pulsing dot.
    const QRect dot(twipsToPx(4320, this), twipsToPx(2760, this), twipsToPx(735, this),
                    twipsToPx(735, this));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(dot_);
    p.drawEllipse(dot);
}

} // namespace zq
