/*
 * Splits the app secret of the run's kept manager into five ints when it awakes, and later hands
 * them to the attribution service with the token, environment and log level. The five fields carry
 * the secret from one step to the other, with -1 for a part not set. StartAttribution takes them
 * as they stand, so Awake has to run first.
 */
#include "services/AttributionManager.h"

#include "platform/core/Log.h"
#include "platform/services/AttributionService.h"

#include <array>
#include <charconv>
#include <string_view>

namespace ps {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole 32-bit number and nothing else.
bool ReadInt(std::string_view text, int& into) {
    text = Trim(text);
    // std::from_chars takes a leading minus but no plus, so a plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end refuses text such as "12a"; a number too large for int comes back as
    // an error. `into` is untouched on failure.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    into = value;
    return true;
}

} // namespace

void AttributionManager::Awake() {
    // A copy stops before parsing, and an empty secret leaves the five numbers at -1 without a
    // warning.
    if (!ClaimInstance() || m_appSecret.empty()) return;
    if (IsValidAppSecret()) return;
    // Never half a secret: the service starts without one. The text itself is a secret, so only
    // its length is told.
    m_secretVariable1 = m_secretVariable2 = m_secretVariable3 = m_secretVariable4 = m_secretVariable5 = -1;
    Log::Warning("attribution: the app secret is not five whole numbers between two marks ({} characters); "
                 "the attribution service starts without it",
                 m_appSecret.size());
}

void AttributionManager::StartAttribution() {
    AttributionConfig config;
    config.appToken = m_appToken;
    config.environment =
        m_isDebug ? AttributionConfig::Environment::Sandbox : AttributionConfig::Environment::Production;
    config.logLevel = m_isDebug ? AttributionConfig::LogLevel::Debug : AttributionConfig::LogLevel::Info;
    config.appSecret = {m_secretVariable1, m_secretVariable2, m_secretVariable3, m_secretVariable4,
                        m_secretVariable5};
    AttributionService::Current().Start(config);
}

bool AttributionManager::TryParsingAppSecret() {
    if (m_appSecret.size() < 2) return false;
    // The first and last characters are dropped whatever they are: "[1,2,3,4,5]" leaves
    // "1,2,3,4,5".
    const std::string_view inner = std::string_view(m_appSecret).substr(1, m_appSecret.size() - 2);
    std::array<std::string_view, 5> parts;
    std::size_t count = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = inner.find(',', from);
        const std::string_view part =
            inner.substr(from, comma == std::string_view::npos ? inner.npos : comma - from);
        // Tested before the write, so a sixth part can't run past the array.
        if (count == parts.size()) return false; // a sixth part
        parts[count++] = part;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (count != parts.size()) return false;
    std::array<int*, 5> into{&m_secretVariable1, &m_secretVariable2, &m_secretVariable3, &m_secretVariable4,
                             &m_secretVariable5};
    // Fields are filled from the left, so "[1,2,x,4,5]" fails with 1 and 2 already written; Awake
    // then sets all five back to -1.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!ReadInt(parts[i], *into[i])) return false;
    return true;
}

bool AttributionManager::IsValidAppSecret() {
    // The result can be ignored because a part that wasn't read leaves its field at -1. A part
    // that is itself -1 counts as not set.
    TryParsingAppSecret();
    return m_secretVariable1 != -1 && m_secretVariable2 != -1 && m_secretVariable3 != -1 &&
           m_secretVariable4 != -1 && m_secretVariable5 != -1;
}

} // namespace ps
