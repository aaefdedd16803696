#include "maintenance/core/online/HistoryInstall.h"

#include "maintenance/core/online/DrawText.h"
#include "store/GridModel.h"
#include "store/HistoryLayout.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zq {
namespace {

// A cell that holds more than blanks and control characters.
bool holdsText(QStringView t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() > 0x20 && !ch.isSpace(); });
}

bool rowHoldsText(const TextBlock &cells, int r)
{
    for (int c = 0; c < cells.cols; ++c)
        if (holdsText(cells.at(r, c)))
            return true;
    return false;
}

bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// "dd.mm.yyyy", a day that month and year have.
bool isDrawDate(QStringView t)
{
    if (t.size() != 10 || t[2] != u'.' || t[5] != u'.')
        return false;
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!digit(t[i]))
            return false;
    const auto number = [t](qsizetype from, qsizetype n) { return t.sliced(from, n).toInt(); };
    return QDate(number(6, 4), number(3, 2), number(0, 2)).isValid();
}

// 1..49 in plain decimal, as the history files write the numbers; 0 otherwise.
int drawNumber(QStringView t)
{
    if (t.size() == 1 && t[0] >= u'1' && t[0] <= u'9')
        return t[0].unicode() - u'0';
    if (t.size() == 2 && t[0] >= u'1' && t[0] <= u'4' && digit(t[1]))
        return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
    return 0;
}

// A real date and six different numbers 1..49.
bool isDraw(const TextBlock &cells, int r)
{
    if (!isDrawDate(cells.at(r, HistoryLayout::dateColumn)))
        return false;
    quint64 seen = 0;
    for (int k = 1; k <= HistoryLayout::numberCount; ++k) {
        const int n = drawNumber(cells.at(r, HistoryLayout::numberColumn(k)));
        if (n == 0 || (seen & (quint64(1) << n)))
            return false;
        seen |= quint64(1) << n;
    }
    return true;
}

// A row's cells as a box shows them: blanks between, anything unprintable
// as "?", at most about 60 characters.
QString shownRow(const TextBlock &cells, int r)
{
    QStringList parts;
    for (int c = 0; c <= HistoryLayout::lastNumberColumn() && c < cells.cols; ++c)
        parts << cells.at(r, c);
    QString text = parts.join(u' ');
    for (QChar &ch : text)
        if (!ch.isPrint())
            ch = u'?';
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The draws of a history file that is there: its rows below the header
// that hold anything.
int drawRows(const TextBlock &cells)
{
    int n = 0;
    for (int r = 1; r < cells.rows; ++r)
        n += rowHoldsText(cells, r) ? 1 : 0;
    return n;
}

JudgedHistory refused(InstallResult result, const QString &reason) { return {result, reason, {}, 0}; }

} // namespace

JudgedHistory judgeHistoryBytes(const QByteArray &downloaded, const QString &fileName)
{
    const QString notHistory = QStringLiteral("Die Datei \"%1\" ist keine vollständige Ziehungsdatei: ").arg(fileName);
    TextBlock cells;
    GridFit fit = GridFit::Short;
    const ReadResult read = parseGridFile(downloaded, cells, &fit);
    if (!read.read())
        return refused(InstallResult::NotHistory, notHistory + read.reason);
    if (fit != GridFit::Exact)
        return refused(InstallResult::CutShort,
                       QStringLiteral("Die Datei \"%1\" kam nicht vollständig an: Sie enthält weniger Zeilen oder "
                                      "Zellen, als ihr Kopf nennt.")
                           .arg(fileName));
    // Judged as it will be written: without control characters.
    for (QString &t : cells.cells) {
        if (QString clean = withoutControlChars(t); clean.size() != t.size())
            t = std::move(clean);
    }
    if (cells.cols < HistoryLayout::lastNumberColumn() + 1 || cells.cols > HistoryLayout::columnCount)
        return refused(InstallResult::NotHistory,
                       notHistory + QStringLiteral("Sie hat %1 Spalten statt 7 oder 8.").arg(cells.cols));
    if (!rowHoldsText(cells, 0))
        return refused(InstallResult::NotHistory, notHistory + QStringLiteral("Ihre Kopfzeile ist leer."));
    if (cells.rows < 2)
        return refused(InstallResult::NotHistory, notHistory + QStringLiteral("Sie enthält keine Ziehung."));
    for (int r = 1; r < cells.rows; ++r) {
        if (!isDraw(cells, r))
            return refused(InstallResult::NoDraw,
                           QStringLiteral("Die Datei \"%1\" enthält in Zeile %2 unter der Kopfzeile keine Ziehung "
                                          "(\"%3\"). Eine Ziehung ist ein Datum TT.MM.JJJJ und sechs verschiedene "
                                          "Zahlen von 1 bis 49.")
                               .arg(fileName)
                               .arg(r)
                               .arg(shownRow(cells, r)));
    }
    GridModel grid(1, 1);
    putGridFileCells(cells, grid);
    JudgedHistory out;
    out.result = InstallResult::Installed;
    out.bytes = gridFileBytes(grid);
    out.draws = cells.rows - 1;
    return out;
}

void judgeAgainstTarget(JudgedHistory &judged, const QString &target)
{
    if (judged.result != InstallResult::Installed)
        return;
    const QString name = QFileInfo(target).fileName();
    QByteArray old;
    const ReadResult oldFile = readGridFileBytes(target, old);
    TextBlock oldCells;
    const ReadResult oldRead = oldFile.read() ? parseGridFile(old, oldCells) : oldFile;
    if (oldRead.status == ReadStatus::Unreadable) {
        judged = refused(InstallResult::TargetUnreadable,
                         QStringLiteral("Die vorhandene Datei \"%1\" kann nicht gelesen werden. %2 Sie wird nicht "
                                        "ersetzt; löschen Sie sie von Hand, wenn der Download sie ersetzen soll.")
                             .arg(name, oldRead.reason));
        return;
    }
    const int oldDraws = oldRead.read() ? drawRows(oldCells) : 0;
    if (judged.draws < oldDraws)
        judged = refused(InstallResult::Shrinks,
                         QStringLiteral("Die heruntergeladene Datei \"%1\" enthält weniger Ziehungen (%2) als die "
                                        "vorhandene (%3). Die vorhandene Datei bleibt, wie sie war.")
                             .arg(name)
                             .arg(judged.draws)
                             .arg(oldDraws));
}

HistoryInstall InstallHistoryFile(const QString &downloaded, const QString &target)
{
    const QString name = QFileInfo(target).fileName();
    QByteArray bytes;
    const ReadResult read = readGridFileBytes(downloaded, bytes);
    QFile::remove(downloaded);
    const JudgedHistory judged =
        read.read() ? judgeHistoryBytes(bytes, name)
                    : refused(InstallResult::NotHistory,
                              QStringLiteral("Die heruntergeladene Datei \"%1\" lässt sich nicht lesen. %2")
                                  .arg(name, read.reason));
    return installJudged(std::move(judged), target);
}

HistoryInstall installJudged(JudgedHistory judged, const QString &target)
{
    judgeAgainstTarget(judged, target);
    if (judged.result != InstallResult::Installed)
        return {judged.result, judged.reason, {}};
    if (const auto error = saveFileBytes(target, judged.bytes))
        return {InstallResult::SaveFailed, {}, *error};
    return {InstallResult::Installed, {}, {}};
}

} // namespace zq
