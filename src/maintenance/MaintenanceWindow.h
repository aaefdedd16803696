#pragma once
// The maintenance window "Datenbankpflege": the three draw-history grids side
// by side, the "Online" and "Manuell" entry rows of each game, the deletes,
// the reload and the way back to the menu. It shows a MaintenanceState and
// passes the user's clicks to its operations.

#include "kernel/Game.h"
#include "ui/ShellWindow.h"

#include <functional>
#include <memory>

class QPushButton;

namespace zq {

class GridView;
class MaintenanceState;
struct HistoryGrid;

class MaintenanceWindow : public ShellWindow {
    Q_OBJECT
public:
    explicit MaintenanceWindow(Shell &shell);
    ~MaintenanceWindow() override;

    // Shows the program's maintenance window without owner, loading it when
    // it is not open, and answers it.
    static MaintenanceWindow *showWindow(Shell &shell);

    MaintenanceState &state() const { return *state_; }
    GridView *gridView(const HistoryGrid &grid) const;
    QPushButton *menuButton() const { return menu_; }

    // "Menü": the menu with this window as owner, then without owner.
    void showMenu();
    // " Abbrechen / laden": closes the window and opens it afresh.
    void reopen();
    // "Samstagslotto aktualisieren (   online )", "Mittwochslotto
    // aktualisieren (   online )": the game's update window, owned by this one.
    void openOnlineUpdate(Game game);
    // "DB  Download ( online )": the download window, owned by this one.
    void openDatabaseDownload();

protected:
    // Reads the three files once the window is on screen: a box about them
    // stands over the window.
    void load() override;
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Shows the owned window of that form, made when none is open.
    void showOwnedWindow(const QString &form, const std::function<QWidget *()> &make);

    struct Ui;
    std::unique_ptr<MaintenanceState> state_;
    std::unique_ptr<Ui> ui_;
    QPushButton *menu_ = nullptr;
};

} // namespace zq
