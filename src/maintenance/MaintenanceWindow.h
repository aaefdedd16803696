#pragma once
// The maintenance window "Datenbankpflege": the three draw-history grids
// and the way back to the menu.

#include "ui/ShellWindow.h"

#include <array>

class QPushButton;

namespace zq {

class GridModel;
class GridView;

class MaintenanceWindow : public ShellWindow {
    Q_OBJECT
public:
    static constexpr int gridCount = 3;

    explicit MaintenanceWindow(Shell &shell);

    QPushButton *menuButton() const { return menu_; }
    GridModel &grid(int i) const { return *models_.at(i); }
    GridView *gridView(int i) const { return views_.at(i); }

    // "Menü": the menu with this window as owner, then without owner.
    void showMenu();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QPushButton *menu_ = nullptr;
    std::array<GridModel *, gridCount> models_{};
    std::array<GridView *, gridCount> views_{};
};

} // namespace zq
