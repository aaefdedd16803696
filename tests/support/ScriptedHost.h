#pragma once
// A Host for tests: answers are queued, messages and questions recorded, the
// clock and the random numbers are scripted.

#include "kernel/Host.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace zq::test {

class ScriptedHost : public Host {
public:
    struct Box {
        QString title;
        QString text;
        bool critical = false;  // shown with the critical-error icon
    };

    std::vector<Box> messages;            // every OK box, in order
    std::vector<Box> questions;           // every question, in order
    std::deque<bool> answers;             // OK (true) / Cancel (false); empty: Cancel
    struct Prompt {
        QString prompt;
        QString title;
        QString defaultText;
    };
    std::vector<Prompt> inputPrompts;     // every input box, in order
    std::deque<std::optional<QString>> inputs; // answers of the input box; empty: Cancel
    std::vector<bool> hourglass;          // every hold (true) and release (false) of the hourglass
    int hourglassHolders = 0;             // owners holding the hourglass now
    int yields = 0;
    int yieldInterval = 0;                // ms between yields of a run: 0, at every chance
    bool isExiting = false;
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0));
    int clockStepMs = 0;                  // the clock moves this much per now()
    std::deque<double> randoms;           // empty: 0.5
    int randomizeCalls = 0;
    std::function<void()> onYield;        // runs inside yieldEvents
    std::function<void(const Box &)> onMessage;

    void message(const QString &text, const QString &title = {}) override
    {
        messages.push_back({title, text});
        if (onMessage)
            onMessage(messages.back());
    }
    void critical(const QString &text, const QString &title = {}) override
    {
        messages.push_back({title, text, true});
        if (onMessage)
            onMessage(messages.back());
    }
    bool question(const QString &title, const QString &text) override
    {
        questions.push_back({title, text});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &def) override
    {
        inputPrompts.push_back({prompt, title, def});
        if (inputs.empty())
            return std::nullopt;
        const bool ok = inputs.front().has_value();
        const QString answer = ok ? *inputs.front() : QString();
        inputs.pop_front();
        if (!ok)
            return std::nullopt;
        return answer;
    }
    void holdHourglass() override
    {
        hourglass.push_back(true);
        ++hourglassHolders;
    }
    void releaseHourglass() override
    {
        hourglass.push_back(false);
        if (hourglassHolders == 0)
            ADD_FAILURE() << "the hourglass was given back without being held";
        else
            --hourglassHolders;
    }
    bool yieldEvents() override
    {
        ++yields;
        if (onYield)
            onYield();
        return !isExiting;
    }
    int yieldIntervalMs() const override { return yieldInterval; }
    bool exiting() const override { return isExiting; }
    void programEnding() override { isExiting = true; }
    QDateTime now() override
    {
        const QDateTime t = clock;
        clock = clock.addMSecs(clockStepMs);
        return t;
    }
    double random() override
    {
        if (randoms.empty())
            return 0.5;
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    void randomize() override { ++randomizeCalls; }

    QStringList messageTexts() const
    {
        QStringList out;
        for (const Box &b : messages)
            out << b.text;
        return out;
    }
};

} // namespace zq::test
