#include "store/Cp1252.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <unistd.h>
#include <vector>

using namespace zq;

namespace {

using Rows = std::vector<QStringList>;

void fill(GridModel &g, const Rows &rows)
{
    g.setRows(int(rows.size()));
    int cols = 1;
    for (const QStringList &r : rows)
        cols = std::max(cols, int(r.size()));
    g.setCols(cols);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            g.setText(r, c, rows[size_t(r)][c]);
}

Rows texts(const GridModel &g)
{
    Rows out;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.cols(); ++c)
            row << g.text(r, c);
        out.push_back(row);
    }
    return out;
}

// Everything a read that changes nothing must leave alone.
struct Snapshot {
    Rows texts;
    std::vector<CellFormat> formats;
    int row, col, rowSel, colSel;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const GridModel &g)
{
    Snapshot s{texts(g), {}, g.row(), g.col(), g.rowSel(), g.colSel()};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            s.formats.push_back(g.format(r, c));
    return s;
}

// A grid that has been used: texts, colours, a moved cursor and a selection.
void makeBusy(GridModel &g)
{
    fill(g, {{"H0", "H1", "H2"}, {"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    g.setBack(1, 1, 0x00FFFF);
    g.setFore(2, 2, 0x0000FF);
    g.setBold(3, 0, true);
    g.setRow(2);
    g.setCol(1);
    g.setRowSel(3);
    g.setColSel(2);
}

class GridFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray get(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Reads bytes from a file into a fresh one-cell grid.
    Rows readBack(const QByteArray &bytes, ReadResult expect = ReadResult::Read)
    {
        put("in.dat", bytes);
        GridModel g(1, 1);
        EXPECT_EQ(FlexGrid_Read(path("in.dat"), g), expect);
        return texts(g);
    }

    QTemporaryDir dir;
};

// --- writing -----------------------------------------------------------------

struct WriteCase {
    const char *name;
    Rows grid;
    QByteArray bytes;
};

void PrintTo(const WriteCase &k, std::ostream *os) { *os << k.name; }

class GridFileWrite : public GridFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(GridFileWrite, WritesExactBytes)
{
    GridModel g(1, 1);
    fill(g, GetParam().grid);
    EXPECT_EQ(gridFileBytes(g), GetParam().bytes);
    ASSERT_FALSE(FlexGrid_Save(path("out.dat"), g).has_value());
    EXPECT_EQ(get("out.dat"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridFileWrite,
    ::testing::Values(
        // The 14-byte example: no line break at the end.
        WriteCase{"Example", {{"A", "B", "C"}, {"7", "", "X"}}, QByteArray("2,3;A\tB\tC\r7\t\tX", 14)},
        WriteCase{"HeaderOnly", {{"  Ziehung", "Z-1"}}, "1,2;  Ziehung\tZ-1"},
        WriteCase{"EmptyOneCell", {{""}}, "1,1;"},
        // A last empty cell leaves its separator as the last byte.
        WriteCase{"OneColumnEndsWithCr", {{"a"}, {"b"}, {""}}, "3,1;a\rb\r"},
        WriteCase{"EndsWithTab", {{"x", ""}, {"", ""}}, "2,2;x\t\r\t"},
        WriteCase{"CommaAndSemicolonAsText", {{"1,2;3", ";"}, {",", "a;b,c"}}, "2,2;1,2;3\t;\r,\ta;b,c"},
        // No quoting: separators inside a cell become blanks.
        WriteCase{"SeparatorsInCellBecomeBlanks", {{"a\tb\rc\nd", "\r\n"}}, "1,2;a b c d\t  "},
        WriteCase{"Cp1252", {{QString::fromUtf8("ungültig"), QString::fromUtf8("5 €"), QString::fromUtf8("Ω")}},
                  "1,3;ung\xFCltig\t5 \x80\t?"}));

TEST_F(GridFileTest, SaveReplacesLongerFileWhole)
{
    put("out.dat", QByteArray(5000, 'z'));
    GridModel g(1, 1);
    g.setText(0, 0, "x");
    ASSERT_FALSE(FlexGrid_Save(path("out.dat"), g).has_value());
    EXPECT_EQ(get("out.dat"), "1,1;x");
}

TEST_F(GridFileTest, SaveKeepsCurrentCellAndSelection)
{
    GridModel g(1, 1);
    makeBusy(g);
    const Snapshot before = snapshot(g);
    ASSERT_FALSE(FlexGrid_Save(path("out.dat"), g).has_value());
    EXPECT_EQ(snapshot(g), before);
}

// --- a failed save ---------------------------------------------------------------

enum class Block { TargetIsDirectory, ReadOnlyFolder, TempNameTooLong, NoSuchFolder };

std::string blockName(Block b)
{
    switch (b) {
    case Block::TargetIsDirectory: return "TargetIsDirectory";
    case Block::ReadOnlyFolder: return "ReadOnlyFolder";
    case Block::TempNameTooLong: return "TempNameTooLong";
    case Block::NoSuchFolder: return "NoSuchFolder";
    }
    return "Unknown";
}

void PrintTo(Block b, std::ostream *os) { *os << blockName(b); }

class GridFileFailedSave : public GridFileTest, public ::testing::WithParamInterface<Block> {};

TEST_P(GridFileFailedSave, KeepsOldFileAndReports)
{
    QString target = path("old.dat");
    const QByteArray old = "2,1;old\rfile";
    switch (GetParam()) {
    case Block::TargetIsDirectory:
        ASSERT_TRUE(QDir(dir.path()).mkdir("old.dat"));
        break;
    case Block::ReadOnlyFolder: {
        ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
        target = path("ro/old.dat");
        put("ro/old.dat", old);
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
        if (::access(QFile::encodeName(path("ro")).constData(), W_OK) == 0) {
            QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "running with rights that ignore folder permissions";
        }
        break;
    }
    case Block::TempNameTooLong: {
        // The file itself fits the name limit, a temporary beside it does not.
        target = path(QString(250, 'n'));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        break;
    }
    case Block::NoSuchFolder:
        target = path("missing/old.dat");
        break;
    }

    GridModel g(1, 1);
    makeBusy(g);
    const auto err = FlexGrid_Save(target, g);
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(err.has_value());
    EXPECT_FALSE(err->text.isEmpty());
    EXPECT_EQ(saveErrorMessage(*err),
              QStringLiteral("Fehler beim Speichern!\n") + QString::number(err->number) + ' ' + err->text);
    const QFileInfo info(target);
    if (GetParam() == Block::TargetIsDirectory)
        EXPECT_TRUE(info.isDir());
    else if (GetParam() == Block::NoSuchFolder)
        EXPECT_FALSE(info.exists());
    else {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    }
    // No temporary is left behind.
    EXPECT_EQ(QDir(info.absolutePath()).entryList(QDir::Files).size(), info.isFile() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridFileFailedSave,
                         ::testing::Values(Block::TargetIsDirectory, Block::ReadOnlyFolder,
                                           Block::TempNameTooLong, Block::NoSuchFolder));

// --- reading -----------------------------------------------------------------

TEST_F(GridFileTest, RoundTripThroughHeaderOnlyGrid)
{
    GridModel src(1, 1);
    fill(src, {{"  Ziehung", "Z-1", "Z-2", ""},
               {"09.10.1955", "3", "", "x,y;z"},
               {QString::fromUtf8("ungültig"), QString::fromUtf8("€ ‰ Ÿ"), "", ""},
               {"", "", "", ""}});
    ASSERT_FALSE(FlexGrid_Save(path("rt.dat"), src).has_value());

    GridModel dst(1, 8);
    ASSERT_EQ(FlexGrid_Read(path("rt.dat"), dst), ReadResult::Read);
    EXPECT_EQ(dst.rows(), 4);
    EXPECT_EQ(dst.cols(), 8); // never lowered
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(dst.text(r, c), src.text(r, c)) << r << "," << c;
        for (int c = 4; c < 8; ++c)
            EXPECT_TRUE(dst.text(r, c).isEmpty());
    }
}

TEST_F(GridFileTest, ReadsWindows1252)
{
    const Rows got = readBack("1,3;ung\xFCltig\t\x80\t\x81\x9F");
    EXPECT_EQ(got, (Rows{{QString::fromUtf8("ungültig"), QString::fromUtf8("€"),
                          QString(QChar(0x81)) + QChar(0x178)}}));
}

TEST(Cp1252, HighBytesMapToTheirCharacters)
{
    // 0x80..0x9F, the range where the code page differs from Latin-1; the
    // five unassigned bytes keep the C1 control of their value.
    const char *const chars[32] = {"€", "\u0081", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š",
                                   "‹", "Œ", "\u008D", "Ž", "\u008F", "\u0090", "‘", "’", "“",
                                   "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\u009D", "ž", "Ÿ"};
    for (int b = 0x80; b < 0xA0; ++b) {
        const QString want = QString::fromUtf8(chars[b - 0x80]);
        EXPECT_EQ(decodeCp1252(QByteArray(1, char(b))), want) << std::hex << b;
        EXPECT_EQ(encodeCp1252(want), QByteArray(1, char(b))) << std::hex << b;
    }
    EXPECT_EQ(decodeCp1252("\xA0\xE4\xFC\xFF"), QString::fromUtf8("\u00A0äüÿ"));
    // Outside the code page: one '?' per UTF-16 unit.
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("Ω\u0080😀")), "????");
}

TEST_F(GridFileTest, AllBytesSurviveReadAndSave)
{
    // Every byte but the two separators (and LF, which a save blanks) in one cell.
    QByteArray cell;
    for (int b = 0; b < 256; ++b)
        if (b != '\t' && b != '\r' && b != '\n')
            cell += char(b);
    const QByteArray file = "1,1;" + cell;
    put("all.dat", file);
    GridModel g(1, 1);
    ASSERT_EQ(FlexGrid_Read(path("all.dat"), g), ReadResult::Read);
    EXPECT_EQ(g.text(0, 0).size(), cell.size());
    ASSERT_FALSE(FlexGrid_Save(path("all2.dat"), g).has_value());
    EXPECT_EQ(get("all2.dat"), file);
}

TEST_F(GridFileTest, ReadIntoLargerGridEmptiesTheRest)
{
    GridModel g(10, 8);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) {
            g.setText(r, c, QStringLiteral("old"));
            g.setBack(r, c, 0x00FFFF);
        }
    put("3x7.dat", "3,7;a\t\t\t\t\t\tg\rb\r\t\t\t\t\t\tc");
    ASSERT_EQ(FlexGrid_Read(path("3x7.dat"), g), ReadResult::Read);
    ASSERT_EQ(g.rows(), 10);
    ASSERT_EQ(g.cols(), 8);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) {
            QString want;
            if (r == 0 && c == 0) want = "a";
            if (r == 0 && c == 6) want = "g";
            if (r == 1 && c == 0) want = "b";
            if (r == 2 && c == 6) want = "c";
            EXPECT_EQ(g.text(r, c), want) << r << "," << c;
            EXPECT_EQ(g.format(r, c), CellFormat{}) << r << "," << c;
        }
}

TEST_F(GridFileTest, ReadLeavesCursorAtOriginCollapsed)
{
    GridModel g(1, 1);
    makeBusy(g);
    put("f.dat", "2,2;a\tb\rc\td");
    ASSERT_EQ(FlexGrid_Read(path("f.dat"), g), ReadResult::Read);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.rowSel(), 0);
    EXPECT_EQ(g.colSel(), 0);
    EXPECT_EQ(g.rows(), 4); // kept from before
}

