/*
 * Finds the shipped assets by trying places relative to the executable and taking the first whose
 * folder exists. The search itself depends only on the path it is given and the two build-time
 * folders, while the process-wide lookup works out that path and keeps the result.
 */
#include "platform/store/AssetFolders.h"

#include <system_error>

#ifndef PAIRSIEGE_SOURCE_DIR
#define PAIRSIEGE_SOURCE_DIR ""
#endif
#ifndef PAIRSIEGE_BUILD_DIR
#define PAIRSIEGE_BUILD_DIR ""
#endif

namespace ps {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    // The error_code overload does not throw: a path that cannot be examined counts as no folder.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// True when `path` is `folder` or lies under it, both taken with their links resolved.
bool LiesUnder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const auto inner = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto outer = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    // Compares whole path components, so /b/game2 does not lie under /b/game as a plain text
    // prefix would suggest.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue; // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

} // namespace

AssetFolders::Found AssetFolders::FindFor(const std::filesystem::path& executable) {
    const std::string_view source = PAIRSIEGE_SOURCE_DIR, build = PAIRSIEGE_BUILD_DIR;
    // Needs both build-time folders; without them the search starts at the installed layout.
    if (!source.empty() && !build.empty() && LiesUnder(executable, build)) {
        const auto assets = std::filesystem::path(source) / "assets";
        if (IsFolder(assets)) return {assets, Origin::BuildTree};
    }
    const auto bin = executable.parent_path();
    // For /usr/games/pairsiege this gives /usr/share/games/pairsiege; the ".." is removed as text,
    // without following links.
    const auto share = (bin / ".." / "share" / "games" / "pairsiege").lexically_normal();
    if (IsFolder(share / "content")) return {share, Origin::Installed};
    const auto beside = bin / "assets";
    if (IsFolder(beside / "content")) return {beside, Origin::NextToBinary};
    // The share path is returned although it has no content folder, so callers must check the
    // origin before using the root.
    return {share, Origin::Missing};
}

const AssetFolders::Found& AssetFolders::Find() {
    // A function-local static is initialised once, even with several threads calling, so the
    // returned reference stays valid and later changes on disk go unnoticed.
    static const Found found = [] {
#ifdef __EMSCRIPTEN__
        // The browser build has no executable file: its content is packed beside where one would
        // be (web/CMakeLists.txt packs it at /pairsiege/assets).
        return FindFor("/pairsiege/pairsiege");
#else
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        // If the link cannot be read, the bare name has no parent folder, so the places tried are
        // relative to the working directory.
        return FindFor(error ? std::filesystem::path("pairsiege") : exe);
#endif
    }();
    return found;
}

std::string_view AssetFolders::Describe(Origin origin) {
    switch (origin) {
    case Origin::BuildTree:
        return "the source tree of this build";
    case Origin::Installed:
        return "the installed share folder";
    case Origin::NextToBinary:
        return "the assets folder beside the binary";
    case Origin::Missing:
        break;
    }
    return "none found";
}

} // namespace ps
