#pragma once
// Conditions of the system that tests put a file operation under: another
// user's rights, a small disk, a limit on the file size. Each undoes itself.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zq::test {

// Runs as the unprivileged user "nobody" while it lives, when the tests run
// as root, so that file permissions count. Without root nothing changes:
// they count already.
class UnprivilegedUser {
public:
    UnprivilegedUser()
    {
        if (::geteuid() == 0)
            switched_ = ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
    }
    ~UnprivilegedUser()
    {
        if (switched_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    UnprivilegedUser(const UnprivilegedUser &) = delete;
    UnprivilegedUser &operator=(const UnprivilegedUser &) = delete;
    // False when the tests run as root and could not give up the rights.
    bool permissionsCount() const { return switched_ || ::geteuid() != 0; }

private:
    static constexpr uid_t nobody = 65534;
    bool switched_ = false;
};

// A folder its files stay readable in but nothing can be written, renamed or
// removed, while it lives: its permissions read-only, and the tests' rights
// given up. Its files must be readable by others.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : folder_(folder)
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        user_.emplace();
    }
    ~ReadOnlyFolder()
    {
        user_.reset();
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    bool holds() const { return user_->permissionsCount(); }

private:
    QString folder_;
    std::optional<UnprivilegedUser> user_;
};

// A disk of the given size mounted at folder while it lives (needs root).
class SmallDisk {
public:
    SmallDisk(const QString &folder, int kilobytes) : folder_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// No file of this process may grow beyond the given size while it lives:
// a write past it fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace zq::test
