/*
 * Tests the grid file format: a head of row and column counts ended by ';', then cells split by
 * tab and rows by CR, in Windows-1252. Writes are checked byte for byte, and failed saves must
 * keep the old file, leave no temporary and report an errno with its text. Reads are checked for
 * how they size the grid, clear cells and formats, reset the cursor, accept head variants and
 * classify short or surplus text through gridFit and parseGridFile. Refused files and refused
 * grids must leave the grid or file untouched and give a reason, under limits of 256 columns and
 * 2,000,000 cells. The helpers turn grids into comparable values, and the fixture keeps every file
 * in a per-test temporary folder.
 */
#include "CaseNames.h"
#include "QtPrinters.h"
#include "store/Cp1252.h"
#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SystemLimits.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <unistd.h>
#include <vector>

using namespace zq;

namespace {

using Rows = std::vector<QStringList>;

// Sizes the grid to the row count and the widest row, and sets only the texts given. Cells past a
// short row keep whatever setCols left. Example: {{"a"}, {"b", "c"}} gives 2 rows and 2 columns,
// with cell (0,1) never set.
void fill(GridModel &g, const Rows &rows)
{
    g.setRows(int(rows.size()));
    // Starts at 1, so a list of empty rows still yields one column.
    int cols = 1;
    for (const QStringList &r : rows)
        cols = std::max(cols, int(r.size()));
    g.setCols(cols);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            g.setText(r, c, rows[size_t(r)][c]);
}

// Copies every cell row by row at the grid's full width. A grid wider than the file it read
// therefore shows empty strings for the columns past the file's.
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
    // The current cell and the selection values as the grid reports them. makeBusy makes them all
    // nonzero, so a reset to the origin shows.
    int row, col, rowSel, colSel;
    // Member-wise comparison, so one changed text, format or cursor value makes two snapshots
    // differ.
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const GridModel &g)
{
    // formats is left empty here and filled below in the same row-major order that texts uses.
    Snapshot s{texts(g), {}, g.row(), g.col(), g.rowSel(), g.colSel()};
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            s.formats.push_back(g.format(r, c));
    return s;
}

