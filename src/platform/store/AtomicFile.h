#pragma once
// Whole-file reads and crash-safe replacement: after a crash at any instant a file holds
// either its old or its new content, never a mix.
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
    // The whole file; nullopt when it is absent (silently) or unreadable (logged).
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

} // namespace ps
