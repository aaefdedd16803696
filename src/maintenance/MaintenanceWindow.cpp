#include "maintenance/MaintenanceWindow.h"

#include "store/GridModel.h"
#include "ui/GridView.h"
#include "ui/Shell.h"
#include "ui/WheelHook.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq {

MaintenanceWindow::MaintenanceWindow(Shell &shell)
    : ShellWindow(shell, QStringLiteral("frmdatpf"))
{
    setWindowTitle(QStringLiteral("Datenbankpflege"));
    setClientTwips(14400, 8400, false);

    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addStretch(1);
    menu_ = new QPushButton(QStringLiteral("Menü"), this);
    menu_->setToolTip(QStringLiteral("Menüauswahl"));
    connect(menu_, &QPushButton::clicked, this, &MaintenanceWindow::showMenu);
    bar->addWidget(menu_);
    outer->addLayout(bar);

    // LoadMaintenanceWindow: each history grid 1 row and 8 columns.
    auto *grids = new QHBoxLayout;
    for (int i = 0; i < gridCount; ++i) {
        models_[i] = new GridModel(1, 8, this);
        views_[i] = new GridView(models_[i], this);
        grids->addWidget(views_[i], 1);
    }
    outer->addLayout(grids, 1);
}

void MaintenanceWindow::showMenu()
{
    Shell &s = shell();
    s.showMainMenu(this);
    s.showMainMenu(nullptr);
}

bool MaintenanceWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        HookWindowWheel(this);
    else if (e->type() == QEvent::WindowDeactivate)
        UnhookWindowWheel();
    return ShellWindow::event(e);
}

void MaintenanceWindow::closeEvent(QCloseEvent *e)
{
    UnhookWindowWheel();
    ShellWindow::closeEvent(e);
}

} // namespace zq