// A grid that has been used: texts, colours, a moved cursor and a selection.
void makeBusy(GridModel &g)
{
    // Four rows of three texts, so the grid is 4 by 3 before any read.
    fill(g, {{"H0", "H1", "H2"}, {"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
    g.setBack(1, 1, 0x00FFFF);
    g.setFore(2, 2, 0x0000FF);
    g.setBold(3, 0, true);
    // Cursor at (2,1) and selection values 3 and 2: none is zero, so a read that resets them is
    // detectable.
    g.setRow(2);
    g.setCol(1);
    g.setRowSel(3);
    g.setColSel(2);
}

// Each test gets a fresh temporary folder, which is deleted with the fixture.
class GridFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        // ASSERT inside a void helper ends only this helper, not the test. The failure is still
        // recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray get(const QString &name) const
    {
        QFile f(path(name));
        // A marker instead of empty bytes, so a missing file never equals an expected empty
        // content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Reads bytes from a file into a fresh one-cell grid.
    Rows readBack(const QByteArray &bytes, ReadStatus expect = ReadStatus::Read)
    {
        put("in.dat", bytes);
        // A 1-by-1 grid, so its rows and columns after the read come from the file's head.
        GridModel g(1, 1);
        // EXPECT rather than ASSERT, so the texts are still returned and compared after a wrong
        // status.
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

// gtest prints the parameter through this overload, so failures name the case instead of dumping
// its bytes.
void PrintTo(const WriteCase &k, std::ostream *os) { *os << k.name; }

class GridFileWrite : public GridFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(GridFileWrite, WritesExactBytes)
{
    GridModel g(1, 1);
    fill(g, GetParam().grid);
    // Checks both the in-memory bytes and the file on disk. An engaged optional from FlexGrid_Save
    // means the save failed.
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
                  "1,3;ung\xFCltig\t5 \x80\t?"}),
    test::printedName);

// A 5000-byte file replaced by the 5 bytes "1,1;x". Any leftover tail would show that the old file
// was overwritten in place rather than replaced.
TEST_F(GridFileTest, SaveReplacesLongerFileWhole)
{
    put("out.dat", QByteArray(5000, 'z'));
    GridModel g(1, 1);
    g.setText(0, 0, "x");
    ASSERT_FALSE(FlexGrid_Save(path("out.dat"), g).has_value());
    EXPECT_EQ(get("out.dat"), "1,1;x");
}

// A save reads the grid only: texts, formats, cursor and selection must all be as before.
TEST_F(GridFileTest, SaveKeepsCurrentCellAndSelection)
{
    GridModel g(1, 1);
    makeBusy(g);
    const Snapshot before = snapshot(g);
    ASSERT_FALSE(FlexGrid_Save(path("out.dat"), g).has_value());
    EXPECT_EQ(snapshot(g), before);
}

// --- a failed save ---------------------------------------------------------------

enum class Block { TargetIsDirectory, ReadOnlyFolder, TempNameTooLong, NoSuchFolder, DiskFull, FileSizeLimit };

// One way to make a save fail, with the errno the failure must report.
struct BlockCase {
    Block block;
    const char *name;
    int number; // the errno the message gives
};

void PrintTo(const BlockCase &b, std::ostream *os) { *os << b.name; }

class GridFileFailedSave : public GridFileTest, public ::testing::WithParamInterface<BlockCase> {};

// The grid to save: larger than the small disk and the file size limit.
void makeLarge(GridModel &g)
{
    // 2000 rows of 27 cells of "1234" make 54,000 cells. With 53,999 separators and the 8-byte
    // head "2000,27;", that is 270,007 bytes, far over the 1000-byte file size limit.
    g.setRows(2000);
    g.setCols(27);
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setText(r, c, QStringLiteral("1234"));
}

TEST_P(GridFileFailedSave, KeepsOldFileAndSaysWhy)
{
    QString target = path("old.dat");
    const QByteArray old = "2,1;old\rfile";
    // Optional guards, so only the one a case sets up is constructed, and each can be dropped
    // early with reset().
    std::optional<test::SmallDisk> disk;
    std::optional<test::FileSizeLimit> sizeLimit;
    std::optional<test::UnprivilegedUser> user;
    switch (GetParam().block) {
    case Block::TargetIsDirectory:
        // A folder under the target's name: the save must fail with EISDIR and leave the folder.
        ASSERT_TRUE(QDir(dir.path()).mkdir("old.dat"));
        break;
    case Block::ReadOnlyFolder: {
        ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
        target = path("ro/old.dat");
        put("ro/old.dat", old);
        // The outer folder stays traversable by others, so a user without special rights can still
        // reach ro.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadOther | QFile::ExeOther);
        // ro has no write bit for anyone, so no temporary can be created beside the old file.
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        user.emplace();
        // Without a user that folder permissions apply to, the save would succeed, so the case is
        // skipped instead.
        if (!user->permissionsCount())
            GTEST_SKIP() << "cannot give up the rights that ignore folder permissions";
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
        // The folder does not exist, so nothing is created and the error is ENOENT.
        target = path("missing/old.dat");
        break;
    case Block::DiskFull:
        ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
        disk.emplace(path("disk"), 64);
        // Mounting needs root. When it fails the case is skipped, because the save would not run
        // out of space.
        if (!disk->mounted())
            GTEST_SKIP() << "cannot mount a small disk without root";
        target = path("disk/old.dat");
        put("disk/old.dat", old);
        break;
    case Block::FileSizeLimit:
        // The old file is written before the size limit takes effect, so its own setup write is
        // not capped.
        put("old.dat", old);
        sizeLimit.emplace(1000);
        break;
    }

    GridModel g(1, 1);
    makeLarge(g);
    const auto err = FlexGrid_Save(target, g);
    // The guards are dropped right after the save, so the checks and the folder cleanup run with
    // normal rights and no size limit.
    user.reset();
    sizeLimit.reset();
    // Gives ro its write bit back so the temporary folder can be removed. In the other cases ro
    // does not exist.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(err.has_value());
    // The number must be the case's errno, and the text must be the library's message for that
    // errno.
    EXPECT_EQ(err->number, GetParam().number) << err->text.toStdString();
    EXPECT_EQ(err->text, qt_error_string(GetParam().number));
    // The full message is the number, a blank, the text, then a line naming the file passed in,
    // not the target.
    EXPECT_EQ(saveFailureText(*err, QStringLiteral("x.dat")),
              QString::number(GetParam().number) + ' ' + err->text + ".\nDie Datei \"x.dat\" konnte nicht geschrieben "
                                                                      "werden.");
    const QFileInfo info(target);
    // The target must be exactly as before the save: still a folder, still absent, or holding the
    // old 12 bytes.
    if (GetParam().block == Block::TargetIsDirectory)
        EXPECT_TRUE(info.isDir());
    else if (GetParam().block == Block::NoSuchFolder)
        EXPECT_FALSE(info.exists());
    else {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    }
    // No temporary is left behind.
    EXPECT_EQ(QDir(info.absolutePath()).entryList(QDir::Files).size(), info.isFile() ? 1 : 0);
}

// Each block is paired with the errno its failure must report.
INSTANTIATE_TEST_SUITE_P(Cases, GridFileFailedSave,
                         ::testing::Values(BlockCase{Block::TargetIsDirectory, "TargetIsDirectory", EISDIR},
                                           BlockCase{Block::ReadOnlyFolder, "ReadOnlyFolder", EACCES},
                                           BlockCase{Block::TempNameTooLong, "TempNameTooLong", ENAMETOOLONG},
                                           BlockCase{Block::NoSuchFolder, "NoSuchFolder", ENOENT},
                                           BlockCase{Block::DiskFull, "DiskFull", ENOSPC},
                                           BlockCase{Block::FileSizeLimit, "FileSizeLimit", EFBIG}),
                         test::printedName);

// A grid the reader would refuse is not written: the old file stays, and the
// message says why.
TEST_F(GridFileTest, SaveRefusesWhatTheReaderRefuses)
{
    // The container grown to the limit: 74,074 rows of 27 columns are
    // 1,999,998 cells; one more record makes 2,000,025.
    GridModel g(74074, 27);
    g.setText(0, 0, QStringLiteral("Gewinntreffer"));
    ASSERT_FALSE(FlexGrid_Save(path("c.dat"), g).has_value());
    // 26 columns against the file's 27, so the read must also widen the grid. 74,074 × 27 cells
    // still fit the limit.
    GridModel back(1, 26);
    ASSERT_EQ(FlexGrid_Read(path("c.dat"), back), ReadStatus::Read);
    EXPECT_EQ(back.rows(), 74074);
    const QByteArray saved = get("c.dat");

    // One inserted row makes 74,075 rows of 27, that is 2,000,025 cells, one record past the
    // limit.
    MSFlexGrid_InsertRow(g, 1, 1);
    const auto err = FlexGrid_Save(path("c.dat"), g);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(saveFailureText(*err, QStringLiteral("c.dat")),
              QStringLiteral("27 Die Tabelle hat 74075 Zeilen zu 27 Spalten, mehr als die 2000000 Zellen einer Datei. "
                             "Die Datei bleibt, wie sie war.\nDie Datei \"c.dat\" konnte nicht geschrieben werden."));
    // The refused save leaves the previous file byte for byte.
    EXPECT_EQ(get("c.dat"), saved);

    // 257 columns exceed the 256 a file may hold, so nothing is written and w.dat never appears.
    GridModel wide(1, 257);
    const auto wideErr = FlexGrid_Save(path("w.dat"), wide);
    ASSERT_TRUE(wideErr.has_value());
    EXPECT_EQ(wideErr->text, QString::fromUtf8("Die Tabelle hat 257 Spalten, eine Datei höchstens 256. "
                                               "Die Datei bleibt, wie sie war."));
    EXPECT_FALSE(QFileInfo::exists(path("w.dat")));
}

// --- reading -----------------------------------------------------------------

TEST_F(GridFileTest, RoundTripThroughHeaderOnlyGrid)
{
    GridModel src(1, 1);
    // Covers leading blanks, a comma and a semicolon inside a cell, Windows-1252 characters, empty
    // cells and an empty last row.
    fill(src, {{"  Ziehung", "Z-1", "Z-2", ""},
               {"09.10.1955", "3", "", "x,y;z"},
               {QString::fromUtf8("ungültig"), QString::fromUtf8("€ ‰ Ÿ"), "", ""},
               {"", "", "", ""}});
    ASSERT_FALSE(FlexGrid_Save(path("rt.dat"), src).has_value());

    // Eight columns against the file's four, to show a read raises counts but never lowers them.
    GridModel dst(1, 8);
    ASSERT_EQ(FlexGrid_Read(path("rt.dat"), dst), ReadStatus::Read);
    EXPECT_EQ(dst.rows(), 4);
    EXPECT_EQ(dst.cols(), 8); // never lowered
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(dst.text(r, c), src.text(r, c)) << r << "," << c;
        // The four columns the file does not reach come back empty.
        for (int c = 4; c < 8; ++c)
            EXPECT_TRUE(dst.text(r, c).isEmpty());
    }
}

TEST_F(GridFileTest, ReadsWindows1252)
{
    // Byte 0x81 has no character in the code page and decodes to U+0081, while 0x9F becomes
    // U+0178.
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
    // Each of the 32 bytes must decode to its character and encode back to the same single byte.
    for (int b = 0x80; b < 0xA0; ++b) {
        const QString want = QString::fromUtf8(chars[b - 0x80]);
        EXPECT_EQ(decodeCp1252(QByteArray(1, char(b))), want) << std::hex << b;
        EXPECT_EQ(encodeCp1252(want), QByteArray(1, char(b))) << std::hex << b;
    }
    // From 0xA0 up, bytes decode to the Latin-1 character of the same value.
    EXPECT_EQ(decodeCp1252("\xA0\xE4\xFC\xFF"), QString::fromUtf8("\u00A0äüÿ"));
    // Outside the code page: one '?' per UTF-16 unit.
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("Ω\u0080😀")), "????");
}

TEST_F(GridFileTest, AllBytesSurviveReadAndSave)
{
    // Every byte but the two separators (and LF, which a save blanks) in one cell.
    QByteArray cell;
    // 256 byte values less tab, CR and LF give a 253-byte cell, NUL included.
    for (int b = 0; b < 256; ++b)
        if (b != '\t' && b != '\r' && b != '\n')
            cell += char(b);
    const QByteArray file = "1,1;" + cell;
    put("all.dat", file);
    GridModel g(1, 1);
    ASSERT_EQ(FlexGrid_Read(path("all.dat"), g), ReadStatus::Read);
    // Each byte decodes to exactly one character, so the cell holds 253 characters.
    EXPECT_EQ(g.text(0, 0).size(), cell.size());
    ASSERT_FALSE(FlexGrid_Save(path("all2.dat"), g).has_value());
    // Encoding back gives the same bytes, so the saved file equals the one read.
    EXPECT_EQ(get("all2.dat"), file);
}

TEST_F(GridFileTest, ReadIntoLargerGridEmptiesTheRest)
{
    // A 10-by-8 grid with text and a colour in every cell, larger than the file in both
    // directions.
    GridModel g(10, 8);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 8; ++c) {
            g.setText(r, c, QStringLiteral("old"));
            g.setBack(r, c, 0x00FFFF);
        }
    // Row 0 has seven cells with g in column 6, row 1 only "b", and row 2 has c in column 6. The
    // short middle row is allowed.
    put("3x7.dat", "3,7;a\t\t\t\t\t\tg\rb\r\t\t\t\t\t\tc");
    ASSERT_EQ(FlexGrid_Read(path("3x7.dat"), g), ReadStatus::Read);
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
            // Every cell, inside or outside the file's area, loses its old colour and returns to
            // the default format.
            EXPECT_EQ(g.format(r, c), CellFormat{}) << r << "," << c;
        }
}

