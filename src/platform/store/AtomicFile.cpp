#include "platform/store/AtomicFile.h"

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace ps {
namespace {

// Our save files are small; anything this large is not one of them.
constexpr off_t MaxReadSize = 64 * 1024 * 1024;

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Inside a data folder already known to refuse files, the run has said once that nothing is
// kept: each failed save is only a detail.
bool InUnwritableDataFolder(const std::filesystem::path& folder) {
    const DataFolder& data = DataFolder::Current();
    return data.IsSet() && !data.Writable() && folder == data.Root();
}

template <class... Args>
void Failed(const std::filesystem::path& folder, fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(InUnwritableDataFolder(folder) ? LogLevel::Debug : LogLevel::Error,
               fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

bool AtomicFile::WriteText(const std::filesystem::path& path, std::string_view text) {
    const std::string target = path.string();
    if (!path.has_filename()) {
        Log::Error("cannot write {}: not a file path", target);
        return false;
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // Same folder as the target: rename is only atomic within one file system.
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');

    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Failed(folder, "cannot write {}: cannot create a temporary file: {}", target, ErrnoText(errno));
        return false;
    }
    auto fail = [&](const char* step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.data());
        Failed(folder, "cannot write {}: {}: {}", target, step, ErrnoText(error));
        return false;
    };
    // mkostemp makes the file private to its owner; saves keep the usual file mode.
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, text)) return fail("write", errno);
    if (::fsync(fd) != 0) return fail("fsync", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("close", errno);
    if (::rename(temp.data(), target.c_str()) != 0) return fail("rename", errno);

    // The rename itself is only durable once the folder's entry is on the disk. The new
    // content is already in place, so a failure here is worth a warning, not a false.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        Log::Warning("wrote {} but cannot open its folder to flush it: {}", target, ErrnoText(errno));
        return true;
    }
    if (::fsync(dir) != 0 && errno != EINVAL) {
        Log::Warning("wrote {} but cannot flush its folder: {}", target, ErrnoText(errno));
    }
    ::close(dir);
    return true;
}

std::optional<std::string> AtomicFile::ReadText(const std::filesystem::path& path) {
    const std::string source = path.string();
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error != ENOENT && error != ENOTDIR) Log::Error("cannot read {}: {}", source, ErrnoText(error));
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) {
        ::close(fd);
        Log::Error("cannot read {}: {}", source, why);
        return std::nullopt;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (info.st_size > MaxReadSize) return fail(fmt::format("too large ({} bytes)", info.st_size));

    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText(errno));
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
        if (static_cast<off_t>(text.size()) > MaxReadSize) return fail("too large");
    }
    ::close(fd);
    return text;
}

} // namespace ps
