#pragma once
// Pieces the maintenance, update and download windows share: their font, a
// filled background, a read-only display field, a button with a wrapping
// caption, and the white ball a drawn number sits in.

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

namespace zq {

// Tahoma (or the nearest sans-serif face) at pt points.
QFont onlineFont(double pt, bool bold = false);

// The widget's background filled with a colour (BGR).
void fillBackground(QWidget *w, std::int32_t back);

// A read-only, centred, one-line field without a frame of its own.
QLineEdit *displayField(QWidget *parent, std::int32_t back, std::int32_t fore);

// A push button whose caption breaks into lines when it is wider than the
// button.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// A white circle with a dark grey border; its field sits in the middle.
class Ball : public QWidget {
    Q_OBJECT
public:
    Ball(QWidget *parent, int leftTwips, int topTwips);
    QLineEdit *field() const { return field_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QLineEdit *field_;
};

} // namespace zq
