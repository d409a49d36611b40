/*
 * Turns JSON text into values and back, with parse failures reported as nullopt plus a message.
 * ReadFile chains AtomicFile::ReadText and Parse; WriteFile chains Dump and AtomicFile::WriteText.
 */
#include "platform/store/Json.h"

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

#include <filesystem>
#include <system_error>

namespace ps {
namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "line".
std::string PlainParseMessage(const char* what) {
    std::string_view text(what);
    if (auto at = text.find("at line "); at != std::string_view::npos)
        return std::string(text.substr(at + 3));
    if (auto close = text.find("] "); close != std::string_view::npos)
        return std::string(text.substr(close + 2));
    return std::string(text);
}

} // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string& error) {
    try {
        error.clear();
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from exception, so it must be caught first. The wider handler takes
        // the rest, such as the out_of_range for the number 1e999.
        error = PlainParseMessage(e.what());
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Json::Parse(std::string_view text) {
    std::string ignored;
    return Parse(text, ignored);
}

std::optional<nlohmann::json> Json::ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    auto text = AtomicFile::ReadText(path, maxBytes);
    if (!text) {
        std::error_code error;
        // ReadText is silent only about an absent file, so that case gets its line here; other
        // failures are already logged.
        if (!std::filesystem::exists(path, error)) Log::Debug("no file {}", path.string());
        return std::nullopt;
    }
    std::string error;
    auto value = Parse(*text, error);
    if (!value) Log::Error("cannot parse {}: {}", path.string(), error);
    return value;
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::WriteFile(const std::filesystem::path& path, const nlohmann::json& value) {
    return AtomicFile::WriteText(path, Dump(value));
}

} // namespace ps
