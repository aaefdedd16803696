#include "store/GridFile.h"

#include "store/Cp1252.h"
#include "store/GridModel.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace zq {
namespace {

constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;

// A count of the head: optional blanks, then decimal digits, then optional
// blanks. Anything else, zero or an overflow gives nothing.
std::optional<qint64> headCount(QByteArrayView part)
{
    qsizetype i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    qint64 value = 0;
    qsizetype digits = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (part[i] - '0');
        if (value > maxFileCells)
            return std::nullopt;
    }
    while (i < part.size() && part[i] == ' ')
        ++i;
    if (digits == 0 || i != part.size() || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

ReadResult FlexGrid_Read(const QString &sFile, GridModel &oGrid)
{
    QFileInfo info(sFile);
    if (!info.exists())
        return ReadResult::Missing;
    if (!info.isFile() || info.size() > maxFileBytes)
        return ReadResult::Unreadable;
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    file.close();

    const qsizetype semi = bytes.indexOf(';');
    if (semi < 0)
        return ReadResult::NoHead;
    const QByteArrayView head(bytes.constData(), semi);
    const qsizetype comma = head.indexOf(',');
    if (comma < 0)
        return ReadResult::NoHead;
    const auto fileRows = headCount(head.first(comma));
    const auto fileCols = headCount(head.sliced(comma + 1));
    if (!fileRows || !fileCols || *fileRows * *fileCols > maxFileCells)
        return ReadResult::NoHead;
    // Reading only ever raises the counts; a small head must not blow a wide
    // or long grid up past the limit either.
    const qint64 oldCells = qint64(oGrid.rows()) * oGrid.cols();
    const qint64 newCells = std::max<qint64>(oGrid.rows(), *fileRows)
                            * std::max<qint64>(oGrid.cols(), *fileCols);
    if (newCells > oldCells && newCells > maxFileCells)
        return ReadResult::NoHead;

    oGrid.clear();
    if (oGrid.rows() < *fileRows)
        oGrid.setRows(int(*fileRows));
    if (oGrid.cols() < *fileCols)
        oGrid.setCols(int(*fileCols));
    oGrid.setRow(0);
    oGrid.setCol(0);
    oGrid.setRowSel(int(*fileRows - 1));
    oGrid.setColSel(int(*fileCols - 1));
    oGrid.setClip(decodeCp1252(bytes.sliced(semi + 1)));
    oGrid.setRow(0);
    oGrid.setCol(0);
    return ReadResult::Read;
}

QByteArray gridFileBytes(const GridModel &grid)
{
    QString body;
    for (int r = 0; r < grid.rows(); ++r) {
        if (r > 0)
            body += QLatin1Char('\r');
        for (int c = 0; c < grid.cols(); ++c) {
            if (c > 0)
                body += QLatin1Char('\t');
            QString cell = grid.text(r, c);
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

std::optional<SaveError> FlexGrid_Save(const QString &sFile, const GridModel &oGrid)
{
    QSaveFile file(sFile);
    if (!file.open(QIODevice::WriteOnly))
        return SaveError{int(file.error()), file.errorString()};
    const QByteArray bytes = gridFileBytes(oGrid);
    if (file.write(bytes) != bytes.size()) {
        SaveError e{int(file.error()), file.errorString()};
        file.cancelWriting();
        return e;
    }
    if (!file.commit())
        return SaveError{int(file.error()), file.errorString()};
    return std::nullopt;
}

void MSFlexGrid_InsertRow(GridModel &Grid, int nInsertPos, int nRows)
{
    Grid.insertRows(nInsertPos, nRows);
}

QString saveErrorMessage(const SaveError &e)
{
    return QStringLiteral("Fehler beim Speichern!\n%1 %2").arg(e.number).arg(e.text);
}

} // namespace zq
