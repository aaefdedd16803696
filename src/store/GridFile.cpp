/*
 * Reads and writes grid files of the form "rows,cols;" followed by TAB- and CR-separated cells. A
 * read goes from readGridFileBytes, which checks the path, the size and read errors, through
 * parseGridFile. That step reads the head's counts, checks them with headFault and uses gridFit to
 * measure the body against them. putGridFileCells then refuses growth past maxFileCells and loads
 * the cells into the GridModel. A save builds the bytes with gridFileBytes after saveRefusal and
 * the byte limit have passed, and hands them to saveFileBytes. Failures carry an errno and German
 * wording, shaped by systemError and errorText.
 */
#include "store/GridFile.h"

#include "store/Cp1252.h"
#include "store/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace zq {
namespace {

// A count of the head: leading blanks are skipped, then the decimal digits
// are read; whatever follows them is ignored, and a part without digits
// reads 0. Large counts stop just past the cell limit, which refuses them.
qint64 headCount(QByteArrayView part)
{
    qsizetype i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    qint64 value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = std::min(value * 10 + (part[i] - '0'), maxFileCells + 1);
    return value;
}

ReadResult refused(ReadStatus status, const QString &reason) { return {status, reason}; }

// Why a head that has its counts cannot be read, or nothing.
std::optional<QString> headFault(qint64 rows, qint64 cols)
{
    if (rows < 1)
        return QStringLiteral("Der Kopf der Datei nennt keine Zeilenzahl.");
    if (cols < 1)
        return QStringLiteral("Der Kopf der Datei nennt keine Spaltenzahl.");
    if (cols > maxFileColumns)
        return QStringLiteral("Der Kopf der Datei nennt mehr als %1 Spalten.").arg(maxFileColumns);
    // headCount caps each count at maxFileCells + 1, so this product stays well inside qint64.
    if (rows * cols > maxFileCells)
        return QStringLiteral("Der Kopf der Datei nennt mehr als %1 Zellen.").arg(maxFileCells);
    return std::nullopt;
}

// Reading only ever raises the counts; a small head must not blow a wide or
// long grid up past the limit either.
std::optional<QString> growthFault(qint64 rows, qint64 cols, const GridModel &g)
{
    const qint64 oldCells = qint64(g.rows()) * g.cols();
    // A read grows each count to the larger of grid and file and never shrinks it. Example: a grid
    // of 100000 x 10 and a file of 5 x 30 give 100000 x 30 = 3000000 cells, which is more than
    // before and over the limit, so the file is refused. A grid already past the limit may still
    // read a file that does not enlarge it.
    const qint64 newCells = std::max<qint64>(g.rows(), rows) * std::max<qint64>(g.cols(), cols);
    if (newCells > oldCells && newCells > maxFileCells)
        return QStringLiteral("Mit der Datei hätte die Tabelle mehr als %1 Zellen.").arg(maxFileCells);
    return std::nullopt;
}

// Why the reader would refuse the grid's file, or nothing.
std::optional<SaveError> saveRefusal(const GridModel &g)
{
    const QString keep = QStringLiteral(" Die Datei bleibt, wie sie war.");
    // These are the same column and cell limits that headFault applies, so the writer never writes
    // a head that the reader refuses for its size.
    if (g.cols() > maxFileColumns)
        return SaveError{EFBIG, QStringLiteral("Die Tabelle hat %1 Spalten, eine Datei höchstens %2.")
                                        .arg(g.cols())
                                        .arg(maxFileColumns)
                                    + keep};
    if (qint64(g.rows()) * g.cols() > maxFileCells)
        return SaveError{EFBIG, QStringLiteral("Die Tabelle hat %1 Zeilen zu %2 Spalten, mehr als die %3 Zellen "
                                               "einer Datei.")
                                        .arg(g.rows())
                                        .arg(g.cols())
                                        .arg(maxFileCells)
                                    + keep};
    return std::nullopt;
}

} // namespace

