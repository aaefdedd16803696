/*
 * Judges a downloaded history file's bytes, then the file they would replace, and writes the
 * accepted files as one change. judgeHistoryBytes parses the bytes and stops at the first check
 * that fails. Otherwise it keeps the bytes as they will be written, along with the count of draws.
 * judgeAgainstTarget then stamps and reads the file in the folder, and may turn an accepted
 * judgement into a refusal, dropping its bytes. installHistoryFiles runs that second judgement on
 * each file in turn and hands the files to writeHistoryFiles only when every one is still
 * accepted, so one refusal leaves all files unchanged.
 */
#include "maintenance/core/online/HistoryInstall.h"

#include "maintenance/core/online/DrawText.h"
#include "store/GridModel.h"
#include "store/HistoryLayout.h"

#include <QDate>
#include <QDir>

#include <algorithm>

namespace zq {
namespace {

// A cell that holds more than blanks and control characters.
bool holdsText(QStringView t)
{
    // Code points up to 0x20, and any other whitespace, count as empty, so a cell of only tabs and
    // blanks gives false.
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() > 0x20 && !ch.isSpace(); });
}

bool rowHoldsText(const TextBlock &cells, int r)
{
    // Looks at every column of row r; one cell with text is enough.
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
    // Positions 2 and 5 are the dots, and the eight others must be ASCII digits, so signs or
    // blanks that toInt would accept never reach it.
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!digit(t[i]))
            return false;
    const auto number = [t](qsizetype from, qsizetype n) { return t.sliced(from, n).toInt(); };
    // QDate refuses days the month lacks, so a 31st of April, or a 29th of February in a year
    // without a leap day, fails although its digits pass.
    return QDate(number(6, 4), number(3, 2), number(0, 2)).isValid();
}

// 1..49 in plain decimal, as the history files write the numbers; 0 otherwise.
int drawNumber(QStringView t)
{
    // One digit 1..9, or two digits whose first is 1..4: "49" gives 49, while "07", "0" and "50"
    // give 0.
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
    // Bit n of seen marks number n as taken, and n is at most 49, so the shift stays inside 64
    // bits. A row of 5, 12, 5, ... returns false at the second 5.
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
    // Only the columns up to the last number column are shown, and no more than the row has.
    for (int c = 0; c <= HistoryLayout::lastNumberColumn() && c < cells.cols; ++c)
        parts << cells.at(r, c);
    QString text = parts.join(u' ');
    for (QChar &ch : text)
        if (!ch.isPrint())
            ch = u'?';
    // 57 characters plus the three dots keep a long row at 60.
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The draws of a history file that is there: its rows below the header
// that hold anything.
int drawRows(const TextBlock &cells)
{
    int n = 0;
    // Counts rows that are not blank, not checked draws, so each odd row of an old file still
    // counts against the download.
    for (int r = 1; r < cells.rows; ++r)
        n += rowHoldsText(cells, r) ? 1 : 0;
    return n;
}

// A refusal carries no bytes, no draws and no file name; judgeHistoryBytes adds the name
// afterwards.
JudgedHistory refused(InstallResult result, const QString &reason) { return {result, reason, {}, 0, {}, {}}; }

JudgedHistory judgedBytes(const QByteArray &downloaded, const QString &fileName)
{
    const QString notHistory = QStringLiteral("Die Datei %1 ist keine vollständige Ziehungsdatei: ").arg(quoted(fileName));
    TextBlock cells;
    GridShape fit;
    // fit tells how the rows matched the size the head names, and it is checked before the cells
    // are used.
    const ReadResult read = parseGridFile(downloaded, cells, &fit);
    if (!read.read())
        return refused(InstallResult::NotHistory, notHistory + read.reason);
    // A row with too few cells makes the file malformed, while any other shape that is not Exact
    // means the data ended early and is reported as cut short.
    if (fit.shape == GridFit::ShortRow)
        return refused(InstallResult::NotHistory,
                       notHistory + QStringLiteral("Zeile %1 der Datei enthält weniger als die %2 Zellen, die ihr Kopf "
                                                   "nennt.")
                                        .arg(fit.row + 1)
                                        .arg(cells.cols));
    if (fit.shape != GridFit::Exact)
        return refused(InstallResult::CutShort,
                       QStringLiteral("Die Datei %1 kam nicht vollständig an: Sie endet, bevor alle Zeilen und "
                                      "Zellen da sind, die ihr Kopf nennt.")
                           .arg(quoted(fileName)));
    // Judged as it will be written: without control characters.
    for (QString &t : cells.cells) {
        // Only cells that actually lose characters are replaced.
        if (QString clean = withoutControlChars(t); clean.size() != t.size())
            t = std::move(clean);
    }
    // The column count must reach the last number column and stay within the layout's column
    // count.
    if (cells.cols < HistoryLayout::lastNumberColumn() + 1 || cells.cols > HistoryLayout::columnCount)
        return refused(InstallResult::NotHistory,
                       notHistory + QStringLiteral("Sie hat %1 Spalten statt 7 oder 8.").arg(cells.cols));
    if (!rowHoldsText(cells, 0))
        return refused(InstallResult::NotHistory, notHistory + QStringLiteral("Ihre Kopfzeile ist leer."));
    if (cells.rows < 2)
        return refused(InstallResult::NotHistory, notHistory + QStringLiteral("Sie enthält keine Ziehung."));
    // The first row below the header that is no draw ends the judgement; the row number in the box
    // counts the header as row 1.
    for (int r = 1; r < cells.rows; ++r) {
        if (!isDraw(cells, r))
            return refused(InstallResult::NoDraw,
                           QStringLiteral("Zeile %1 der Datei %2 ist keine Ziehung (\"%3\"). Eine Ziehung ist ein "
                                          "Datum TT.MM.JJJJ und sechs verschiedene Zahlen von 1 bis 49.")
                               .arg(r + 1)
                               .arg(quoted(fileName), shownRow(cells, r)));
    }
    // The cells go through a grid and back out as bytes, so out.bytes is exactly what writing the
    // grid produces, not what the server sent.
    GridModel grid(1, 1);
    putGridFileCells(cells, grid);
    JudgedHistory out;
    out.result = InstallResult::Installed;
    out.bytes = gridFileBytes(grid);
    out.draws = cells.rows - 1;
    return out;
}

} // namespace

