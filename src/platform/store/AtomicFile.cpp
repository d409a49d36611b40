#include "platform/store/AtomicFile.h"

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

namespace ps {
namespace {

constexpr std::string_view TemporarySuffix = ".tmp-";
constexpr std::size_t TemporaryRandomLength = 6; // mkostemp's XXXXXX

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
    std::string pattern =
        (folder / ("." + path.filename().string() + std::string(TemporarySuffix) + "XXXXXX")).string();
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

std::optional<std::string> AtomicFile::ReadText(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string source = path.string();
    // Non-blocking, so a FIFO without a writer cannot hold the open; the type is checked next.
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(fmt::format("too large ({} bytes, at most {} expected)", info.st_size, maxBytes));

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
        // A file still growing while it is read: the limit holds all the same.
        if (text.size() > maxBytes) return fail(fmt::format("too large (over {} bytes)", maxBytes));
    }
    ::close(fd);
    return text;
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    // "." + a file name (at least one byte) + ".tmp-" + six letters or digits.
    if (name.size() < 1 + 1 + TemporarySuffix.size() + TemporaryRandomLength || name.front() != '.')
        return false;
    const std::string_view random = name.substr(name.size() - TemporaryRandomLength);
    const std::string_view suffix =
        name.substr(name.size() - TemporaryRandomLength - TemporarySuffix.size(), TemporarySuffix.size());
    return suffix == TemporarySuffix && std::all_of(random.begin(), random.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

int AtomicFile::RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                                          std::chrono::seconds minimumAge) {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!IsTemporaryName(it->path().filename().string()) || !it->is_regular_file(entryError) ||
            it->is_symlink(entryError))
            continue;
        const auto changed = it->last_write_time(entryError);
        if (entryError || now - changed < minimumAge) continue;
        if (fs::remove(it->path(), entryError)) {
            ++removed;
        } else if (entryError) {
            Log::Warning("cannot remove the stale temporary file {}: {}", it->path().string(),
                         entryError.message());
        }
    }
    if (removed > 0)
        Log::Info("removed {} temporary file(s) of interrupted saves from {}", removed, folder.string());
    return removed;
}

} // namespace ps