TEST_F(GridFileTest, ReadLeavesCursorAtOriginCollapsed)
{
    GridModel g(1, 1);
    makeBusy(g);
    // A 2-by-2 file read into makeBusy's 4-by-3 grid.
    put("f.dat", "2,2;a\tb\rc\td");
    ASSERT_EQ(FlexGrid_Read(path("f.dat"), g), ReadStatus::Read);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.rowSel(), 0);
    EXPECT_EQ(g.colSel(), 0);
    // The file's 2 rows are fewer than the 4 the grid has, and rows are never lowered.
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
    // Both reads must succeed (readBack expects Read) and give the same cells.
    const Rows want = readBack(GetParam().plain);
    EXPECT_EQ(readBack(GetParam().bytes), want);
}

// Text after a count's digits is ignored: "1 2" reads as 1, "2.5" as 2, and the third count in
// "2,3,4" is dropped. A cut-off file reads as if its missing cells were empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFileSameAs,
    ::testing::Values(
        SameAs{"CrLfAtEnd", "2,2;a\tb\rc\td\r\n", "2,2;a\tb\rc\td"},
        SameAs{"CrAtEnd", "2,2;a\tb\rc\td\r", "2,2;a\tb\rc\td"},
        SameAs{"BlanksInHead", " 2 , 3 ;a\tb\tc", "2,3;a\tb\tc"},
        SameAs{"LeadingZeros", "002,03;a\tb\tc", "2,3;a\tb\tc"},
        SameAs{"CutOffFile", "3,3;a\tb", "3,3;a\tb\t\r\t\t\r\t\t"},
        SameAs{"LeadingBlanksBeforeHead", "  2,1;a\rb", "2,1;a\rb"},
        // Whatever follows the digits of a count is ignored.
        SameAs{"LetterAfterCount", "12,26x;a", "12,26;a"},
        SameAs{"Fraction", "2.5,3;a", "2,3;a"},
        SameAs{"BlankBetweenDigits", "1 2,3;a", "1,3;a"},
        SameAs{"ThreeCounts", "2,3,4;a", "2,3;a"}),
    test::printedName);

