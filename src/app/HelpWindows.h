#pragma once
// The three help windows and the foreword.

#include "ui/Shell.h"
#include "ui/ShellWindow.h"

class QPushButton;
class QVBoxLayout;

namespace zq {

class HelpWindow : public ShellWindow {
    Q_OBJECT
public:
    HelpWindow(HelpKind kind, Shell &shell);

    static QString formName(HelpKind kind);
    HelpKind kind() const { return kind_; }

    // "Schließen"
    void closeHelpWindow();
    // Shows the other help window, then closes this one.
    void switchHelpWindow(HelpKind to);

private:
    HelpKind kind_;
};

class ForewordWindow : public ShellWindow {
    Q_OBJECT
public:
    explicit ForewordWindow(Shell &shell);

    QPushButton *menuButton() const { return menu_; }
    // "Menü": the menu with the foreword as owner, close the foreword, the
    // menu again without owner.
    void showMenu();

private:
    QPushButton *menu_ = nullptr;
};

} // namespace zq
