#include "ui/PictureButton.h"

#include "ui/Twips.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <vector>

namespace zq {
namespace {

constexpr double smallestPoints = 5.5;
constexpr int gap = 2;   // between picture and caption

// Styles keep the faces they draw under the palette's cache key, and every
// palette a widget is given gets a new one: a button whose colours change
// back and forth would leave new faces in the pixmap cache with each change.
// Buttons paint with one palette per set of colours instead; there are only
// as many as the windows have colourings of their buttons.
QPalette sharedPalette(const QPalette &palette)
{
    static std::vector<QPalette> known;
    auto it = std::find(known.begin(), known.end(), palette);
    if (it == known.end())
        it = known.insert(known.end(), palette);
    return *it;
}

} // namespace

PictureButton::PictureButton(QWidget *parent) : QPushButton(parent) {}

QRect PictureButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // Keep the caption off the button's edge on styles with a thin frame.
    r = r.adjusted(1, 0, -1, 0);
    if (!icon().isNull() && !text().isEmpty())
        r.setTop(r.top() + iconSize().height() + gap);
    return r;
}

QFont PictureButton::captionFont() const
{
    const QRect room = captionRect();
    return fittedFont(font(), text(), room.width(), room.height() + 2, smallestPoints, 0.25);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!opt.palette.isCopyOf(ownPalette_)) {
        ownPalette_ = opt.palette;
        sharedPalette_ = sharedPalette(opt.palette);
    }
    const QPalette::ColorGroup group = opt.palette.currentColorGroup();
    opt.palette = sharedPalette_;
    opt.palette.setCurrentColorGroup(group);
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const QString t = text();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = isChecked() ? QIcon::On : QIcon::Off;
    // The caption's font, worked out once per paint.
    const QFont captionFont = t.isEmpty() ? font() : this->captionFont();
    const int captionHeight = QFontMetrics(captionFont).height();
    p.setFont(captionFont);
    if (!icon().isNull()) {
        const QSize is = iconSize();
        QRect iconRect(QPoint(0, 0), is);
        if (t.isEmpty()) {
            iconRect.moveCenter(contents.center());
        } else {
            const int total = is.height() + gap + captionHeight;
            iconRect.moveTopLeft(QPoint(contents.center().x() - is.width() / 2 + 1,
                                        contents.top() + std::max(0, (contents.height() - total) / 2)));
        }
        icon().paint(&p, iconRect, Qt::AlignCenter, mode, state);
        if (!t.isEmpty()) {
            const QRect textRect(contents.left(), iconRect.bottom() + 1 + gap, contents.width(), captionHeight);
            style()->drawItemText(&p, textRect, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(), t,
                                  QPalette::ButtonText);
        }
    } else if (!t.isEmpty()) {
        style()->drawItemText(&p, contents, Qt::AlignCenter, palette(), isEnabled(), t, QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contents.adjusted(1, 1, -1, -1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace zq
