/*
 * Chooses the folder for saved files, creates it, and turns plain file names into paths inside it.
 * Open gets the location from ResolveRoot, makes the folder, sweeps old temporary files, then
 * tries a throwaway file to learn whether new ones can be made. PathOf checks a name before
 * joining it to the root. The current folder is a per-thread pointer, set by SetCurrent and read
 * by Current.
 */
#include "platform/store/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace ps {
namespace {

// Borrowed, not owned: SetCurrent stores the caller's pointer, and each thread starts with none.
thread_local const DataFolder* currentFolder = nullptr;

// Outside text may hold anything, NUL and control bytes included: log it escaped.
std::string Printable(std::string_view text) {
    std::string out;
    // Unsigned, because as signed chars the bytes of UTF-8 letters would be negative, fall below
    // 0x20 and be escaped. A newline comes out as \x0a.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

bool IsSetVariable(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// HOME first, then the password database (a service started without HOME).
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); IsSetVariable(home)) return home;
    // sysconf gives -1 when it knows no limit, hence the fallback size. pw_dir points into buffer,
    // so it is copied into the returned string before buffer goes.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        IsSetVariable(found->pw_dir)) {
        return found->pw_dir;
    }
    return {};
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path> DataFolder::ResolveRoot(std::string_view explicitPath,
                                                             const char* xdgDataHome, const char* home) {
    if (!explicitPath.empty()) return std::filesystem::path(explicitPath);
    // "/data" gives "/data/pairsiege"; "data" is relative and falls through to home.
    if (IsSetVariable(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "pairsiege";
    }
    if (IsSetVariable(home)) return std::filesystem::path(home) / ".local" / "share" / "pairsiege";
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::Open(std::string_view explicitPath) {
    std::string home = explicitPath.empty() ? HomeFolder() : std::string();
    auto root = ResolveRoot(explicitPath, std::getenv("XDG_DATA_HOME"), home.c_str());
    if (!root) {
        Log::Error("no data folder: neither --data-dir, XDG_DATA_HOME nor a home folder is known");
        return std::nullopt;
    }
    std::error_code error;
    // Absolute, so a later change of working directory does not move the folder.
    std::filesystem::path absolute = std::filesystem::absolute(*root, error);
    if (error) absolute = *root;
    std::filesystem::create_directories(absolute, error);
    if (error || !std::filesystem::is_directory(absolute)) {
        Log::Error("cannot create the data folder {}: {}", absolute.string(),
                   error ? error.message() : std::string("not a folder"));
        return std::nullopt;
    }
    AtomicFile::RemoveStaleTemporaryFiles(absolute);
    DataFolder folder(absolute);
    // A folder that exists but refuses new files (another user's, a read-only disk) keeps
    // nothing: the game must say so once rather than fail at every save.
    std::string probe = (absolute / ".write-probe-XXXXXX").string();
    // mkostemp fills in the X's inside probe, so the same string then names the file to unlink. On
    // failure the folder is still returned, only marked unwritable.
    if (const int fd = ::mkostemp(probe.data(), O_CLOEXEC); fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
    } else {
        folder.writable = false;
        folder.whyUnwritable = std::system_category().message(errno);
    }
    return folder;
}

bool DataFolder::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == ".") return false;
    // The explicit length keeps the NUL in the set; without it the view would end there. The next
    // test refuses two dots anywhere, so "a..b" fails too.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        Log::Error("refused data file name \"{}\": not a plain file name", Printable(fileName));
        return std::nullopt;
    }
    if (!IsSet()) {
        Log::Error("no data folder is set; cannot name the file {}", fileName);
        return std::nullopt;
    }
    return root / std::string(fileName);
}

const DataFolder& DataFolder::Current() {
    // Built on the thread's first call and kept until the thread ends, so the returned reference
    // stays valid that long.
    thread_local const DataFolder unset;
    return currentFolder != nullptr ? *currentFolder : unset;
}

void DataFolder::SetCurrent(const DataFolder* folder) {
    currentFolder = folder;
}

} // namespace ps
