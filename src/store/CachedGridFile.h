#pragma once
// A grid file that is read again and again (the draw history before every
// check): its cells are kept after a read and put into the grid from memory
// while the file is the same one as then, with the same size, modification
// time and change time. Any other file, or a changed one, is read from disk,
// so every read gives what a fresh FlexGrid_Read gives.
//
// A file changed just before it was read is not kept: a change within the
// same tick of the file system's clock leaves its times as they were.

#include "store/GridFile.h"
#include "store/GridModel.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

namespace zq {

// What tells one state of a file from another.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp &) const = default;

    static FileStamp of(const QString &path);
};

class CachedGridFile {
public:
    // settle: how old a file's last change must be before its cells are kept.
    explicit CachedGridFile(std::chrono::milliseconds settle = std::chrono::seconds(2)) : settle_(settle) {}

    // As FlexGrid_Read(path, grid).
    ReadResult read(const QString &path, GridModel &grid);
    // How the last read went; Missing before the first.
    ReadStatus lastStatus() const { return lastStatus_; }
    // Reads that went to the disk.
    int diskReads() const { return diskReads_; }

private:
    ReadResult readCells(const QString &path, GridModel &grid);

    std::chrono::milliseconds settle_;
    // The file whose cells are kept; an empty stamp keeps none.
    QString path_;
    FileStamp stamp_;
    // Shared with the grids put from them, which so know what they still hold.
    std::shared_ptr<const TextBlock> cells_;
    int diskReads_ = 0;
    ReadStatus lastStatus_ = ReadStatus::Missing;
};

} // namespace zq
