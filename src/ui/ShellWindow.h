#pragma once
// Base of the program's plain top-level windows (welcome, menu, help,
// foreword, maintenance): deleted when closed, registered with the Shell
// when shown, and a quit check after closing.

#include <QWidget>
#include <cstdint>

namespace zq {

class Shell;

class ShellWindow : public QWidget {
    Q_OBJECT
public:
    // form: the window's object name; owner: the owner window or nullptr.
    ShellWindow(Shell &shell, const QString &form, QWidget *owner = nullptr);

    Shell &shell() const { return shell_; }

protected:
    void setBackground(std::int32_t bgr);
    // Client area in twips, fixed or as the opening size.
    void setClientTwips(int width, int height, bool fixed);
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Shell &shell_;
};

} // namespace zq