TEST_F(GridFileTest, OnlyCrAndTabSeparate)
{
    // The LF after CR stays in the next cell, so row 1 is "\nb".
    EXPECT_EQ(readBack("2,1;a\r\nb"), (Rows{{"a"}, {"\nb"}}));
    // After the head, commas and semicolons are plain cell text.
    EXPECT_EQ(readBack("2,2;a,b\tc;d\r;\t,"), (Rows{{"a,b", "c;d"}, {";", ","}}));
}

// How the text after a head fills the head's counts: what the reader refuses
// (extra rows or cells), what a download must match (exactly), and which row
// is cut short or holds a cell too few or too many.
TEST(GridFit, TellsExactShortAndSurplus)
{
    const struct {
        QByteArray file;
        GridFit fit;
        // Rows in this column are 0-based: ExtraCells in row 1 here is "Zeile 2" in a read's
        // reason.
        qint64 row; // -1: no row to tell
    } cases[] = {
        {"2,3;a\tb\tc\rd\te\tf", GridFit::Exact, -1},
        {"2,3;a\tb\tc\rd\te\tf\r\n", GridFit::Exact, -1},
        {"2,3;a\tb\tc\rd\te\tf\r", GridFit::Exact, -1},
        {"2,3;\t\t\r\t\t", GridFit::Exact, -1},
        {"1,1;", GridFit::Exact, -1},
        // The last row of one empty cell: its CR is the writer's own.
        {"3,1;a\rb\r", GridFit::Exact, -1},
        // An LF is cell text, not a row.
        {"2,3;a\tb\tc\rd\te\tf\n", GridFit::Exact, -1},
        // Cut: rows missing, or the last row short.
        {"2,3;a\tb\tc\rd\te", GridFit::Short, 1},
        {"2,3;a\tb\tc", GridFit::Short, 0},
        {"2,3;a\tb\tc\r\n", GridFit::Short, 1},
        {"3,26;a", GridFit::Short, 0},
        {"3,2;a\tb\rc", GridFit::Short, 1},
        // Every row there, one before the last short.
        {"2,3;a\tb\rd\te\tf", GridFit::ShortRow, 0},
        {"3,2;a\tb\rc\rd\te", GridFit::ShortRow, 1},
        {"3,2;a\tb\rc\rd\te\r\n", GridFit::ShortRow, 1},
        {"3,2;a\tb\rc\rd", GridFit::ShortRow, 1},
        {"2,3;a\tb\tc\rd\te\tf\r\n\r\n", GridFit::ExtraRows, -1},
        {"2,3;a\tb\tc\rd\te\tf\rg", GridFit::ExtraRows, -1},
        {"2,3;a\tb\tc\rd\te\tf\r\r", GridFit::ExtraRows, -1},
        {"2,3;a\tb\tc\rd\te\tf\t", GridFit::ExtraCells, 1},
        {"2,3;a\tb\tc\td\re\tf\tg", GridFit::ExtraCells, 0},
    };
    // The heads in this table are plain, so toLongLong on each count gives exactly the rows and
    // columns the reader sees.
    for (const auto &c : cases) {
        const qsizetype semi = c.file.indexOf(';');
        const qsizetype comma = c.file.indexOf(',');
        const qint64 rows = c.file.left(comma).toLongLong();
        const qint64 cols = c.file.mid(comma + 1, semi - comma - 1).toLongLong();
        // gridFit sees only the text after ';' and the counts, never the head itself.
        const GridShape shape = gridFit(QByteArrayView(c.file).sliced(semi + 1), rows, cols);
        EXPECT_EQ(shape.shape, c.fit) << c.file.constData();
        if (c.row >= 0) {
            EXPECT_EQ(shape.row, c.row) << c.file.constData();
        }
        // The reader refuses the surplus, tells the rest, and the cells agree.
        TextBlock cells;
        GridShape fit{GridFit::Exact, -1};
        // The same bytes through the full reader. fit starts as Exact, so a reported Short or
        // ShortRow must come from the parse.
        const ReadResult read = parseGridFile(c.file, cells, &fit);
        const bool surplus = c.fit == GridFit::ExtraRows || c.fit == GridFit::ExtraCells;
        EXPECT_EQ(read.status, surplus ? ReadStatus::Unreadable : ReadStatus::Read) << c.file.constData();
        EXPECT_EQ(fit.shape, c.fit) << c.file.constData();
        if (c.row >= 0) {
            EXPECT_EQ(fit.row, c.row) << c.file.constData();
        }
        // A short file still reads as the head's full size. Example: "3,26;a" is Short at row 0
        // but gives 3 × 26 cells.
        if (!surplus) {
            EXPECT_EQ(cells.rows, rows);
            EXPECT_EQ(cells.cols, cols);
        }
    }
}