JudgedHistory judgeHistoryBytes(const QByteArray &downloaded, const QString &fileName)
{
    JudgedHistory out = judgedBytes(downloaded, fileName);
    // Set for every outcome, refused or not, so callers can always name the file.
    out.fileName = fileName;
    return out;
}

void judgeAgainstTarget(JudgedHistory &judged, const QString &folder)
{
    // A refused file is left as it is; only an accepted one is checked against its target.
    if (judged.result != InstallResult::Installed)
        return;
    const QString &name = judged.fileName;
    const QString target = QDir(folder).filePath(name);
    // Taken before the read: a change during it makes the stamp stale too.
    judged.target = FileStamp::of(target);
    QByteArray old;
    const ReadResult oldFile = readGridFileBytes(target, old);
    TextBlock oldCells;
    // When the file cannot be read, its result passes through unchanged, so its status decides
    // below just as a parse failure would.
    const ReadResult oldRead = oldFile.read() ? parseGridFile(old, oldCells) : oldFile;
    const auto refuse = [&judged](InstallResult result, const QString &reason) {
        judged.result = result;
        judged.reason = reason;
        judged.bytes.clear();
    };
    // Only Unreadable blocks here; any other result that did not read counts as zero old draws
    // below and never stops the download.
    if (oldRead.status == ReadStatus::Unreadable) {
        refuse(InstallResult::TargetUnreadable,
               QStringLiteral("Die vorhandene Datei %1 kann nicht gelesen werden. %2 Sie wird nicht ersetzt; "
                              "löschen Sie sie von Hand, wenn der Download sie ersetzen soll.")
                   .arg(quoted(name), oldRead.reason));
        return;
    }
    const int oldDraws = oldRead.read() ? drawRows(oldCells) : 0;
    // Equal counts pass: an old file with 2000 draw rows accepts a download of 2000 or more and
    // refuses one of 1999.
    if (judged.draws < oldDraws)
        refuse(InstallResult::Shrinks, QStringLiteral("Die heruntergeladene Datei %1 enthält weniger Ziehungen "
                                                      "(%2) als die vorhandene (%3). Die vorhandene Datei bleibt, wie "
                                                      "sie war.")
                                           .arg(quoted(name))
                                           .arg(judged.draws)
                                           .arg(oldDraws));
}

HistoryInstall installHistoryFiles(const QString &folder, std::vector<JudgedHistory> judged)
{
    HistoryInstall out;
    std::vector<HistoryFileChange> changes;
    // Judged in order; the first refusal returns its result, name and reason, and nothing is
    // written, not even the files already judged good.
    for (JudgedHistory &j : judged) {
        judgeAgainstTarget(j, folder);
        if (j.result != InstallResult::Installed) {
            out.result = j.result;
            out.fileName = j.fileName;
            out.reason = j.reason;
            return out;
        }
        // The bytes move into the change list, leaving the judgement's copy empty.
        changes.push_back({j.fileName, std::move(j.bytes), j.target});
    }
    // Reached only when all files passed; whether the write happened is recorded in out.write.
    out.write = writeHistoryFiles(folder, changes);
    return out;
}

} // namespace zq
