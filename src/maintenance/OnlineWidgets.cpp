/*
 * Builds the widgets the maintenance, update and download windows share, all coloured from BGR
 * values through bgrColor. The font starts from designFont and only changes size and weight.
 * Background and display field colours go through the palette, so they follow the widget into its
 * children. WrapButton lets the style paint the button body and draws the caption itself with word
 * wrap, and Ball draws its own circle behind a centred display field.
 */
#include "maintenance/OnlineWidgets.h"

#include "kernel/Colours.h"
#include "ui/Twips.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zq {

QFont onlineFont(double pt, bool bold)
{
    QFont f = designFont();
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

void fillBackground(QWidget *w, std::int32_t back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, bgrColor(back));
    w->setPalette(pal);
    // Without auto-fill the Window colour set above is not painted for a plain widget, so the
    // palette change alone would not show.
    w->setAutoFillBackground(true);
}

QLineEdit *displayField(QWidget *parent, std::int32_t back, std::int32_t fore)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    e->setFocusPolicy(Qt::NoFocus);
    e->setTextMargins(0, 0, 0, 0);
    // Base colours the field's area and Text its characters; Window is not used by a line edit's
    // field.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, bgrColor(back));
    pal.setColor(QPalette::Text, bgrColor(fore));
    e->setPalette(pal);
    return e;
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is removed before the style draws the button, so the style paints only frame and
    // background; otherwise the caption would show twice, once unwrapped.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    // The Disabled colour group is used for a disabled button, so its caption greys out as a
    // styled caption would.
    p.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                  QPalette::ButtonText));
    // The caption is laid out inside a 4-pixel left/right and 2-pixel top/bottom inset.
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

namespace {
constexpr int ballTwips = 495;
constexpr std::int32_t darkGrey = 0x404040;
} // namespace

Ball::Ball(QWidget *parent, int leftTwips, int topTwips)
    : QWidget(parent), field_(displayField(this, bgr::white, bgr::black))
{
    placeTwips(this, leftTwips, topTwips, ballTwips, ballTwips);
    // The field is inset 90 left and right and 105 top and bottom: 495 - 180 = 315 wide and 495 -
    // 210 = 285 high.
    placeTwips(field_, 90, 105, ballTwips - 180, ballTwips - 210);
    QFont f = onlineFont(9.75, true);
    field_->setFont(f);
}

void Ball::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bgrColor(darkGrey), 1.5));
    p.setBrush(bgrColor(bgr::white));
    // The ellipse is shrunk by one pixel on each side so the 1.5-wide pen is not cut off at the
    // widget's edge.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace zq
