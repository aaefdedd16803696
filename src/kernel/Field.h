#pragma once
// One control of an analysis window as the operations see it: its text and
// the properties operations change. Setters only notify on a real change, so
// a run that writes the same colour a thousand times repaints nothing.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace zq {

class Field : public QObject {
    Q_OBJECT
public:
    explicit Field(QString text = {}, QObject *parent = nullptr)
        : QObject(parent), text_(std::move(text)) {}

    const QString &text() const { return text_; }
    void setText(const QString &t) { if (t != text_) { text_ = t; emit changed(); } }

    // Colours are BGR; -1 is the control's default.
    std::int32_t back() const { return back_; }
    void setBack(std::int32_t bgr) { if (bgr != back_) { back_ = bgr; emit changed(); } }
    std::int32_t fore() const { return fore_; }
    void setFore(std::int32_t bgr) { if (bgr != fore_) { fore_ = bgr; emit changed(); } }

    bool visible() const { return visible_; }
    void setVisible(bool v) { if (v != visible_) { visible_ = v; emit changed(); } }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { if (e != enabled_) { enabled_ = e; emit changed(); } }
    bool bold() const { return bold_; }
    void setBold(bool b) { if (b != bold_) { bold_ = b; emit changed(); } }

    // What a view shows as tooltip, and as accessible name where the control
    // has no caption.
    const QString &tooltip() const { return tooltip_; }
    void setTooltip(const QString &t) { if (t != tooltip_) { tooltip_ = t; emit changed(); } }
    // What assistive technology reads where the control shows neither
    // caption nor tooltip.
    const QString &accessibleName() const { return accessibleName_; }
    void setAccessibleName(const QString &n) { if (n != accessibleName_) { accessibleName_ = n; emit changed(); } }

    // What a click on the control runs; set by the subsystems' binders.
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    bool hasAction() const { return bool(action_); }
    // Runs the action as a user's click does: only while the control is enabled.
    void click() { if (enabled_ && visible_ && action_) action_(); }

signals:
    void changed();

private:
    QString text_;
    QString tooltip_;
    QString accessibleName_;
    std::function<void()> action_;
    std::int32_t back_ = -1;
    std::int32_t fore_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    bool bold_ = false;
};

} // namespace zq
