#pragma once
// JSON text and files without exceptions: a broken file is a logged absence, never a crash.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ps {

class Json {
  public:
    // nullopt on broken text; error then says what and where ("line 3, column 7: ...").
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
    static std::optional<nlohmann::json> Parse(std::string_view text);

    // nullopt when the file is absent (a debug line) or unreadable, not a regular file, larger
    // than maxBytes or broken (an error line naming the file and the position).
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

    // Compact text (or indented by `indent` spaces); invalid UTF-8 in strings (a name typed on
    // another system, a damaged store) becomes U+FFFD rather than an exception. Every JSON the
    // game writes goes through here.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
    // Writes Dump(value) through AtomicFile; false (logged) on failure.
    static bool WriteFile(const std::filesystem::path& path, const nlohmann::json& value);
};

} // namespace ps
