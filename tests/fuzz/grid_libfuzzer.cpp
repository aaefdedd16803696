// Coverage-guided entry point for the grid file reader (libFuzzer). Not part
// of the CMake build; see the build line below.
//
// The first input byte picks the shape of the grid that the rest of the input
// is read into. Any broken invariant aborts.
//
// Build and run from the repository root (clang with libFuzzer):
//   /usr/lib/qt6/libexec/moc src/store/GridModel.h -o /tmp/moc_GridModel.cpp
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -Isrc \
//     $(pkg-config --cflags Qt6Core) tests/fuzz/grid_libfuzzer.cpp \
//     src/store/GridFile.cpp src/store/GridModel.cpp src/store/Cp1252.cpp \
//     /tmp/moc_GridModel.cpp $(pkg-config --libs Qt6Core) -o /tmp/grid_libfuzzer
//   /tmp/grid_libfuzzer -max_len=4096 -max_total_time=60 [corpus folder]

#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("in.dat"));
    static const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    if (size == 0)
        return 0;

    static const int shapes[][2] = {{1, 1}, {1, 8}, {10, 8}, {3, 56}, {60, 27}, {2, 2}, {1, 26}, {40, 3}};
    const auto &shape = shapes[data[0] % 8];
    zq::GridModel g(shape[0], shape[1]);
    g.setText(0, 0, QStringLiteral("old"));
    g.setBack(shape[0] - 1, shape[1] - 1, 0x00FFFF);
    const qint64 oldCells = qint64(g.rows()) * g.cols();

    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    require(writeFile(file, bytes));
    const zq::ReadResult res = zq::FlexGrid_Read(file, g);

    require(g.rows() >= 1 && g.cols() >= 1);
    require(g.rows() >= shape[0] && g.cols() >= shape[1]);
    require(qint64(g.rows()) * g.cols() <= zq::maxFileCells + oldCells);
    if (res != zq::ReadStatus::Read) {
        require(res == zq::ReadStatus::NoGrid || res == zq::ReadStatus::Unreadable);
        // Only an empty file holds no grid; any other is refused with a reason.
        require((res == zq::ReadStatus::NoGrid) == bytes.isEmpty());
        require(!res.reason.isEmpty());
        require(g.text(0, 0) == QStringLiteral("old"));
        require(g.rows() == shape[0] && g.cols() == shape[1]);
        return 0;
    }
    require(g.row() == 0 && g.col() == 0 && g.rowSel() == 0 && g.colSel() == 0);
    // What was read holds no row or cell past its head.
    const qsizetype semi = bytes.indexOf(';');
    require(semi >= 0);
    zq::TextBlock cells;
    zq::GridShape fit{zq::GridFit::ExtraRows, 0};
    require(zq::parseGridFile(bytes, cells, &fit).read());
    require(fit.shape == zq::GridFit::Exact || fit.shape == zq::GridFit::Short || fit.shape == zq::GridFit::ShortRow);
    require(g.format(shape[0] - 1, shape[1] - 1) == zq::CellFormat{});

    require(writeFile(copy, zq::gridFileBytes(g)));
    zq::GridModel back(1, 1);
    require(zq::FlexGrid_Read(copy, back) == zq::ReadStatus::Read);
    require(back.rows() == g.rows() && back.cols() == g.cols());
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            QString want = g.text(r, c);
            want.replace(QLatin1Char('\n'), QLatin1Char(' '));
            require(back.text(r, c) == want);
        }
    return 0;
}
