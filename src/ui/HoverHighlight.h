#pragma once
// Hover highlight of a push button: while the pointer is on the button its
// caption is bold (and, in the yellow-on-face style, its background pale
// yellow 0xC0FFFF); off the button the caption is normal again and the
// yellow-on-face style shows the system's button face.

#include <QObject>

#include <cstdint>

class QPushButton;

namespace zq {

enum class HoverStyle { Bold, YellowOnFace };

class ButtonHoverHighlight : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t hoverBack = 0xC0FFFF;

    // Installs itself as the button's event filter; owned by the button.
    static ButtonHoverHighlight *install(QPushButton *button, HoverStyle style);

    bool isHighlighted() const { return on_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ButtonHoverHighlight(QPushButton *button, HoverStyle style);
    void apply(bool on);

    QPushButton *button_;
    HoverStyle style_;
    bool on_ = false;
};

// Sets a button's face colour (24-bit blue-green-red).
void setButtonFace(QPushButton *button, std::int32_t bgr);

} // namespace zq
