/*
 * Gives the consent need three states and a printable name for each.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace ps {

enum class GDPRConsentNeed : std::int32_t { UNKNOWN = 0, NEEDED = 1, NOT_NEEDED = 2 };

constexpr std::string_view GDPRConsentNeedName(GDPRConsentNeed need) {
    switch (need) {
    case GDPRConsentNeed::UNKNOWN:
        return "UNKNOWN";
    case GDPRConsentNeed::NEEDED:
        return "NEEDED";
    case GDPRConsentNeed::NOT_NEEDED:
        return "NOT_NEEDED";
    }
    // Reached only by a value cast from outside the three enumerators.
    return "UNKNOWN";
}

} // namespace ps
