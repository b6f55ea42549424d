// Whole-file reads and replacing writes.
#include "engine/files/file_io.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kav {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close (the last bytes not written) can be seen.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a save must replace: the path itself, or the file a symbolic link at the path (or a
// chain of links) points to, so that the link stays a link. No value for a chain that does
// not end.
std::optional<fs::path> FollowLinks(const fs::path& path)
{
    fs::path target = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end, yet never past the limit, should the file grow meanwhile.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target) return false;

    // A file the user protected from writing is not replaced behind their back: without any
    // write permission it is refused even where the rename would be allowed (the folder is
    // writable, or the game runs as the superuser). The replacement keeps the old permissions.
    mode_t mode = 0;
    bool existed = false;
    struct stat st {};
    if (::stat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target->c_str(), W_OK) != 0) return false;
        mode = st.st_mode & 07777;
        existed = true;
    } else if (errno != ENOENT) {
        return false;
    }

    // Beside the file it replaces, since a rename cannot cross file systems; the process id
    // keeps two programs saving into the same folder apart.
    const std::string temp = target->string() + ".tmp" + std::to_string(::getpid());
    bool written = false;
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (fd.get() < 0) return false;
        // The previous file is replaced only by one whose every byte reached the disk: a write,
        // sync or close that fails (a full disk) leaves the previous file in place.
        written = WriteAll(fd.get(), bytes) && (!existed || ::fchmod(fd.get(), mode) == 0) &&
                  ::fsync(fd.get()) == 0;
        written = fd.Close() && written;
    }
    std::error_code ec;
    if (written) fs::rename(temp, *target, ec);
    if (!written || ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace kav
