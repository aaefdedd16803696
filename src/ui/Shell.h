#pragma once
// Program-wide window services: the list of open windows in the order they
// were opened, the two forms of ending the program, the main menu and the
// help windows. One instance for the program; tests make their own.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace zq {

class Host;

enum class HelpKind { Generators, Filters, Databases };

class Shell : public QObject {
    Q_OBJECT
public:
    // folder: the program folder with the data files.
    Shell(Host &host, QString folder, QObject *parent = nullptr);
    ~Shell() override;

    static Shell *instance();

    Host &host() { return host_; }
    const QString &folder() const { return folder_; }

    // Program start: the welcome window.
    void start();

    // Every top-level window of the program registers itself when shown.
    void registerWindow(QWidget *w);
    // Open windows in the order of their opening.
    std::vector<QWidget *> openWindows() const;
    // A window of this object name that is open, or nullptr.
    QWidget *findWindow(const QString &objectName) const;

    // Closes every open window in the order of opening; forced also ends the
    // program at once: every run stops at its next yield and adds nothing.
    void exitProgram(bool forced);
    bool exiting() const { return exiting_; }

    // The main menu, shown modeless with owner (nullptr: without owner).
    void showMainMenu(QWidget *owner);
    // Shows the window of a menu entry (loads it when closed, else raises it).
    QWidget *showMenuEntryWindow(int menuIndex);
    void openHelp(HelpKind kind);

    // Ends the program when no window is left (called after every close).
    void scheduleQuitCheck();

signals:
    // The program ends: the event loop is asked to quit.
    void programEnded();

private:
    Host &host_;
    QString folder_;
    std::vector<QPointer<QWidget>> windows_;
    bool exiting_ = false;
    bool quitCheckPending_ = false;
};

} // namespace zq
