#pragma once
// The one file format of every grid: "rows,cols;" then the cells, TAB between
// cells, CR between rows, in the Windows-1252 code page.

#include <QString>
#include <optional>

namespace zq {

class GridModel;

enum class ReadResult {
    Read,        // the grid holds the file
    Missing,     // no such file: grid unchanged
    NoHead,      // empty, or a head that cannot be trusted: grid unchanged
    Unreadable,  // exists but cannot be opened or read: grid unchanged
};

struct SaveError {
    int number = 0;
    QString text;
};

// Largest grid a head may announce, and largest grid a read may grow to;
// a head beyond either is not trusted.
inline constexpr qint64 maxFileCells = 2'000'000;

ReadResult FlexGrid_Read(const QString &sFile, GridModel &oGrid);
// Writes a temporary file beside the target and renames it over the old one;
// a failed save keeps the old file. TAB, CR and LF inside a cell become blanks.
// The grid's current cell and selection stay as they were.
std::optional<SaveError> FlexGrid_Save(const QString &sFile, const GridModel &oGrid);
void MSFlexGrid_InsertRow(GridModel &Grid, int nInsertPos, int nRows);

// "Fehler beim Speichern!", a line break, the error number, a blank and the text.
QString saveErrorMessage(const SaveError &e);

// The file's bytes for a grid, as the writer puts them on disk.
QByteArray gridFileBytes(const GridModel &grid);

} // namespace zq
