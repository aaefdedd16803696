/*
 * Stamps a file with stat (device, inode, size, and modification and change times in nanoseconds)
 * and reads grid files through a cache that reuses the last read's cells while path and stamp
 * still match; read records each status, and readCells chooses between memory and disk.
 */
#include "store/CachedGridFile.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace zq {
namespace {

std::int64_t nanoseconds(const struct timespec &t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::int64_t nowNs()
{
    struct timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    FileStamp s;
    s.exists = true;
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::int64_t(st.st_size);
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.changedNs = nanoseconds(st.st_ctim);
    return s;
}

ReadResult CachedGridFile::read(const QString &path, GridModel &grid)
{
    ReadResult result = readCells(path, grid);
    lastStatus_ = result.status;
    return result;
}

ReadResult CachedGridFile::readCells(const QString &path, GridModel &grid)
{
    const FileStamp before = FileStamp::of(path);
    // The path is compared as written, so another spelling of the same file goes to disk.
    if (before.exists && path == path_ && before == stamp_)
        return putGridFileCells(cells_, grid);

    // The old cells are dropped before the read, so a failed read leaves nothing kept.
    stamp_ = {};
    cells_.reset();
    ++diskReads_;
    auto cells = std::make_shared<TextBlock>();
    const ReadResult result = readGridFileCells(path, *cells);
    if (!result.read())
        return result;
    // Kept only when nothing changed during the read and the last change is
    // old enough that a later one must move the change time.
    const FileStamp after = FileStamp::of(path);
    // With the default settle of 2000 ms, the cutoff is now minus 2,000,000,000 ns.
    const std::int64_t settledBefore = nowNs() - std::int64_t(settle_.count()) * 1'000'000;
    if (before.exists && after == before && after.changedNs <= settledBefore && after.modifiedNs <= settledBefore) {
        path_ = path;
        stamp_ = after;
        cells_ = std::move(cells);
        return putGridFileCells(cells_, grid);
    }
    return putGridFileCells(*cells, grid);
}

} // namespace zq
