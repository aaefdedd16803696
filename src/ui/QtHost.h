#pragma once
// The Host on Qt: message boxes, questions, the input box (each keeps its
// title as the window title and shows it again, bold, as the first line of
// its text, for desktops that draw no title on a box), the wait cursor
// (one override cursor while any owner holds it), event yielding, the clock
// and a Mersenne-Twister random generator.

#include "kernel/Host.h"

#include <random>

namespace zq {

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;

    void message(const QString &text, const QString &title = {}) override;
    void critical(const QString &text, const QString &title = {}) override;
    bool question(const QString &title, const QString &text) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    void holdHourglass() override;
    void releaseHourglass() override;
    // Owners holding the hourglass now.
    int hourglassHolders() const { return hourglassHolders_; }
    bool yieldEvents() override;
    bool exiting() const override { return exiting_; }
    void programEnding() override { exiting_ = true; }
    QDateTime now() override;
    double random() override;
    void randomize() override;

private:
    std::mt19937 random_;
    int hourglassHolders_ = 0;
    bool exiting_ = false;
};

} // namespace zq
