#pragma once
// The program's shell: owns the list of open windows and the container
// registry, opens the welcome window, the menu entries and the help windows.
// One instance for the program; tests make their own.

#include "analysis/ContainerRegistry.h"
#include "ui/Shell.h"

#include <QPointer>

namespace zq {

class ProgramShell : public Shell {
    Q_OBJECT
public:
    // folder: the program folder with the data files.
    ProgramShell(Host &host, QString folder, QObject *parent = nullptr);
    ~ProgramShell() override;

    Host &host() override { return host_; }
    const QString &folder() const override { return folder_; }
    ContainerRegistry &containerRegistry() override { return registry_; }

    // Program start: the welcome window.
    void start();

    void registerWindow(QWidget *w) override;
    std::vector<QWidget *> openWindows() const override;
    // A window of this object name that is open, or nullptr.
    QWidget *findWindow(const QString &objectName) const;

    void exitProgram(bool forced) override;
    bool exiting() const override { return exiting_; }

    void showMainMenu(QWidget *owner) override;
    QWidget *showMaintenanceWindow() override;
    // Shows the window of a menu entry (loads it when closed, else raises it).
    QWidget *showMenuEntryWindow(int menuIndex);
    void openHelp(HelpKind kind) override;

    // Ends the program when no window is left, but never while a window is
    // being opened or a box is open: the check runs again after them.
    void scheduleQuitCheck() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    class Opening;
    void runQuitCheck();

    Host &host_;
    QString folder_;
    ContainerRegistry registry_;
    std::vector<QPointer<QWidget>> windows_;
    bool exiting_ = false;
    bool quitCheckPending_ = false;
    int opening_ = 0;              // windows being opened now
    bool quitCheckWaits_ = false;  // a quit check waits for the openings to end
};

} // namespace zq
