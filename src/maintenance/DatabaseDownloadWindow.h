#pragma once
// The window "Download /  Datenbanken": "Download starten" fetches the three
// history files from the update server into the program folder, and the
// maintenance window reloads its grids after every file that arrives.

#include "ui/ShellWindow.h"

class QLabel;
class QPushButton;

namespace zq {

class HistoryDownload;

class DatabaseDownloadWindow : public ShellWindow {
    Q_OBJECT
public:
    static constexpr char form[] = "frmDow";

    // owner: the maintenance window.
    DatabaseDownloadWindow(Shell &shell, QWidget *owner);

    HistoryDownload &download() const { return *download_; }
    QLabel *titleLabel() const { return title_; }
    QLabel *waitLabel() const { return wait_; }
    QPushButton *startButton() const { return start_; }
    QPushButton *quitButton() const { return quit_; }

protected:
    // Closing ends a run; no history file changes.
    void closeEvent(QCloseEvent *e) override;

private:
    // An empty title, no wait text, both buttons on.
    void LoadDownloadWindow();
    // The maintenance window is shown and reloads its three grids.
    void reloadMaintenance();

    HistoryDownload *download_;
    QLabel *title_;
    QLabel *wait_;
    QPushButton *start_;
    QPushButton *quit_;
};

} // namespace zq