// Every file the writer makes fits its head exactly.
TEST_F(GridFileTest, WrittenFilesFitTheirHeadExactly)
{
    const std::vector<Rows> grids = {
        {{""}},
        {{"a"}, {"b"}, {""}},
        {{"x", ""}, {"", ""}},
        {{"  Ziehung", "Z-1", "Z-2", "Z-3", "Z-4", "Z-5", "Z-6", ""},
         {"09.10.1955", "3", "12", "18", "30", "32", "49", ""}},
    };
    for (const Rows &rows : grids) {
        GridModel g(1, 1);
        fill(g, rows);
        TextBlock cells;
        // fit starts as Short, so Exact can come only from the parse itself.
        GridShape fit{GridFit::Short, 0};
        ASSERT_TRUE(parseGridFile(gridFileBytes(g), cells, &fit).read());
        EXPECT_EQ(fit.shape, GridFit::Exact) << gridFileBytes(g).constData();
    }
}

// --- files that change nothing ---------------------------------------------------

struct NoChange {
    const char *name;
    std::optional<QByteArray> bytes; // nothing: no file
    ReadStatus result;
};

void PrintTo(const NoChange &k, std::ostream *os) { *os << k.name; }

class GridFileNoChange : public GridFileTest, public ::testing::WithParamInterface<NoChange> {};

