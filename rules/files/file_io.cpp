// Whole-file reads and replacing writes.
#include "rules/files/file_io.h"

#include <cerrno>
#include <cstring>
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

// Notes the problem for a caller that asked for it, and gives the failed result.
template <class Result>
Result Fail(FileProblem* problem, FileProblem found, Result result)
{
    if (problem != nullptr) *problem = found;
    return result;
}

FileProblem Of(FileProblem::Kind kind) { return FileProblem{kind, 0, 0}; }

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // nothing written and no error: still a failure with a reason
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

FileProblem FileProblemOf(int error, bool writing)
{
    using Kind = FileProblem::Kind;
    switch (error) {
    case 0: return Of(Kind::None);
    case ENOENT:
    case ENOTDIR: return Of(writing ? Kind::FolderNotFound : Kind::NotFound);
    case EACCES:
    case EPERM:
    case EROFS: return Of(Kind::NoPermission);
    case ENOSPC:
    case EDQUOT: return Of(Kind::DiskFull);
    case EFBIG: return Of(Kind::TooLarge);
    case EISDIR: return Of(Kind::NotAFile);
    default: return FileProblem{Kind::Other, 0, error};
    }
}

std::string FileProblemText(const FileProblem& problem)
{
    using Kind = FileProblem::Kind;
    switch (problem.kind) {
    case Kind::None: return {};
    case Kind::NotFound: return "The file was not found.";
    case Kind::FolderNotFound: return "The folder was not found.";
    case Kind::NoPermission: return "No permission: the file or its folder is protected.";
    case Kind::DiskFull: return "The disk is full.";
    case Kind::Damaged:
        return problem.line > 0 ? "The file is damaged at line " + std::to_string(problem.line) + "."
                                : "The file is damaged.";
    case Kind::Empty: return "The file is empty.";
    case Kind::TooLarge: return "The file is too large.";
    case Kind::NotAFile: return "There is a folder, not a file, of that name.";
    case Kind::NoFreeName: return "No free file name was left in the folder.";
    case Kind::Incomplete: return "The game in memory could not be written whole.";
    case Kind::Other: return "The system reports: " + std::string(std::strerror(problem.error)) + ".";
    }
    return {};
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes, FileProblem* problem)
{
    using Kind = FileProblem::Kind;
    const auto failed = [problem](FileProblem found) { return Fail(problem, found, std::optional<std::string>()); };
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return failed(FileProblemOf(errno, false));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failed(FileProblemOf(errno, false));
    if (!S_ISREG(st.st_mode)) return failed(Of(Kind::NotAFile));
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return failed(Of(Kind::TooLarge));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end, yet never past the limit, should the file grow meanwhile.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(FileProblemOf(errno, false));
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return failed(Of(Kind::TooLarge));
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, FileProblem* problem)
{
    using Kind = FileProblem::Kind;
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target) return Fail(problem, FileProblemOf(ELOOP, true), false);

    // A file the user protected from writing is not replaced behind their back: without any
    // write permission it is refused even where the rename would be allowed (the folder is
    // writable, or the game runs as the superuser). The replacement keeps the old permissions.
    mode_t mode = 0;
    bool existed = false;
    struct stat st {};
    if (::stat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return Fail(problem, Of(Kind::NotAFile), false);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target->c_str(), W_OK) != 0)
            return Fail(problem, Of(Kind::NoPermission), false);
        mode = st.st_mode & 07777;
        existed = true;
    } else if (errno != ENOENT) {
        return Fail(problem, FileProblemOf(errno, true), false);
    }

    // Beside the file it replaces, since a rename cannot cross file systems; the process id
    // keeps two programs saving into the same folder apart.
    const std::string temp = target->string() + ".tmp" + std::to_string(::getpid());
    int error = 0;
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (fd.get() < 0) return Fail(problem, FileProblemOf(errno, true), false);
        // The previous file is replaced only by one whose every byte reached the disk: a write,
        // sync or close that fails (a full disk) leaves the previous file in place.
        const bool written = WriteAll(fd.get(), bytes) && (!existed || ::fchmod(fd.get(), mode) == 0) &&
                             ::fsync(fd.get()) == 0;
        if (!written) error = errno;
        if (!fd.Close() && error == 0) error = errno;
    }
    std::error_code ec;
    if (error == 0) {
        fs::rename(temp, *target, ec);
        error = ec.value();
    }
    if (error != 0) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Fail(problem, FileProblemOf(error, true), false);
    }
    return true;
}

namespace {

// "stem (n).ext" of "stem.ext" (a name without an ending, or one that begins with its only dot,
// takes the number at its end).
std::string NumberedName(const std::string& name, int n)
{
    const std::size_t dot = name.rfind('.');
    const bool hasEnding = dot != std::string::npos && dot > 0;
    const std::string stem = hasEnding ? name.substr(0, dot) : name;
    const std::string ending = hasEnding ? name.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + ending;
}

}  // namespace

std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name,
                                        const std::function<std::optional<std::string>(const std::string&)>& bytesFor,
                                        FileProblem* problem)
{
    const auto failed = [problem](FileProblem found) { return Fail(problem, found, std::optional<std::string>()); };
    for (int n = 1; n <= kNewFileNameTries; ++n) {
        const std::string chosen = n == 1 ? name : NumberedName(name, n);
        const std::string path = folder + "/" + chosen;
        // O_EXCL refuses whatever stands at the path, a symbolic link too (also one that
        // points nowhere), so the file is always a new one in this folder.
        FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            return failed(FileProblemOf(errno, true));
        }
        FileProblem found;
        const std::optional<std::string> bytes = bytesFor(chosen);
        if (!bytes) found = Of(FileProblem::Kind::Incomplete);
        else if (!WriteAll(fd.get(), *bytes) || ::fsync(fd.get()) != 0) found = FileProblemOf(errno, true);
        if (!fd.Close() && found.kind == FileProblem::Kind::None) found = FileProblemOf(errno, true);
        if (found.kind != FileProblem::Kind::None) {
            ::unlink(path.c_str());
            return failed(found);
        }
        return chosen;
    }
    return failed(Of(FileProblem::Kind::NoFreeName));
}

std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name, std::string_view bytes,
                                        FileProblem* problem)
{
    return WriteNewFile(folder, name, [bytes](const std::string&) { return std::optional<std::string>(bytes); }, problem);
}

}  // namespace kav
