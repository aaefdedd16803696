#pragma once
// The main menu "Menü": one text button per entry; each entry opens a window
// and closes the menu.

#include "ui/ShellWindow.h"

#include <array>

namespace zq {

class TextButton;

class MainMenu : public ShellWindow {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 22;

    MainMenu(Shell &shell, QWidget *owner);

    void dispatchMenuEntry(int index);
    TextButton *entry(int index) const { return m_entries.at(index); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    std::array<TextButton *, kEntryCount> m_entries{};
};

} // namespace zq