GridShape gridFit(QByteArrayView body, qint64 rows, qint64 cols)
{
    // r and c count the row and the cell within it as separators pass; firstShort is the first row
    // before the last that ended with fewer than cols cells.
    qint64 r = 0, c = 0;
    qint64 firstShort = -1;
    // Every row is there: short only in its last row is a file cut there.
    const auto allRows = [&](bool lastFull) {
        if (firstShort >= 0)
            return GridShape{GridFit::ShortRow, firstShort};
        return lastFull ? GridShape{} : GridShape{GridFit::Short, rows - 1};
    };
    const char *p = body.data();
    const char *const end = p + body.size();
    // Only TAB and CR separate, and LF is cell text. With rows 2 and cols 3: "a\tb\tc\rd\te\tf" is
    // Exact; "a\tb\rd\te\tf" is ShortRow at row 0; "a\tb\tc\rd" is Short at row 1;
    // "a\tb\tc\rd\te\tf\r\n" is Exact; anything more after that last CR is ExtraRows.
    for (; p != end; ++p) {
        if (*p == '\t') {
            // A TAB that opens a cell past the last column ends the scan at once, whatever
            // follows.
            if (++c >= cols)
                return {GridFit::ExtraCells, r};
        } else if (*p == '\r') {
            if (r >= rows - 1) {
                // After the last row only a line end may stand.
                const QByteArrayView rest(p + 1, end - p - 1);
                if (!rest.isEmpty() && rest != "\n")
                    return {GridFit::ExtraRows, rows};
                return allRows(c == cols - 1);
            }
            if (c != cols - 1 && firstShort < 0)
                firstShort = r;
            ++r;
            c = 0;
        }
    }
    // Text that ends before the last row is Short at the row it ends in, even when an earlier row
    // was short too.
    if (r < rows - 1)
        return {GridFit::Short, r};
    return allRows(c == cols - 1);
}

ReadResult readGridFileBytes(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {ReadStatus::Missing, {}};
    if (info.isDir())
        return refused(ReadStatus::Unreadable, QStringLiteral("Unter dem Namen der Datei steht ein Ordner."));
    if (!info.isFile())
        return refused(ReadStatus::Unreadable, QStringLiteral("Das ist keine gewöhnliche Datei."));
    // The size is checked before the file is opened, so an oversized file is never loaded.
    if (info.size() > maxFileBytes)
        return refused(ReadStatus::Unreadable,
                       QStringLiteral("Die Datei ist größer als %1 MB.").arg(maxFileBytes / (1024 * 1024)));
    QFile file(path);
    // errno is cleared before each call so that systemError does not blame a number left by an
    // earlier call; if the call leaves none, systemError works out a cause itself.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return refused(ReadStatus::Unreadable, QStringLiteral("Die Datei lässt sich nicht öffnen: %1.")
                                                   .arg(errorText(systemError(errno, file, path))));
    errno = 0;
    QByteArray read = file.readAll();
    // An empty result cannot tell a failure from an empty file, so the device's error state
    // decides.
    if (file.error() != QFileDevice::NoError)
        return refused(ReadStatus::Unreadable, QStringLiteral("Die Datei lässt sich nicht lesen: %1.")
                                                   .arg(errorText(systemError(errno, file, path))));
    // bytes is replaced only here, so the caller's buffer stays untouched on every refusal.
    bytes = std::move(read);
    return {ReadStatus::Read, {}};
}