TEST_P(GridFileNoChange, LeavesGridAsItWas)
{
    // Without bytes no file is written, and the read must report Missing.
    if (GetParam().bytes)
        put("f.dat", *GetParam().bytes);
    GridModel g(1, 1);
    // makeBusy makes every text, format and cursor value distinct from what a read would set, so
    // any change shows in the snapshot.
    makeBusy(g);
    const Snapshot before = snapshot(g);
    EXPECT_EQ(FlexGrid_Read(path("f.dat"), g), GetParam().result);
    EXPECT_EQ(snapshot(g), before);
}

// Each file must be refused with the status given, and the grid must stay as it was. Example:
// GrowsGridOverLimit has 700,000 rows, but the grid already has 3 columns, so the read would make
// 2,100,000 cells. CellsOverLimit is 7813 × 256 = 2,000,128 cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFileNoChange,
    ::testing::Values(
        NoChange{"Missing", std::nullopt, ReadStatus::Missing},
        NoChange{"Empty", QByteArray(), ReadStatus::NoGrid},
        // A file without a head is no empty grid: a save would replace it.
        NoChange{"OnlyDigits", "12", ReadStatus::Unreadable},
        NoChange{"NoSemicolon", "2,2\ta\tb\rc\td", ReadStatus::Unreadable},
        NoChange{"NoCommaBeforeSemicolon", "2;2,a\tb", ReadStatus::Unreadable},
        NoChange{"PointForComma", "2.2;a\tb\rc\td", ReadStatus::Unreadable},
        NoChange{"LineEndOnly", "\r\n", ReadStatus::Unreadable},
        // More rows or cells than the head names: a save would drop them.
        NoChange{"MoreRows", "1,2;a\tb\rc\td", ReadStatus::Unreadable},
        NoChange{"MoreCells", "2,2;a\tb\rc\td\te", ReadStatus::Unreadable},
        NoChange{"MoreCellsInFirstRow", "2,2;a\tb\tx\rc\td", ReadStatus::Unreadable},
        NoChange{"TwoLineEndsAtEnd", "2,2;a\tb\rc\td\r\n\r\n", ReadStatus::Unreadable},
        NoChange{"TextAfterLineEnd", "2,2;a\tb\rc\td\r\nx", ReadStatus::Unreadable},
        // A head whose counts are missing, zero or past the bounds.
        NoChange{"HeadWithoutDigits", ",;a", ReadStatus::Unreadable},
        NoChange{"RowsZero", "0,3;a", ReadStatus::Unreadable},
        NoChange{"ColsZero", "3,0;a", ReadStatus::Unreadable},
        NoChange{"RowsMissing", ",3;a", ReadStatus::Unreadable},
        NoChange{"ColsMissing", "3,;a", ReadStatus::Unreadable},
        NoChange{"NegativeRows", "-1,5;a", ReadStatus::Unreadable},
        NoChange{"PlusSign", "+2,3;a", ReadStatus::Unreadable},
        NoChange{"ByteOrderMark", "\xEF\xBB\xBF" "12,26;Gewinntreffer", ReadStatus::Unreadable},
        NoChange{"HugeBoth", "999999999,999999999;a", ReadStatus::Unreadable},
        NoChange{"Int64Overflow", "99999999999999999999,1;a", ReadStatus::Unreadable},
        NoChange{"RowsOverLimit", "2000001,1;a", ReadStatus::Unreadable},
        NoChange{"CellsOverLimit", "7813,256;a", ReadStatus::Unreadable},
        NoChange{"ColumnsOverLimit", "1,257;a", ReadStatus::Unreadable},
        NoChange{"WideBoard", "1,2000000;Gewinntreffer", ReadStatus::Unreadable},
        NoChange{"GrowsGridOverLimit", "700000,1;a", ReadStatus::Unreadable}),
    test::printedName);

