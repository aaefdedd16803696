#pragma once
// Everything an operation needs from outside its window's state: message
// boxes, questions, the input box, the hourglass, letting pending events
// through, the clock and the random generator. The program implements it on
// Qt; tests script it.

#include <QDateTime>
#include <QString>
#include <optional>

namespace zq {

class Host {
public:
    virtual ~Host() = default;

    // An OK box; an empty title shows the program's name, "Zahlenquirl".
    virtual void message(const QString &text, const QString &title = {}) = 0;
    // An OK box with the critical-error icon.
    virtual void critical(const QString &text, const QString &title = {}) { message(text, title); }
    // An OK/Cancel question; true on OK only.
    virtual bool question(const QString &title, const QString &text) = 0;
    // The input box; the answer on OK (an empty one included), nothing on Cancel.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText) = 0;
    // The hourglass pointer shows while at least one owner holds it. An
    // owner (an analysis window, a run of the maintenance window, a file
    // download) holds it at most once at a time and gives back each hold
    // exactly once; the pointer returns when the last owner gives it back.
    virtual void holdHourglass() = 0;
    virtual void releaseHourglass() = 0;
    // Lets pending window events through. Returns false once the program is
    // ending, so that a run stops at that point.
    virtual bool yieldEvents() = 0;
    // How long a run works between two times it lets events through: often
    // enough for a repaint about 30 times a second and for a close to stop
    // the run, rarely enough to cost nothing.
    virtual int yieldIntervalMs() const { return 33; }
    // The program is ending (forced exit): no run may go on.
    virtual bool exiting() const = 0;
    // The program has begun to end: from now on exiting() answers true.
    virtual void programEnding() = 0;
    virtual QDateTime now() = 0;
    // Next number of the random generator, in [0, 1).
    virtual double random() = 0;
    // Seeds the random generator from the clock.
    virtual void randomize() = 0;
};

} // namespace zq