ReadResult parseGridFile(const QByteArray &bytes, TextBlock &cells, GridShape *fit)
{
    if (bytes.isEmpty())
        return refused(ReadStatus::NoGrid, QStringLiteral("Die Datei ist leer."));
    // Without a head the file holds something else, which a save would replace.
    const qsizetype semi = bytes.indexOf(';');
    // The comma is searched only before the first ';', so a comma inside a cell never counts as
    // the head's; with no ';' at all comma is -1 too. Example: "3,2;a\tb\rc\td" gives rows 3 and
    // cols 2 and reads as Short.
    const qsizetype comma = semi < 0 ? -1 : QByteArrayView(bytes.constData(), semi).indexOf(',');
    if (comma < 0)
        return refused(ReadStatus::Unreadable,
                       QStringLiteral("Die Datei beginnt nicht mit Zeilen- und Spaltenzahl."));
    const QByteArrayView head(bytes.constData(), semi);
    const qint64 fileRows = headCount(head.first(comma));
    const qint64 fileCols = headCount(head.sliced(comma + 1));
    if (const auto fault = headFault(fileRows, fileCols))
        return refused(ReadStatus::Unreadable, *fault);
    // Rows or cells past the head's counts would be lost at the next save.
    const GridShape shape = gridFit(QByteArrayView(bytes).sliced(semi + 1), fileRows, fileCols);
    // fit is set before the refusals below, so a caller also learns the shape of a refused file.
    if (fit)
        *fit = shape;
    if (shape.shape == GridFit::ExtraRows)
        return refused(ReadStatus::Unreadable,
                       QStringLiteral("Die Datei enthält mehr als die %1 Zeilen, die ihr Kopf nennt.").arg(fileRows));
    if (shape.shape == GridFit::ExtraCells)
        return refused(ReadStatus::Unreadable,
                       QStringLiteral("Zeile %1 der Datei enthält mehr als die %2 Zellen, die ihr Kopf nennt.")
                           .arg(shape.row + 1)
                           .arg(fileCols));
    // Short and ShortRow are accepted, and splitClipText leaves the missing cells empty. headFault
    // has bounded both counts by maxFileCells, so the int casts are exact.
    cells = splitClipText(decodeCp1252(bytes.sliced(semi + 1)), int(fileRows), int(fileCols));
    return {ReadStatus::Read, {}};
}

ReadResult readGridFileCells(const QString &path, TextBlock &cells)
{
    QByteArray bytes;
    const ReadResult read = readGridFileBytes(path, bytes);
    return read.read() ? parseGridFile(bytes, cells) : read;
}

namespace {

// Cells is either the TextBlock or the shared pointer to it, which picks the matching
// GridModel::resetTo; the growth check always uses the block's counts.
template <typename Cells>
ReadResult putCells(const TextBlock &block, const Cells &cells, GridModel &grid)
{
    if (const auto fault = growthFault(block.rows, block.cols, grid))
        return refused(ReadStatus::Unreadable, *fault);
    // setRow and setCol each collapse the selection, so after a read the cursor is on cell (0, 0)
    // with nothing else selected.
    grid.resetTo(cells);
    grid.setRow(0);
    grid.setCol(0);
    return {ReadStatus::Read, {}};
}

} // namespace

ReadResult putGridFileCells(const TextBlock &cells, GridModel &grid) { return putCells(cells, cells, grid); }

ReadResult putGridFileCells(const std::shared_ptr<const TextBlock> &cells, GridModel &grid)
{
    // A null pointer is read as an empty block, which growthFault never refuses because it grows
    // nothing.
    return cells ? putCells(*cells, cells, grid) : putGridFileCells(TextBlock{}, grid);
}

ReadResult FlexGrid_Read(const QString &path, GridModel &grid)
{
    TextBlock cells;
    const ReadResult read = readGridFileCells(path, cells);
    return read.read() ? putGridFileCells(cells, grid) : read;
}

