#pragma once
// Grid files for tests: their bytes built from rows, written and read back.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zq::test {

using GridRows = std::vector<QStringList>;

// The bytes of a grid file: "rows,cols;" then the cells, TAB between cells,
// CR between rows. cols 0: the widest row.
inline QByteArray gridBytes(const GridRows &rows, int cols = 0)
{
    for (const QStringList &r : rows)
        cols = std::max(cols, int(r.size()));
    QByteArray out = QByteArray::number(qsizetype(rows.size())) + ',' + QByteArray::number(cols) + ';';
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += '\r';
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                out += '\t';
            if (c < rows[r].size())
                out += rows[r][c].toLatin1();
        }
    }
    return out;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace zq::test
