#include "ui/QtHost.h"

#include "ui/Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>

namespace zq {
namespace {

const QString programName = QStringLiteral("Zahlenquirl");

void okBox(QMessageBox::Icon icon, const QString &text, const QString &title)
{
    QMessageBox box(icon, title.isEmpty() ? programName : title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    if (hourglassHolders_ > 0)
        QApplication::restoreOverrideCursor();
}

void QtHost::message(const QString &text, const QString &title)
{
    okBox(QMessageBox::NoIcon, text, title);
}

void QtHost::critical(const QString &text, const QString &title)
{
    okBox(QMessageBox::Critical, text, title);
}

bool QtHost::question(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? programName : title, text,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtHost::inputBox(const QString &prompt, const QString &title,
                                        const QString &defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? programName : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

void QtHost::holdHourglass()
{
    if (hourglassHolders_++ == 0)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtHost::releaseHourglass()
{
    // A release without a hold changes nothing.
    if (hourglassHolders_ == 0)
        return;
    if (--hourglassHolders_ == 0)
        QApplication::restoreOverrideCursor();
}

bool QtHost::yieldEvents()
{
    QCoreApplication::processEvents();
    return !exiting();
}

bool QtHost::exiting() const
{
    const Shell *shell = Shell::instance();
    return shell && shell->exiting();
}

QDateTime QtHost::now()
{
    return QDateTime::currentDateTime();
}

double QtHost::random()
{
    // 53 random bits in [0, 1); never 1.0.
    const std::uint64_t hi = random_() >> 5;
    const std::uint64_t lo = random_() >> 6;
    return (double(hi) * 67108864.0 + double(lo)) / 9007199254740992.0;
}

void QtHost::randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{std::uint32_t(ticks), std::uint32_t(std::uint64_t(ticks) >> 32),
                      std::uint32_t(QDateTime::currentMSecsSinceEpoch())};
    random_.seed(seq);
}

} // namespace zq