TEST_F(GridFileTest, RefusalsSayWhy)
{
    const struct {
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"", "Die Datei ist leer."},
        {"kein Gitter", "Die Datei beginnt nicht mit Zeilen- und Spaltenzahl."},
        {"3,2;a\tb\rc\td\re\tf\rg\th", "Die Datei enthält mehr als die 3 Zeilen, die ihr Kopf nennt."},
        {"2,2;a\tb\rc\td\te", "Zeile 2 der Datei enthält mehr als die 2 Zellen, die ihr Kopf nennt."},
        {"\xEF\xBB\xBF" "12,26;a", "Der Kopf der Datei nennt keine Zeilenzahl."},
        {"12,x;a", "Der Kopf der Datei nennt keine Spaltenzahl."},
        {"1,2000000;Gewinntreffer", "Der Kopf der Datei nennt mehr als 256 Spalten."},
        {"2000001,1;a", "Der Kopf der Datei nennt mehr als 2000000 Zellen."},
    };
    for (const auto &c : cases) {
        put("f.dat", c.bytes);
        GridModel g(1, 1);
        const ReadResult r = FlexGrid_Read(path("f.dat"), g);
        // An empty file reports NoGrid but still carries a reason. Every other case here is
        // Unreadable.
        EXPECT_EQ(r.status, c.bytes.isEmpty() ? ReadStatus::NoGrid : ReadStatus::Unreadable) << c.bytes.constData();
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason)) << c.bytes.constData();
    }
    GridModel g(1, 1);
    // A missing file carries no reason at all.
    EXPECT_TRUE(FlexGrid_Read(path("none.dat"), g).reason.isEmpty());
}

TEST_F(GridFileTest, LimitsAreInclusive)
{
    // 7812 rows of 256 is the most rows that fit at the widest. 7813 rows fail, as CellsOverLimit
    // shows.
    put("f.dat", "7812,256;a"); // 1,999,872 cells at the widest
    GridModel g(1, 1);
    ASSERT_EQ(FlexGrid_Read(path("f.dat"), g), ReadStatus::Read);
    EXPECT_EQ(g.rows(), 7812);
    EXPECT_EQ(g.cols(), 256);
    EXPECT_EQ(g.text(0, 0), "a");
    // 2,000,000 rows of one column lands exactly on the cell limit and is accepted.
    put("f.dat", "2000000,1;b");
    GridModel h(1, 1);
    ASSERT_EQ(FlexGrid_Read(path("f.dat"), h), ReadStatus::Read);
    EXPECT_EQ(h.rows(), 2000000);
    EXPECT_EQ(h.text(0, 0), "b");
}

