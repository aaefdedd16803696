/*
 * Builds the download window's title, wait label and two buttons at twip positions, and wires them
 * to a HistoryDownload that the window creates as its child. The start button starts the download.
 * The download's signals then drive the title text, the wait label's visibility and both buttons'
 * enabled states, reload the maintenance window after each arrived file, and close the window when
 * the run ends. Closing the window aborts the run.
 */
#include "maintenance/DatabaseDownloadWindow.h"

#include "maintenance/MaintenanceWindow.h"
#include "maintenance/OnlineWidgets.h"
#include "maintenance/core/HistoryGrids.h"
#include "maintenance/core/online/HistoryDownload.h"
#include "ui/HoverHighlight.h"
#include "ui/Shell.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace zq {
namespace {
// A BGR value, read like the ones in Colours.h.
constexpr std::int32_t olive = 0x00C0C0;
} // namespace

DatabaseDownloadWindow::DatabaseDownloadWindow(Shell &shell, QWidget *owner)
    : ShellWindow(shell, QString::fromLatin1(form), owner),
      download_(new HistoryDownload(shell.host(), shell.folder(), this)),
      title_(new QLabel(this)), wait_(new QLabel(QStringLiteral("Bitte warten..."), this)),
      start_(new QPushButton(QStringLiteral("Download starten"), this)),
      quit_(new QPushButton(QStringLiteral("Beenden"), this))
{
    setWindowTitle(QStringLiteral("Download /  Datenbanken"));
    setBackground(olive);
    setFont(onlineFont(8.25));
    setClientTwips(9450, 3855, true);

    title_->setFont(onlineFont(9.75, true));
    title_->setAlignment(Qt::AlignCenter);
    placeTwips(title_, 120, 120, 9255, 735);
    wait_->setFont(onlineFont(8.25, true));
    wait_->setAlignment(Qt::AlignCenter);
    placeTwips(wait_, 3480, 960, 2355, 225);
    placeTwips(start_, 3480, 1200, 2415, 495);
    placeTwips(quit_, 3480, 1800, 2415, 495);
    ButtonHoverHighlight::install(start_, HoverStyle::YellowOnFace);
    ButtonHoverHighlight::install(quit_, HoverStyle::YellowOnFace);

    connect(start_, &QPushButton::clicked, download_, &HistoryDownload::DownloadAllDatabases);
    connect(quit_, &QPushButton::clicked, this, [this] { this->shell().exitProgram(false); });
    connect(download_, &HistoryDownload::titleChanged, title_, &QLabel::setText);
    connect(download_, &HistoryDownload::waitingChanged, wait_, &QWidget::setVisible);
    // The download reports both buttons in one signal, so one lambda sets both enabled states
    // together.
    connect(download_, &HistoryDownload::buttonsChanged, this, [this](bool start, bool quit) {
        start_->setEnabled(start);
        quit_->setEnabled(quit);
    });
    connect(download_, &HistoryDownload::fileArrived, this, &DatabaseDownloadWindow::reloadMaintenance);
    connect(download_, &HistoryDownload::runEnded, this, &QWidget::close);
    LoadDownloadWindow();
}

void DatabaseDownloadWindow::LoadDownloadWindow()
{
    title_->clear();
    wait_->hide();
    start_->setEnabled(true);
    quit_->setEnabled(true);
}

void DatabaseDownloadWindow::closeEvent(QCloseEvent *e)
{
    // The run is aborted before the base close handling, so a close in the middle of a download
    // also stops the run.
    download_->abortRun();
    ShellWindow::closeEvent(e);
}

void DatabaseDownloadWindow::reloadMaintenance()
{
    // Going through the shell shows the maintenance window. The grids are reloaded only when the
    // result is a MaintenanceWindow that is visible.
    MaintenanceWindow *maintenance = MaintenanceWindow::showWindow(shell());
    if (maintenance && maintenance->isVisible())
        LoadHistoryDatabases(maintenance->state());
    // An owned window stays in front of its owner.
    raise();
}

} // namespace zq
