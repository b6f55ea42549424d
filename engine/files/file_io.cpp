// Whole-file reads and replacing writes.
#include "engine/files/file_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kav {

namespace fs = std::filesystem;

namespace {

bool SyncToDisk(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    // The process id keeps two programs saving into the same folder apart.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();  // the last bytes leave the buffer here, so its failure counts too
        written = !out.fail();
    }
    // The previous file is replaced only by one whose every byte reached the disk: a write,
    // close or sync that fails (a full disk) leaves the previous file in place.
    if (!written || !SyncToDisk(temp)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace kav
