#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace zq {

// Twips (1/1440 inch) to pixels at the widget's logical dpi.
inline int twipsToPx(int twips, const QWidget *w)
{
    const int dpi = w ? w->logicalDpiX() : 96;
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

// Places a widget at left, top with a size, all in twips of its parent.
inline void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    const QWidget *ref = w->parentWidget() ? w->parentWidget() : w;
    w->setGeometry(twipsToPx(left, ref), twipsToPx(top, ref), twipsToPx(width, ref),
                   twipsToPx(height, ref));
}

// The small sans-serif face at 8 points that the windows were laid out for.
inline QFont designFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8);
    return font;
}

// The font made smaller, step points at a time down to smallest points,
// until text fits width x height pixels.
inline QFont fittedFont(QFont font, const QString &text, qreal width, qreal height, qreal smallest, qreal step)
{
    while (font.pointSizeF() > smallest) {
        const QFontMetricsF fm(font);
        if (fm.horizontalAdvance(text) <= width && fm.height() <= height)
            break;
        font.setPointSizeF(font.pointSizeF() - step);
    }
    return font;
}

// A 24-bit blue-green-red value (0x0000FF is red) as a QColor.
inline QColor bgrColor(std::int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace zq
