/*
 * Implements the Host with Qt. The message, critical and question boxes and the input box take
 * their window title and bold first line from the same helpers, parented to the active window. The
 * wait cursor is a counter: only the first hold pushes the override cursor and only the last
 * release pops it. Random numbers come from the member Mersenne Twister, reseeded by randomize().
 */
#include "ui/QtHost.h"


#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>

namespace zq {
namespace {

const QString programName = QStringLiteral("Zahlenquirl");

QString boxTitle(const QString &title)
{
    // An empty title falls back to the program name, for the window title and the bold first line
    // alike.
    return title.isEmpty() ? programName : title;
}

// Plain text as rich text that shows it unchanged: blanks kept, line
// breaks kept, nothing taken for a tag.
QString asShown(const QString &plain)
{
    QString html = plain.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    // \r\n is replaced before \n, else a CR LF break would leave a stray \r in front of its <br>.
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

// The text of a box: its title again as the first line, in bold, so that a
// desktop that draws no title on the box still shows it; then the text.
QString boxText(const QString &title, const QString &text)
{
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\"><b>") + asShown(boxTitle(title))
                   + QStringLiteral("</b>");
    if (!text.isEmpty())
        html += QStringLiteral("<br>") + asShown(text);
    return html + QStringLiteral("</div>");
}

void setBoxText(QMessageBox &box, const QString &title, const QString &text)
{
    box.setWindowTitle(boxTitle(title));
    box.setTextFormat(Qt::RichText);
    box.setText(boxText(title, text));
}

void okBox(QMessageBox::Icon icon, const QString &text, const QString &title)
{
    QMessageBox box(icon, QString(), QString(), QMessageBox::Ok, QApplication::activeWindow());
    setBoxText(box, title, text);
    // The caption set here replaces the standard button's own text.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    // All holders share one pushed override cursor, so a single restore undoes it.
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
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    setBoxText(box, title, text);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape counts as Cancel, so only OK returns true.
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtHost::inputBox(const QString &prompt, const QString &title,
                                        const QString &defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(boxTitle(title));
    box.setLabelText(boxText(title, prompt));
    // The first label child is switched to rich text, so the bold title markup is rendered rather
    // than shown as tags.
    if (auto *label = box.findChild<QLabel *>())
        label->setTextFormat(Qt::RichText);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancel or closing the box gives nullopt, which callers can tell apart from an empty answer.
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
    // This is false once programEnding() has run, telling a running loop to stop.
    return !exiting();
}

QDateTime QtHost::now()
{
    return QDateTime::currentDateTime();
}

double QtHost::random()
{
    // 53 random bits in [0, 1); never 1.0.
    const std::uint64_t hi = random_() >> 5;
    // hi keeps the top 27 of 32 bits and lo the top 26. hi times 2^26 plus lo spans 53 bits, and
    // dividing by 2^53 maps the result into [0, 1); the largest value is (2^53 - 1) / 2^53.
    const std::uint64_t lo = random_() >> 6;
    return (double(hi) * 67108864.0 + double(lo)) / 9007199254740992.0;
}

void QtHost::randomize()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The seed is the clock ticks, split into low and high 32-bit halves, plus the wall-clock
    // milliseconds, so runs started at different moments get different sequences.
    std::seed_seq seq{std::uint32_t(ticks), std::uint32_t(std::uint64_t(ticks) >> 32),
                      std::uint32_t(QDateTime::currentMSecsSinceEpoch())};
    random_.seed(seq);
}

} // namespace zq