// Files whose cell text does not match their counts, and heads in other forms
// that still read: each reads like the plain file beside it.
struct SameAs {
    const char *name;
    QByteArray bytes;
    QByteArray plain;
};

void PrintTo(const SameAs &k, std::ostream *os) { *os << k.name; }

class GridFileSameAs : public GridFileTest, public ::testing::WithParamInterface<SameAs> {};

TEST_P(GridFileSameAs, ReadsLikePlainFile)
{
    const Rows want = readBack(GetParam().plain);
    EXPECT_EQ(readBack(GetParam().bytes), want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridFileSameAs,
    ::testing::Values(
        SameAs{"CrLfAtEnd", "2,2;a\tb\rc\td\r\n", "2,2;a\tb\rc\td"},
        SameAs{"BlanksInHead", " 2 , 3 ;a\tb\tc", "2,3;a\tb\tc"},
        SameAs{"LeadingZeros", "002,03;a\tb\tc", "2,3;a\tb\tc"},
        SameAs{"SurplusRowsAndCellsDropped", "1,2;a\tb\tc\rd\te", "1,2;a\tb"},
        SameAs{"CutOffFile", "3,3;a\tb", "3,3;a\tb\t\r\t\t\r\t\t"},
        SameAs{"LeadingBlanksBeforeHead", "  2,1;a\rb", "2,1;a\rb"}));

TEST_F(GridFileTest, OnlyCrAndTabSeparate)
{
    EXPECT_EQ(readBack("2,1;a\r\nb"), (Rows{{"a"}, {"\nb"}}));
    EXPECT_EQ(readBack("2,2;a,b\tc;d\r;\t,"), (Rows{{"a,b", "c;d"}, {";", ","}}));
}

// --- files that change nothing ---------------------------------------------------

struct NoChange {
    const char *name;
    std::optional<QByteArray> bytes; // nothing: no file
    ReadResult result;
};

void PrintTo(const NoChange &k, std::ostream *os) { *os << k.name; }

class GridFileNoChange : public GridFileTest, public ::testing::WithParamInterface<NoChange> {};

TEST_P(GridFileNoChange, LeavesGridAsItWas)
{
    if (GetParam().bytes)
        put("f.dat", *GetParam().bytes);
    GridModel g(1, 1);
    makeBusy(g);
    const Snapshot before = snapshot(g);
    EXPECT_EQ(FlexGrid_Read(path("f.dat"), g), GetParam().result);
    EXPECT_EQ(snapshot(g), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridFileNoChange,
    ::testing::Values(
        NoChange{"Missing", std::nullopt, ReadResult::Missing},
        NoChange{"Empty", QByteArray(), ReadResult::NoHead},
        NoChange{"OnlyDigits", "12", ReadResult::NoHead},
        NoChange{"NoSemicolon", "2,2\ta\tb\rc\td", ReadResult::NoHead},
        NoChange{"NoCommaBeforeSemicolon", "2;2,a\tb", ReadResult::NoHead},
        NoChange{"HeadWithoutDigits", ",;a", ReadResult::NoHead},
        NoChange{"RowsZero", "0,3;a", ReadResult::NoHead},
        NoChange{"ColsZero", "3,0;a", ReadResult::NoHead},
        NoChange{"RowsMissing", ",3;a", ReadResult::NoHead},
        NoChange{"ColsMissing", "3,;a", ReadResult::NoHead},
        NoChange{"NegativeRows", "-1,5;a", ReadResult::NoHead},
        NoChange{"PlusSign", "+2,3;a", ReadResult::NoHead},
        NoChange{"Fraction", "2.5,3;a", ReadResult::NoHead},
        NoChange{"BlankBetweenDigits", "1 2,3;a", ReadResult::NoHead},
        NoChange{"ThreeCounts", "2,3,4;a", ReadResult::NoHead},
        NoChange{"LetterAfterCount", "2,3x;a", ReadResult::NoHead},
        NoChange{"HugeBoth", "999999999,999999999;a", ReadResult::NoHead},
        NoChange{"Int64Overflow", "99999999999999999999,1;a", ReadResult::NoHead},
        NoChange{"RowsOverLimit", "2000001,1;a", ReadResult::NoHead},
        NoChange{"CellsOverLimit", "1000,2001;a", ReadResult::NoHead},
        NoChange{"GrowsGridOverLimit", "700000,1;a", ReadResult::NoHead}));

TEST_F(GridFileTest, CellLimitIsInclusive)
{
    put("f.dat", "1000,2000;a");
    GridModel g(1, 1);
    ASSERT_EQ(FlexGrid_Read(path("f.dat"), g), ReadResult::Read);
    EXPECT_EQ(g.rows(), 1000);
    EXPECT_EQ(g.cols(), 2000);
    EXPECT_EQ(g.text(0, 0), "a");
}

TEST_F(GridFileTest, WideGridMayNotGrowPastLimit)
{
    // 56 columns, as a filter window's container: a long thin head would make
    // the grid 56 times the announced size.
    put("fits.dat", "35714,1;a"); // 35714 * 56 = 1,999,984 cells
    GridModel g(1, 56);
    EXPECT_EQ(FlexGrid_Read(path("fits.dat"), g), ReadResult::Read);
    EXPECT_EQ(g.rows(), 35714);
    EXPECT_EQ(g.text(0, 0), "a");

    put("over.dat", "35715,1;b");
    GridModel h(1, 56);
    EXPECT_EQ(FlexGrid_Read(path("over.dat"), h), ReadResult::NoHead);
    EXPECT_EQ(h.rows(), 1);
    EXPECT_EQ(FlexGrid_Read(path("over.dat"), g), ReadResult::NoHead);
    // A grid that is already that large may still be read into.
    put("small.dat", "2,2;c");
    EXPECT_EQ(FlexGrid_Read(path("small.dat"), g), ReadResult::Read);
    EXPECT_EQ(g.text(0, 0), "c");
}

enum class Unreadable { Directory, Oversized };

void PrintTo(Unreadable u, std::ostream *os) { *os << (u == Unreadable::Directory ? "Directory" : "Oversized"); }

class GridFileUnreadable : public GridFileTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(GridFileUnreadable, LeavesGridAsItWas)
{
    if (GetParam() == Unreadable::Directory) {
        ASSERT_TRUE(QDir(dir.path()).mkdir("f.dat"));
    } else {
        // Larger than any grid file can be; sparse, so it costs no disk.
        QFile f(path("f.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1,1;a");
        ASSERT_TRUE(f.resize(257LL * 1024 * 1024));
    }
    GridModel g(1, 1);
    makeBusy(g);
    const Snapshot before = snapshot(g);
    EXPECT_EQ(FlexGrid_Read(path("f.dat"), g), ReadResult::Unreadable);
    EXPECT_EQ(snapshot(g), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridFileUnreadable,
                         ::testing::Values(Unreadable::Directory, Unreadable::Oversized));

} // namespace
