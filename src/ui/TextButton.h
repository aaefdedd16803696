#pragma once
// A flat text button with a rounded outline, as used in the welcome window
// and the main menu. It never takes the keyboard focus. While pressed it sits
// 15 twips right of and below its rest position; a press and a release over
// the button emit clicked().

#include <QAbstractButton>
#include <QColor>
#include <QPoint>

#include <cstdint>

namespace zq {

class TextButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr std::int32_t restBack = 0xD1BAB0;
    static constexpr std::int32_t hoverBack = 0x808080;
    static constexpr std::int32_t releasedBack = 0xE0E0E0;
    static constexpr int heightTwips = 255;
    static constexpr int pressTwips = 15;

    // Geometry in twips of the parent's client area.
    TextButton(const QString &text, int leftTwips, int topTwips, int widthTwips, QWidget *parent);

    QPoint restPos() const { return restPos_; }
    bool isPressedDown() const { return pos() != restPos_; }
    QColor background() const { return back_; }
    QColor foreground() const { return fore_; }

    // The rest colours (after load, and when the pointer leaves).
    void setRestLook();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool onButton(const QPointF &p) const;
    void hover(bool on, bool mouseHeld);
    void pressDown();
    void springBack();
    void setLook(std::int32_t back, Qt::GlobalColor fore);
    void applyRegion();

    QPoint restPos_;
    QColor back_;
    QColor fore_;
    bool pressStarted_ = false;
};

} // namespace zq
