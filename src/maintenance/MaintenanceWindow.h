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
    static constexpr int kGridCount = 3;

    explicit MaintenanceWindow(Shell &shell);

    QPushButton *menuButton() const { return m_menu; }
    GridModel &grid(int i) const { return *m_models.at(i); }
    GridView *gridView(int i) const { return m_views.at(i); }

    // "Menü": the menu with this window as owner, then without owner.
    void showMenu();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QPushButton *m_menu = nullptr;
    std::array<GridModel *, kGridCount> m_models{};
    std::array<GridView *, kGridCount> m_views{};
};

} // namespace zq
