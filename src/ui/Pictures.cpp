/*
 * Draws the button pictures from vector shapes into a transparent square pixmap. pictureIcon makes
 * the pixmap at the device pixel ratio, and draw() picks the shapes by Picture, using helpers for
 * window frames, centred white letters and side arrows. Every size is a fraction of the side s, so
 * one picture scales to any px.
 */
#include "ui/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace zq {
namespace {

void drawWindow(QPainter &p, const QRectF &r)
{
    // The pen is a fourteenth of the width but at least 1 px, so a 28 px wide window gets a 2 px
    // frame; the dark strip over the top quarter, at least 2 px tall, is its title bar.
    p.setPen(QPen(QColor(32, 32, 32), std::max(1.0, r.width() / 14)));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max(2.0, r.height() / 4)), QColor(0, 0, 128));
}

// A white letter filling most of the square.
void drawLetter(QPainter &p, const QString &family, const QString &letter, double s, double share)
{
    QFont f(family);
    f.setBold(true);
    // The pixel size is share of the side but at least 4: s = 20 with share 0.85 gives 17.
    f.setPixelSize(std::max(4, int(std::lround(s * share))));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, letter);
}

// A black arrow across the square, pointing right, or left when mirrored.
void drawSideArrow(QPainter &p, double s, bool left)
{
    QPolygonF arrow;
    arrow << QPointF(s * 0.05, s * 0.38) << QPointF(s * 0.55, s * 0.38) << QPointF(s * 0.55, s * 0.15)
          << QPointF(s * 0.95, s * 0.5) << QPointF(s * 0.55, s * 0.85) << QPointF(s * 0.55, s * 0.62)
          << QPointF(s * 0.05, s * 0.62);
    // Mirroring x to s - x moves the tip from 0.95 s to 0.05 s, and the tail the other way.
    if (left)
        for (QPointF &pt : arrow)
            pt.setX(s - pt.x());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
}

void draw(QPainter &p, Picture picture, double s)
{
    switch (picture) {
    case Picture::ParkSign: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 64, 200));
        p.drawRoundedRect(QRectF(0, 0, s, s), s / 6, s / 6);
        drawLetter(p, QStringLiteral("Liberation Sans"), QStringLiteral("P"), s, 0.85);
        break;
    }
    case Picture::RestoreArrow: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(32, 32, 32));
        const double w = s / 4;
        p.drawRect(QRectF(s / 2 - w / 2, s * 0.05, w, s * 0.45));
        QPolygonF head;
        head << QPointF(s * 0.1, s * 0.45) << QPointF(s * 0.9, s * 0.45) << QPointF(s / 2, s * 0.95);
        p.drawPolygon(head);
        break;
    }
    case Picture::ClearCross: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(224, 0, 0));
        // Inset by half a pixel, so the antialiased rim stays inside the pixmap.
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        p.setPen(QPen(Qt::white, std::max(1.5, s / 7), Qt::SolidLine, Qt::RoundCap));
        const double a = s * 0.3, b = s * 0.7;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
        break;
    }
    case Picture::StopSign: {
        QPolygonF octagon;
        const double c = s / 2, r = s / 2 - 0.5;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts edges, not corners, at the top, bottom and sides; the
            // radius s/2 - 0.5 keeps the white outline inside the square.
            const double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << QPointF(c + r * std::cos(angle), c + r * std::sin(angle));
        }
        p.setPen(QPen(Qt::white, std::max(1.0, s / 16)));
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(octagon);
        drawLetter(p, QStringLiteral("Liberation Sans"), QStringLiteral("STOP"), s, 0.3);
        break;
    }
    case Picture::WindowNormal:
        // The back window is drawn first, so the lower left one is painted over it.
        drawWindow(p, QRectF(s * 0.3, s * 0.1, s * 0.6, s * 0.5));
        drawWindow(p, QRectF(s * 0.1, s * 0.4, s * 0.6, s * 0.5));
        break;
    case Picture::WindowLarge:
        drawWindow(p, QRectF(s * 0.08, s * 0.12, s * 0.84, s * 0.76));
        break;
    case Picture::WindowSmall:
        drawWindow(p, QRectF(s * 0.2, s * 0.25, s * 0.6, s * 0.5));
        break;
    case Picture::Info: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 64, 200));
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        drawLetter(p, QStringLiteral("Liberation Serif"), QStringLiteral("i"), s, 0.75);
        break;
    }
    case Picture::ArrowLeft:
    case Picture::ArrowRight:
        drawSideArrow(p, s, picture == Picture::ArrowLeft);
        break;
    }
}

} // namespace

QIcon pictureIcon(Picture picture, int px)
{
    // Without an application object the ratio is 1. The pixmap holds px times ratio device pixels,
    // while drawing uses px logical units, so the picture stays sharp on dense screens.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(px, px) * ratio);
    pm.setDevicePixelRatio(ratio);
    // A transparent fill lets the button face show around discs, octagons and rounded squares.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, picture, px);
    p.end();
    return QIcon(pm);
}

} // namespace zq
