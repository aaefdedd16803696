/*
 * Gives the plain top-level windows their shared life cycle: each is a window deleted on close,
 * registered with the Shell on every show, loaded once after its first real show, and followed by
 * a quit check when closed.
 */
#include "ui/ShellWindow.h"

#include "ui/Shell.h"
#include "ui/Twips.h"

#include <QCloseEvent>

namespace zq {

ShellWindow::ShellWindow(Shell &shell, const QString &form, QWidget *owner)
    : QWidget(owner, Qt::Window), shell_(shell)
{
    setObjectName(form);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ShellWindow::setBackground(std::int32_t bgr)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColor(bgr));
    setPalette(pal);
    setAutoFillBackground(true);
}

void ShellWindow::setClientTwips(int width, int height, bool fixed)
{
    const QSize s(twipsToPx(width, this), twipsToPx(height, this));
    // A fixed size also keeps the user from resizing the window.
    if (fixed)
        setFixedSize(s);
    else
        resize(s);
}

void ShellWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // isVisible() is checked after the show because a window can stay hidden. loaded_ is set
    // before load(), so a show inside load() does not run it again.
    if (visible && isVisible() && !loaded_) {
        loaded_ = true;
        load();
    }
}

void ShellWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    shell_.registerWindow(this);
}

void ShellWindow::closeEvent(QCloseEvent *e)
{
    e->accept();
    shell_.scheduleQuitCheck();
}

} // namespace zq
