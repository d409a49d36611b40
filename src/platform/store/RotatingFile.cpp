/*
 * Appends records to one file and moves it aside when the next record would pass the limit. The
 * descriptor opens on the first append and stays open between calls, with the file's length
 * tracked in memory so that no append has to ask the system for it. A failed open, at first use or
 * while rotating, stops the object for good; a failed write only fails that call.
 */
#include "platform/store/RotatingFile.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace ps {
namespace {

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

} // namespace

RotatingFile::RotatingFile(std::filesystem::path path, std::uintmax_t limit)
    : path(std::move(path)), limit(limit) {}

RotatingFile::~RotatingFile() {
    Close();
}

std::filesystem::path RotatingFile::OlderPath(const std::filesystem::path& path) {
    std::filesystem::path older = path;
    // A name without an extension just gains the suffix: "events" becomes "events.1".
    older.replace_filename(path.stem().string() + ".1" + path.extension().string());
    return older;
}

bool RotatingFile::Open() {
    // Non-blocking: a FIFO named like the file fails here at once instead of waiting for a reader.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        Log::Error("cannot open {} for writing: {}", path.string(), ErrnoText(errno));
        return false;
    }
    struct stat info {};
    // Opening can succeed on something that is no regular file, such as a device, so the type is
    // checked on the descriptor itself.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("cannot write {}: not a regular file", path.string());
        Close();
        return false;
    }
    // Bytes left by an earlier run count towards the limit.
    size = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

void RotatingFile::Close() {
    if (fd >= 0) ::close(fd);
    // -1 means "not open" to Append and makes a second Close harmless.
    fd = -1;
}

void RotatingFile::Rotate() {
    Close();
    const std::filesystem::path older = OlderPath(path);
    // rename replaces an existing older file in one step, so no delete is needed first.
    if (std::rename(path.c_str(), older.c_str()) != 0)
        Log::Warning("cannot rename {} to {}: {}; it is started afresh", path.string(), older.string(),
                     ErrnoText(errno));
    else
        Log::Debug("{} reached {} bytes: kept as {}, a new one started", path.string(), limit,
                   older.string());
    // A file that would not move is emptied instead: the limit holds either way.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                0644);
    if (fd < 0) Log::Error("cannot open {} for writing: {}", path.string(), ErrnoText(errno));
    size = 0;
}

bool RotatingFile::Append(std::string_view record) {
    // Keeps later calls from retrying the open and logging the same error again.
    if (failed) return false;
    if (fd < 0 && !Open()) {
        failed = true;
        return false;
    }
    // With a limit of 100 and 90 bytes held, a 10-byte record still fits and an 11-byte one
    // rotates first. An empty file never rotates, so a record larger than the limit is written
    // whole.
    if (size > 0 && size + record.size() > limit) Rotate();
    // Rotate returns nothing; a failed reopen shows only as a negative descriptor.
    if (fd < 0) {
        failed = true;
        return false;
    }
    while (!record.empty()) {
        const ssize_t written = ::write(fd, record.data(), record.size());
        if (written < 0) {
            // Interrupted by a signal before any byte was written, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            Log::Error("writing to {} failed: {}", path.string(), ErrnoText(errno));
            return false;
        }
        // A write may take only part: if 60 of 100 bytes go out, size grows by 60 and the loop
        // sends the other 40.
        size += static_cast<std::uintmax_t>(written);
        record.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace ps
