#pragma once
// The elliptic welcome window: greeting, pulsing dot, "Menü" and "Beenden".

#include "ui/ShellWindow.h"

#include <QColor>
#include <QTimer>
#include <array>

namespace zq {

class TextButton;

// The colour pulse: the phase steps by 10 and wraps to 0 above 510; the
// dot's red part is |phase - 256|, at most 255 (green 0, blue 255).
int advancePulsePhase(int phase);
int pulseRed(int phase);

class WelcomeWindow : public ShellWindow {
    Q_OBJECT
public:
    static constexpr int pulseMs = 50;

    explicit WelcomeWindow(Shell &shell);

    // 0: "Menü", 1: "Beenden".
    void dispatchWelcomeEntry(int index);
    TextButton *entry(int index) const { return entries_.at(index); }

    bool pulseRunning() const { return timer_.isActive(); }
    int pulsePhase() const { return phase_; }
    QColor dotColour() const { return dot_; }
    // One tick of the pulse timer.
    void cycleWelcomeColour();

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void shapeWindowEllipse();

    std::array<TextButton *, 2> entries_{};
    QTimer timer_;
    int phase_ = 0;
    QColor dot_;
};

} // namespace zq
