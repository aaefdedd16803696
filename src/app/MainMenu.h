#pragma once
// The main menu "Menü": one text button per entry; each entry opens a window
// and closes the menu.

#include "ui/ShellWindow.h"

#include <array>

namespace zq {

class ProgramShell;
class TextButton;

class MainMenu : public ShellWindow {
    Q_OBJECT
public:
    static constexpr int entryCount = 22;

    MainMenu(ProgramShell &shell, QWidget *owner);

    void dispatchMenuEntry(int index);
    TextButton *entry(int index) const { return entries_.at(index); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    ProgramShell &program_;
    std::array<TextButton *, entryCount> entries_{};
};

} // namespace zq
