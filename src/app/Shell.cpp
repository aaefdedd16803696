/*
 * Runs the program's windows through one Shell instance, which it keeps in s_instance. It holds
 * every window it opens in a QPointer list. The welcome window, the menu, the menu-entry windows
 * and the help windows are each brought forward if one with that object name is already open;
 * otherwise a new one is made, shown and registered. openWindows counts only windows that are
 * shown along with all their owners. exitProgram and scheduleQuitCheck use that count to decide
 * when to emit programEnded, since Qt's own quit on the last window is turned off.
 */
#include "ui/Shell.h"

#include "analysis/WindowProfile.h"
#include "app/HelpWindows.h"
#include "app/MainMenu.h"
#include "app/WelcomeWindow.h"
#include "maintenance/MaintenanceWindow.h"
#include "ui/AnalysisWindowView.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace zq {
namespace {

// Set by each constructor. The destructor clears it only while it still points at that shell, so
// destroying an older shell leaves a newer one in place.
Shell *s_instance = nullptr;

const QString kMenuForm = QStringLiteral("frmmenü");
constexpr int kForewordEntry = 11;
constexpr int kMaintenanceEntry = 12;

// A window is open while it and its owners are shown: a window shown with an
// owner goes with its owner.
bool isOpen(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->isVisible())
            return false;
    return true;
}

// A minimised window is restored first, because show and raise alone would leave it minimised.
void bringForward(QWidget *w)
{
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

Shell::Shell(Host &host, QString folder, QObject *parent)
    : QObject(parent), m_host(host), m_folder(std::move(folder))
{
    s_instance = this;
    // The program ends by its own quit check, not when Qt sees no window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Shell::~Shell()
{
    // Iterates a copy, so the loop does not depend on m_windows staying unchanged while windows
    // are deleted.
    const std::vector<QPointer<QWidget>> windows = m_windows;
    for (const QPointer<QWidget> &w : windows)
        delete w.data(); // QPointer is null for windows already gone with their owner
    if (s_instance == this)
        s_instance = nullptr;
}

Shell *Shell::instance()
{
    return s_instance;
}

void Shell::start()
{
    auto *welcome = new WelcomeWindow(*this);
    welcome->show();
    registerWindow(welcome);
}

void Shell::registerWindow(QWidget *w)
{
    if (!w)
        return;
    // Dead entries are pruned on each registration, and a window registered twice is kept once.
    std::erase_if(m_windows, [](const QPointer<QWidget> &p) { return p.isNull(); });
    if (std::any_of(m_windows.begin(), m_windows.end(),
                    [w](const QPointer<QWidget> &p) { return p == w; }))
        return;
    m_windows.emplace_back(w);
}

std::vector<QWidget *> Shell::openWindows() const
{
    std::vector<QWidget *> out;
    for (const QPointer<QWidget> &w : m_windows)
        if (w && isOpen(w))
            out.push_back(w.data());
    return out;
}

QWidget *Shell::findWindow(const QString &objectName) const
{
    for (QWidget *w : openWindows())
        if (w->objectName() == objectName)
            return w;
    return nullptr;
}

void Shell::exitProgram(bool forced)
{
    // programEnded is emitted only on the first forced call; later forced calls just close
    // whatever is still open.
    const bool firstForced = forced && !m_exiting;
    if (forced)
        m_exiting = true;
    // Held as QPointers because closing one window can delete others, such as windows set to
    // delete on close or windows owned by it; gone or already hidden ones are skipped.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget *w : openWindows())
        windows.emplace_back(w);
    for (const QPointer<QWidget> &w : windows) {
        if (!w || !w->isVisible())
            continue;
        w->close();
        // On a forced exit, a window that refused its close is hidden anyway, so it no longer
        // counts as open.
        if (forced && w && w->isVisible())
            w->hide();
    }
    if (firstForced)
        emit programEnded();
    else if (!forced)
        scheduleQuitCheck();
}

void Shell::showMainMenu(QWidget *owner)
{
    // A menu still on screen whose owner has just closed is taken over.
    QWidget *menu = nullptr;
    // Takes the last visible menu in the list. Reparenting keeps Qt::Window so it stays a
    // top-level window, and the saved position is restored after setParent.
    for (const QPointer<QWidget> &w : m_windows)
        if (w && w->isVisible() && w->objectName() == kMenuForm)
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

QWidget *Shell::showMenuEntryWindow(int menuIndex)
{
    QString form;
    const WindowProfile *profile = nullptr;
    // The foreword and maintenance windows have fixed form names. Other indices are looked up by
    // profile, and an index without a profile opens nothing and returns nullptr.
    if (menuIndex == kForewordEntry) {
        form = QStringLiteral("Form1");
    } else if (menuIndex == kMaintenanceEntry) {
        form = QStringLiteral("frmdatpf");
    } else {
        profile = profileByMenuIndex(menuIndex);
        if (!profile)
            return nullptr;
        form = QString::fromUtf8(profile->form);
    }

    // One window per form name: an open one is raised and returned instead of making a second.
    if (QWidget *open = findWindow(form)) {
        bringForward(open);
        return open;
    }

    QWidget *w = nullptr;
    if (menuIndex == kForewordEntry) {
        w = new ForewordWindow(*this);
    } else if (menuIndex == kMaintenanceEntry) {
        w = new MaintenanceWindow(*this);
    } else {
        // Only analysis views get the form name as a fallback object name and are deleted when
        // closed.
        w = new AnalysisWindowView(*profile, *this);
        if (w->objectName().isEmpty())
            w->setObjectName(form);
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(w);
    registerWindow(w);
    return w;
}

void Shell::openHelp(HelpKind kind)
{
    const QString form = HelpWindow::formName(kind);
    if (QWidget *open = findWindow(form)) {
        bringForward(open);
        return;
    }
    auto *w = new HelpWindow(kind, *this);
    bringForward(w);
    registerWindow(w);
}

void Shell::scheduleQuitCheck()
{
    if (m_quitCheckPending || m_exiting)
        return;
    m_quitCheckPending = true;
    // A zero-millisecond timer runs the check after the current handler. For example, when the
    // welcome window closes and then shows the menu, the check finds the menu open and does not
    // end the program.
    QTimer::singleShot(0, this, [this] {
        m_quitCheckPending = false;
        if (!m_exiting && openWindows().empty())
            emit programEnded();
    });
}

} // namespace zq
