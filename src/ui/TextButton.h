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
    static constexpr std::int32_t kRestBack = 0xD1BAB0;
    static constexpr std::int32_t kHoverBack = 0x808080;
    static constexpr std::int32_t kReleasedBack = 0xE0E0E0;
    static constexpr int kHeightTwips = 255;
    static constexpr int kPressTwips = 15;

    // Geometry in twips of the parent's client area.
    TextButton(const QString &text, int leftTwips, int topTwips, int widthTwips, QWidget *parent);

    QPoint restPos() const { return m_restPos; }
    bool isPressedDown() const { return pos() != m_restPos; }
    QColor background() const { return m_back; }
    QColor foreground() const { return m_fore; }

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

    QPoint m_restPos;
    QColor m_back;
    QColor m_fore;
    bool m_pressStarted = false;
};

} // namespace zq
