#pragma once
// What the application knows of itself: its version, the build's project version.
#include <string_view>

#ifndef PAIRSIEGE_VERSION
#define PAIRSIEGE_VERSION "0.0"
#endif

namespace ps {

struct AppInfo {
    static constexpr std::string_view Version() { return PAIRSIEGE_VERSION; }
};

} // namespace ps