QByteArray gridFileBytes(const GridModel &grid)
{
    QString body;
    // Rows are joined by CR and cells by TAB, with nothing after the last of either; gridFit calls
    // that shape Exact.
    for (int r = 0; r < grid.rows(); ++r) {
        if (r > 0)
            body += QLatin1Char('\r');
        for (int c = 0; c < grid.cols(); ++c) {
            if (c > 0)
                body += QLatin1Char('\t');
            QString cell = grid.text(r, c);
            // A TAB or CR left inside a cell would be read back as a separator and shift the cells
            // after it.
            for (QChar &ch : cell) {
                if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
                    ch = QLatin1Char(' ');
            }
            body += cell;
        }
    }
    QByteArray out = QByteArray::number(grid.rows()) + ',' + QByteArray::number(grid.cols()) + ';';
    out += encodeCp1252(body);
    return out;
}

std::optional<SaveError> saveFileBytes(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a short write shows at once, with its errno.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return systemError(errno, file, path);
    // write may take fewer bytes than offered, so the loop continues from where the last call
    // stopped; a result of 0 or less is a failure.
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            // The error is taken before cancelWriting, so the report is the failed write's errno
            // and wording; the temporary is then discarded and the old file stays.
            const SaveError e = systemError(errno, file, path);
            file.cancelWriting();
            return e;
        }
        done += n;
    }
    errno = 0;
    // Only commit replaces the target, so every earlier return leaves the old file as it was.
    if (!file.commit())
        return systemError(errno, file, path);
    return std::nullopt;
}

std::optional<SaveError> gridFileBytesForSave(const GridModel &grid, QByteArray &bytes)
{
    if (auto refusal = saveRefusal(grid))
        return refusal;
    QByteArray out = gridFileBytes(grid);
    // The size is known only once the bytes are built, so this check comes after saveRefusal; it
    // uses the same maxFileBytes that readGridFileBytes applies when reading.
    if (out.size() > maxFileBytes)
        return SaveError{EFBIG, QStringLiteral("Die Datei würde größer als %1 MB. Die Datei bleibt, wie sie war.")
                                    .arg(maxFileBytes / (1024 * 1024))};
    bytes = std::move(out);
    return std::nullopt;
}

std::optional<SaveError> FlexGrid_Save(const QString &path, const GridModel &grid)
{
    QByteArray bytes;
    if (auto refusal = gridFileBytesForSave(grid, bytes))
        return refusal;
    return saveFileBytes(path, bytes);
}

void MSFlexGrid_InsertRow(GridModel &grid, int insertAt, int count)
{
    grid.insertRows(insertAt, count);
}

// The system's error number and wording for a failed open, write or rename.
// Where the system left no number, the cause is found out here.
SaveError systemError(int number, const QFileDevice &file, const QString &path)
{
    // Example: a save to a path that names a folder can fail with errno 0, and this turns it into
    // EISDIR; a path whose folder is missing gives ENOENT. Any other case gives EIO with Qt's own
    // error string.
    if (number == 0) {
        const QFileInfo info(path);
        if (info.isDir())
            number = EISDIR;
        else if (!info.absoluteDir().exists())
            number = ENOENT;
    }
    if (number == 0)
        return {EIO, file.errorString()};
    return {number, qt_error_string(number)};
}

QString errorText(const SaveError &e)
{
    // Example: {28, " No space left on device. "} gives "28 No space left on device". Every
    // trailing full stop is removed, so saveFailureText adds exactly one.
    QString words = e.text.trimmed();
    while (words.endsWith(u'.'))
        words.chop(1);
    return QStringLiteral("%1 %2").arg(e.number).arg(words);
}

QString saveFailureText(const SaveError &e, const QString &fileName)
{
    return QStringLiteral("%1.\nDie Datei %2 konnte nicht geschrieben werden.").arg(errorText(e), quoted(fileName));
}

QString quoted(const QString &fileName)
{
    return QStringLiteral("\"%1\"").arg(fileName);
}

QString quotedNames(const QStringList &fileNames)
{
    QStringList shown;
    for (const QString &name : fileNames)
        shown << quoted(name);
    // Fewer than two names need no separator, and an empty list gives an empty string.
    if (shown.size() < 2)
        return shown.join(QString());
    const QString last = shown.takeLast();
    return shown.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

} // namespace zq
