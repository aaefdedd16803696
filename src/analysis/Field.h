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
        : QObject(parent), m_text(std::move(text)) {}

    const QString &text() const { return m_text; }
    void setText(const QString &t) { if (t != m_text) { m_text = t; emit changed(); } }

    // Colours are BGR; -1 is the control's default.
    std::int32_t back() const { return m_back; }
    void setBack(std::int32_t bgr) { if (bgr != m_back) { m_back = bgr; emit changed(); } }
    std::int32_t fore() const { return m_fore; }
    void setFore(std::int32_t bgr) { if (bgr != m_fore) { m_fore = bgr; emit changed(); } }

    bool visible() const { return m_visible; }
    void setVisible(bool v) { if (v != m_visible) { m_visible = v; emit changed(); } }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e) { if (e != m_enabled) { m_enabled = e; emit changed(); } }
    bool bold() const { return m_bold; }
    void setBold(bool b) { if (b != m_bold) { m_bold = b; emit changed(); } }

    // What a view shows as tooltip, and as accessible name where the control
    // has no caption.
    const QString &tooltip() const { return m_tooltip; }
    void setTooltip(const QString &t) { if (t != m_tooltip) { m_tooltip = t; emit changed(); } }

    // What a click on the control runs; set by the subsystems' binders.
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    bool hasAction() const { return bool(m_action); }
    // Runs the action as a user's click does: only while the control is enabled.
    void click() { if (m_enabled && m_visible && m_action) m_action(); }

signals:
    void changed();

private:
    QString m_text;
    QString m_tooltip;
    std::function<void()> m_action;
    std::int32_t m_back = -1;
    std::int32_t m_fore = -1;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_bold = false;
};

} // namespace zq
