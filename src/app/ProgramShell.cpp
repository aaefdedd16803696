#include "app/ProgramShell.h"

#include "analysis/WindowProfile.h"
#include "app/HelpWindows.h"
#include "app/MainMenu.h"
#include "app/WelcomeWindow.h"
#include "kernel/Host.h"
#include "maintenance/MaintenanceWindow.h"
#include "maintenance/core/files/HistoryFiles.h"
#include "ui/AnalysisWindowView.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zq {
namespace {

const QString menuForm = QStringLiteral("frmmenü");
constexpr int forewordEntry = 11;
constexpr int maintenanceEntry = 12;

// A window is open while it and its owners are shown: a window shown with an
// owner goes with its owner.
bool isOpen(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->isVisible())
            return false;
    return true;
}

void bringForward(QWidget *w)
{
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

// A window being opened, from its making until it is shown, registered and
// loaded; a quit check that came meanwhile runs again when the last opening
// ends.
class ProgramShell::Opening {
public:
    explicit Opening(ProgramShell &shell) : shell_(shell) { ++shell_.opening_; }
    ~Opening()
    {
        if (--shell_.opening_ == 0 && std::exchange(shell_.quitCheckWaits_, false))
            shell_.scheduleQuitCheck();
    }
    Opening(const Opening &) = delete;
    Opening &operator=(const Opening &) = delete;

private:
    ProgramShell &shell_;
};

ProgramShell::ProgramShell(Host &host, QString folder, QObject *parent)
    : Shell(parent), host_(host), folder_(std::move(folder))
{
    // The program ends by its own quit check, not when Qt sees no window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

ProgramShell::~ProgramShell()
{
    const std::vector<QPointer<QWidget>> windows = windows_;
    for (const QPointer<QWidget> &w : windows)
        delete w.data(); // QPointer is null for windows already gone with their owner
}

void ProgramShell::start()
{
    // What a hard end left of a change of the history files is settled
    // before any window reads them.
    removeDownloadLeftovers(folder_);
    if (const QString settled = settleSaturdayChange(folder_, SettleAt::ProgramStart).text; !settled.isEmpty())
        host_.message(settled);
    const Opening opening(*this);
    auto *welcome = new WelcomeWindow(*this);
    welcome->show();
    registerWindow(welcome);
}

void ProgramShell::registerWindow(QWidget *w)
{
    if (!w)
        return;
    std::erase_if(windows_, [](const QPointer<QWidget> &p) { return p.isNull(); });
    if (std::any_of(windows_.begin(), windows_.end(),
                    [w](const QPointer<QWidget> &p) { return p == w; }))
        return;
    windows_.emplace_back(w);
}

std::vector<QWidget *> ProgramShell::openWindows() const
{
    std::vector<QWidget *> out;
    for (const QPointer<QWidget> &w : windows_)
        if (w && isOpen(w))
            out.push_back(w.data());
    return out;
}

QWidget *ProgramShell::findWindow(const QString &objectName) const
{
    for (QWidget *w : openWindows())
        if (w->objectName() == objectName)
            return w;
    return nullptr;
}

void ProgramShell::exitProgram(bool forced)
{
    const bool firstForced = forced && !exiting_;
    if (forced) {
        exiting_ = true;
        host_.programEnding();
    }
    std::vector<QPointer<QWidget>> windows;
    for (QWidget *w : openWindows())
        windows.emplace_back(w);
    for (const QPointer<QWidget> &w : windows) {
        if (!w || !w->isVisible())
            continue;
        w->close();
        if (forced && w && w->isVisible())
            w->hide();
    }
    if (firstForced)
        emit programEnded();
    else if (!forced)
        scheduleQuitCheck();
}

void ProgramShell::showMainMenu(QWidget *owner)
{
    const Opening opening(*this);
    // A menu still on screen whose owner has just closed is taken over.
    QWidget *menu = nullptr;
    for (const QPointer<QWidget> &w : windows_)
        if (w && w->isVisible() && w->objectName() == menuForm)
            menu = w.data();
    if (!menu) {
        menu = new MainMenu(*this, owner);
    } else if (menu->parentWidget() != owner) {
        const QPoint at = menu->pos();
        menu->setParent(owner, menu->windowFlags() | Qt::Window);
        menu->move(at);
    }
    bringForward(menu);
    registerWindow(menu);
}

QWidget *ProgramShell::showMenuEntryWindow(int menuIndex)
{
    QString form;
    const WindowProfile *profile = nullptr;
    if (menuIndex == forewordEntry) {
        form = QStringLiteral("Form1");
    } else if (menuIndex == maintenanceEntry) {
        form = QStringLiteral("frmdatpf");
    } else {
        profile = profileByMenuIndex(menuIndex);
        if (!profile)
            return nullptr;
        form = QString::fromUtf8(profile->form);
    }

    if (QWidget *open = findWindow(form)) {
        bringForward(open);
        return open;
    }

    const Opening opening(*this);
    QWidget *w = nullptr;
    if (menuIndex == forewordEntry) {
        w = new ForewordWindow(*this);
    } else if (menuIndex == maintenanceEntry) {
        w = new MaintenanceWindow(*this);
    } else {
        w = new AnalysisWindowView(*profile, *this);
        if (w->objectName().isEmpty())
            w->setObjectName(form);
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(w);
    registerWindow(w);
    return w;
}

QWidget *ProgramShell::showMaintenanceWindow()
{
    return showMenuEntryWindow(maintenanceEntry);
}

void ProgramShell::openHelp(HelpKind kind)
{
    const QString form = HelpWindow::formName(kind);
    if (QWidget *open = findWindow(form)) {
        bringForward(open);
        return;
    }
    const Opening opening(*this);
    auto *w = new HelpWindow(kind, *this);
    bringForward(w);
    registerWindow(w);
}

void ProgramShell::scheduleQuitCheck()
{
    if (quitCheckPending_ || exiting_)
        return;
    quitCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        quitCheckPending_ = false;
        runQuitCheck();
    });
}

void ProgramShell::runQuitCheck()
{
    if (exiting_ || !openWindows().empty())
        return;
    // A window on its way (its load may show a box) is not gone.
    if (opening_ > 0) {
        quitCheckWaits_ = true;
        return;
    }
    // Nor is the program while a box is open: the check runs again when
    // the box goes.
    if (QWidget *box = QApplication::activeModalWidget()) {
        box->installEventFilter(this);
        connect(box, &QObject::destroyed, this, &ProgramShell::scheduleQuitCheck, Qt::UniqueConnection);
        return;
    }
    emit programEnded();
}

bool ProgramShell::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        watched->removeEventFilter(this);
        scheduleQuitCheck();
    }
    return Shell::eventFilter(watched, e);
}

} // namespace zq
