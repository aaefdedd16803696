#pragma once
// The one file format of every grid: "rows,cols;" then the cells, TAB between
// cells, CR between rows, in the Windows-1252 code page.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDevice;

namespace zq {

class GridModel;
struct TextBlock;

enum class ReadStatus {
    Read,        // the grid holds the file
    Missing,     // no such file: grid unchanged
    NoGrid,      // an empty file: grid unchanged
    Unreadable,  // a file that cannot be opened, has no "rows,cols;" head, a head that cannot be
                 // trusted, or more rows or cells than its head names: grid unchanged
};

// How the cells after a head fill the rows and columns it names.
enum class GridFit {
    Exact,       // every row and cell it names and nothing more, as the writer writes them
    Short,       // cut: fewer rows, or fewer cells in the last row; the rest reads empty
    ShortRow,    // every row there, but one before the last with fewer cells
    ExtraRows,   // rows after the last one it names
    ExtraCells,  // a row with more cells than it names columns
};

// A fit and the row it is about (counted from 0, the head's first row):
// Short, the row the text ends in; ShortRow, ExtraCells, the first such row.
struct GridShape {
    GridFit shape = GridFit::Exact;
    qint64 row = 0;
};

// How a read went; for every status but Read and Missing the reason, in
// German, for a message that names the file.
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QString reason;

    bool read() const { return status == ReadStatus::Read; }
    bool operator==(ReadStatus s) const { return status == s; }
};

struct SaveError {
    int number = 0;  // the system's error number (errno)
    QString text;    // the system's wording of it, or why the writer refused
};

// Largest grid a file may hold, and largest grid a read may grow to.
inline constexpr qint64 maxFileCells = 2'000'000;
// Widest grid a file may hold; the program's widest grid has 56 columns.
inline constexpr qint64 maxFileColumns = 256;
// Largest file the reader takes.
inline constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;

// Reads a grid file. The counts of the head are read as decimal numbers:
// leading blanks are skipped and whatever follows the digits is ignored. A
// file with more rows or cells than its head names is refused, as the rest
// would be lost at the next save; one line end at the very end is no row.
ReadResult FlexGrid_Read(const QString &path, GridModel &grid);
// The two halves of FlexGrid_Read: the file's cells as its head gives their
// counts (on anything but Read, cells is left alone), and the cells into a
// grid, which refuses a file that would grow it past maxFileCells.
ReadResult readGridFileCells(const QString &path, TextBlock &cells);
ReadResult putGridFileCells(const TextBlock &cells, GridModel &grid);
// The same for cells kept to be put in again (GridModel::resetTo).
ReadResult putGridFileCells(const std::shared_ptr<const TextBlock> &cells, GridModel &grid);
// The parts of readGridFileCells: a file's bytes (Read, Missing, or
// Unreadable with the reason), and the cells of a grid file's bytes, with
// how they fill the head's counts when fit is given (also when the cells
// are refused for rows or cells beyond them).
ReadResult readGridFileBytes(const QString &path, QByteArray &bytes);
ReadResult parseGridFile(const QByteArray &bytes, TextBlock &cells, GridShape *fit = nullptr);
// How body, the text after a head, fills rows x cols, and the row it is about.
GridShape gridFit(QByteArrayView body, qint64 rows, qint64 cols);
// Writes a temporary file beside the target and renames it over the old one;
// a failed save keeps the old file. TAB, CR and LF inside a cell become blanks.
// A grid the reader would refuse is not written. The grid's current cell and
// selection stay as they were.
std::optional<SaveError> FlexGrid_Save(const QString &path, const GridModel &grid);
void MSFlexGrid_InsertRow(GridModel &grid, int insertAt, int count);
// Writes bytes as the whole file, through a temporary file renamed over the
// old one; a failed write keeps the old file.
std::optional<SaveError> saveFileBytes(const QString &path, const QByteArray &bytes);

// The system's error number and wording for a failed open, read, write or
// rename of file at path; where the system left no number, the cause is
// found out here.
SaveError systemError(int number, const QFileDevice &file, const QString &path);
// The system's words for an error: its number, a blank and its text, without
// a full stop of its own ("28 No space left on device").
QString errorText(const SaveError &e);
// A failed save, worded once for every box: errorText and a full stop, then
// on a line of its own the file that was not written.
QString saveFailureText(const SaveError &e, const QString &fileName);
// A file name as the boxes quote it: "LottoSam2000.dat" in double quotes.
QString quoted(const QString &fileName);
// File names quoted and joined: "A", "A" und "B", "A", "B" und "C".
QString quotedNames(const QStringList &fileNames);

// The file's bytes for a grid, as the writer puts them on disk.
QByteArray gridFileBytes(const GridModel &grid);
// The same, or why the writer refuses the grid (as FlexGrid_Save does).
std::optional<SaveError> gridFileBytesForSave(const GridModel &grid, QByteArray &bytes);

} // namespace zq
