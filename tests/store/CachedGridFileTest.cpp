// The kept grid file: a read from memory gives what a fresh read from disk
// gives, and a file that is no longer the same one, or has changed, is read
// from disk again, a rewrite of the same size included.

#include "CaseNames.h"
#include "QtPrinters.h"
#include "store/CachedGridFile.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

using namespace zq;

namespace {

const QByteArray first = "3,3;A\tB\tC\r1\t2\t3\r4\t5\t6\r\n";
const QByteArray sameSize = "3,3;A\tB\tC\r7\t8\t9\r4\t5\t6\r\n";
const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'600'000'000);

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool setModified(const QString &path, const QDateTime &t)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
}

// Every text and format of a grid, with its counts.
QStringList contents(const GridModel &g)
{
    QStringList out{QStringLiteral("%1x%2").arg(g.rows()).arg(g.cols())};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            out << g.text(r, c) + (g.format(r, c) == CellFormat{} ? QString() : QStringLiteral("*"));
    return out;
}

// A grid as a window leaves it between two reads: another column, texts
// and formats of its own, the header row kept.
void scribble(GridModel &g)
{
    g.setCols(4);
    g.setText(1, 3, QStringLiteral("Treffer"));
    g.setText(2, 0, QStringLiteral("x"));
    g.setBack(1, 1, 0xFF);
    g.setRows(1);
}

struct Change {
    const char *name;
    std::function<void(const QString &path)> apply;
    bool readAgain;
};

void PrintTo(const Change &c, std::ostream *os) { *os << c.name; }

class CachedGridFileChange : public ::testing::TestWithParam<Change> {};

TEST_P(CachedGridFileChange, GivesWhatAFreshReadGives)
{
    const Change &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.dat"));
    ASSERT_TRUE(write(path, first));
    ASSERT_TRUE(setModified(path, longAgo));
    CachedGridFile cached(std::chrono::milliseconds(0));
    GridModel g(1, 4);
    ASSERT_TRUE(cached.read(path, g).read());
    scribble(g);
    GridModel fresh(1, 4);
    ASSERT_TRUE(FlexGrid_Read(path, fresh).read());
    scribble(fresh);

    c.apply(path);
    const ReadResult expected = FlexGrid_Read(path, fresh);
    const ReadResult got = cached.read(path, g);

    EXPECT_EQ(got.status, expected.status);
    EXPECT_EQ(contents(g), contents(fresh));
    EXPECT_EQ(cached.diskReads(), c.readAgain ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CachedGridFileChange,
    ::testing::Values(
        Change{"Unchanged", [](const QString &) {}, false},
        Change{"RewrittenInPlaceSameSize", [](const QString &p) { write(p, sameSize); }, true},
        Change{"RewrittenInPlaceSameSizeAndTime",
               [](const QString &p) {
                   write(p, sameSize);
                   setModified(p, longAgo);
               },
               true},
        Change{"ReplacedByAnotherFileSameSizeAndTime",
               [](const QString &p) {
                   QSaveFile f(p);
                   f.open(QIODevice::WriteOnly);
                   f.write(sameSize);
                   f.commit();
                   setModified(p, longAgo);
               },
               true},
        Change{"Longer", [](const QString &p) { write(p, first + "x"); }, true},
        Change{"Removed", [](const QString &p) { QFile::remove(p); }, true},
        Change{"HeadNoLongerReadable", [](const QString &p) { write(p, "x,3;A\tB\tC\r\n"); }, true}),
    test::printedName);

TEST(CachedGridFile, AFileChangedJustNowIsReadFromDiskEveryTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.dat"));
    // The reads must come well within two seconds of the change: a machine
    // that stalled longer writes the file again and reads it anew.
    for (;;) {
        QElapsedTimer sinceChange;
        sinceChange.start();
        ASSERT_TRUE(write(path, first));
        CachedGridFile cached; // a change must be two seconds old
        GridModel g(1, 3);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(cached.read(path, g).read());
        if (sinceChange.elapsed() >= 1500)
            continue;
        EXPECT_EQ(cached.diskReads(), 3);
        break;
    }
}

TEST(CachedGridFile, AnotherPathIsReadFromDisk)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dat"));
    const QString b = dir.filePath(QStringLiteral("b.dat"));
    ASSERT_TRUE(write(a, first) && write(b, sameSize));
    ASSERT_TRUE(setModified(a, longAgo) && setModified(b, longAgo));
    CachedGridFile cached(std::chrono::milliseconds(0));
    GridModel g(1, 3);
    ASSERT_TRUE(cached.read(a, g).read());
    ASSERT_TRUE(cached.read(b, g).read());
    EXPECT_EQ(g.text(1, 0), "7");
    EXPECT_EQ(cached.diskReads(), 2);
}

} // namespace