TEST_F(GridFileTest, WideGridMayNotGrowPastLimit)
{
    // 56 columns, as a filter window's container: a long thin head would make
    // the grid 56 times the announced size.
    put("fits.dat", "35714,1;a"); // 35714 * 56 = 1,999,984 cells
    // The grid already has 56 columns, and a read never lowers them, so the limit applies to
    // 35,714 × 56 cells.
    GridModel g(1, 56);
    EXPECT_EQ(FlexGrid_Read(path("fits.dat"), g), ReadStatus::Read);
    EXPECT_EQ(g.rows(), 35714);
    EXPECT_EQ(g.text(0, 0), "a");

    // 35,715 × 56 = 2,000,040 cells, 40 past the limit.
    put("over.dat", "35715,1;b");
    GridModel h(1, 56);
    EXPECT_EQ(FlexGrid_Read(path("over.dat"), h), ReadStatus::Unreadable);
    // The refused read keeps the grid at one row.
    EXPECT_EQ(h.rows(), 1);
    // The grid that read fits.dat also refuses over.dat, since 56 columns still apply.
    EXPECT_EQ(FlexGrid_Read(path("over.dat"), g), ReadStatus::Unreadable);
    // A grid that is already that large may still be read into.
    put("small.dat", "2,2;c");
    // 2 by 2 does not grow the 35,714-by-56 grid, which is within the limit, so the read goes
    // ahead.
    EXPECT_EQ(FlexGrid_Read(path("small.dat"), g), ReadStatus::Read);
    EXPECT_EQ(g.text(0, 0), "c");
}

enum class Unreadable { Directory, Oversized, NoReadPermission };

// Names each case in test output.
void PrintTo(Unreadable u, std::ostream *os)
{
    *os << (u == Unreadable::Directory ? "Directory" : u == Unreadable::Oversized ? "Oversized" : "NoReadPermission");
}

class GridFileUnreadable : public GridFileTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(GridFileUnreadable, LeavesGridAsItWasAndSaysWhy)
{
    std::optional<test::UnprivilegedUser> user;
    QString reason;
    switch (GetParam()) {
    case Unreadable::Directory:
        ASSERT_TRUE(QDir(dir.path()).mkdir("f.dat"));
        reason = QString::fromUtf8("Unter dem Namen der Datei steht ein Ordner.");
        break;
    case Unreadable::Oversized: {
        // Larger than any grid file can be; sparse, so it costs no disk.
        QFile f(path("f.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1,1;a");
        // 257 MiB, over the 256 MB the reason names. Only the first five bytes hold data.
        ASSERT_TRUE(f.resize(257LL * 1024 * 1024));
        reason = QString::fromUtf8("Die Datei ist größer als 256 MB.");
        break;
    }
    case Unreadable::NoReadPermission:
        put("f.dat", "12,26;Gewinntreffer");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadOther | QFile::ExeOther);
        // Only the owner's write bit remains, so the file cannot be opened for reading by any user
        // permissions apply to.
        QFile::setPermissions(path("f.dat"), QFile::WriteOwner);
        user.emplace();
        if (!user->permissionsCount())
            GTEST_SKIP() << "cannot give up the rights that ignore file permissions";
        // The reason carries the errno and its library text in the same "%1 %2." form as a failed
        // open.
        reason = QStringLiteral("Die Datei lässt sich nicht öffnen: %1 %2.").arg(EACCES).arg(qt_error_string(EACCES));
        break;
    }
    GridModel g(1, 1);
    makeBusy(g);
    const Snapshot before = snapshot(g);
    const ReadResult result = FlexGrid_Read(path("f.dat"), g);
    // Rights are restored before the checks, so a failed check does not leave the test running as
    // the other user.
    user.reset();
    EXPECT_EQ(result, ReadStatus::Unreadable);
    EXPECT_EQ(result.reason, reason);
    EXPECT_EQ(snapshot(g), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridFileUnreadable,
                         ::testing::Values(Unreadable::Directory, Unreadable::Oversized,
                                           Unreadable::NoReadPermission),
                         test::printedName);

} // namespace
