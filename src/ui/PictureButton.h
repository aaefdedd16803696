#pragma once
// A push button in the classic graphical style: its picture stands above its
// caption, both centred. A caption that does not fit the button is drawn in
// a smaller font, never cut.

#include <QPushButton>

namespace zq {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    // The font the caption is drawn in: the button's, made smaller until the
    // caption fits beside the button's margins.
    QFont captionFont() const;
    // The room the caption has, in pixels.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // The button's palette when it was last painted, and the palette of the
    // same colours that every button paints with.
    QPalette ownPalette_;
    QPalette sharedPalette_;
};

} // namespace zq
