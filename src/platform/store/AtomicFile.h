#pragma once
// Whole-file reads and crash-safe replacement: after a crash at any instant a file holds
// either its old or its new content, never a mix.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ps {

class AtomicFile {
  public:
    // Writes a temporary file in the same folder, flushes it to the disk, renames it over
    // path and flushes the folder. False (logged) on failure, the old content left in place.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    // The whole file; nullopt when it is absent (silently) or unreadable (logged). Anything but a
    // regular file (a FIFO, a device, a folder) is refused before a byte is read, and so is a file
    // of more than maxBytes: every caller names the most its kind of file can hold.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes);

    // A write killed between making its temporary file and renaming it leaves the temporary
    // file behind (".<name>.tmp-XXXXXX"). Removes the regular files of that pattern directly in
    // folder that were last changed at least minimumAge ago (a younger one may be another
    // instance's write in progress); returns how many went.
    static int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                                         std::chrono::seconds minimumAge = std::chrono::minutes(1));
    static bool IsTemporaryName(std::string_view fileName);
};

} // namespace ps
