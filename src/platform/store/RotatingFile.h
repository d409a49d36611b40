#pragma once
// A file that only grows by appended records (the analytics events), kept to a bounded size:
// when the next record would take it past its limit, the file becomes "<stem>.1<extension>"
// (replacing the older one) and a new file starts, so at most two files of about the limit
// each are kept: the newest records and the ones just before them.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace ps {

class RotatingFile {
  public:
    static constexpr std::uintmax_t DefaultLimit = 1024 * 1024;

    explicit RotatingFile(std::filesystem::path path, std::uintmax_t limit = DefaultLimit);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Appends in one write, opening the file first if need be. False (logged once) when the file
    // cannot be opened (anything but a regular file is refused) or written.
    bool Append(std::string_view record);

    // "analytics_events.jsonl" -> "analytics_events.1.jsonl".
    static std::filesystem::path OlderPath(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return path; }

  private:
    bool Open();
    void Close();
    void Rotate();

    std::filesystem::path path;
    std::uintmax_t limit;
    int fd = -1;
    std::uintmax_t size = 0;
    bool failed = false;
};

} // namespace ps
