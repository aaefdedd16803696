#pragma once
// Base of the program's plain top-level windows (welcome, menu, help,
// foreword, maintenance): deleted when closed, registered with the Shell
// when shown, loaded once it is on screen, and a quit check after closing.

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

    // Shows or hides the window; the first show also runs load(), once the
    // window is on screen and registered.
    void setVisible(bool visible) override;

protected:
    // What the window reads when it first shows; the boxes it shows stand
    // over the window. Nothing by default.
    virtual void load() {}
    void setBackground(std::int32_t bgr);
    // Client area in twips, fixed or as the opening size.
    void setClientTwips(int width, int height, bool fixed);
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Shell &shell_;
    bool loaded_ = false;
};

} // namespace zq
