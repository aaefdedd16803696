#pragma once
// What the windows see of the program: the host, the program folder, the
// list of open windows, the two forms of ending the program, the main menu
// and the help windows. The program implements it; there is one for the
// program.

#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

namespace zq {

class ContainerRegistry;
class Host;

enum class HelpKind { Generators, Filters, Databases };

class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(QObject *parent = nullptr);
    ~Shell() override;

    virtual Host &host() = 0;
    // The program folder with the data files.
    virtual const QString &folder() const = 0;
    // The analysis windows by container file.
    virtual ContainerRegistry &containerRegistry() = 0;

    // Every top-level window of the program registers itself when shown.
    virtual void registerWindow(QWidget *w) = 0;
    // Open windows in the order of their opening.
    virtual std::vector<QWidget *> openWindows() const = 0;

    // Closes every open window in the order of opening; forced also ends the
    // program at once: every run stops at its next yield and adds nothing.
    virtual void exitProgram(bool forced) = 0;
    virtual bool exiting() const = 0;

    // The main menu, shown modeless with owner (nullptr: without owner).
    virtual void showMainMenu(QWidget *owner) = 0;
    // The maintenance window, shown without owner: loaded when it is closed,
    // else brought to the front.
    virtual QWidget *showMaintenanceWindow() = 0;
    virtual void openHelp(HelpKind kind) = 0;

    // Ends the program when no window is left (called after every close);
    // a window being opened or an open box keeps it going.
    virtual void scheduleQuitCheck() = 0;

signals:
    // The program ends: the event loop is asked to quit.
    void programEnded();
};

} // namespace zq
