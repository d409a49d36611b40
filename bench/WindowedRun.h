#pragma once
// What the windowed benchmarks share: a fresh data folder of their own and the run options of a
// seeded game on the shipped content, quiet below warnings.
#include "app/RunOptions.h"
#include "platform/content/ContentLoader.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ps::bench {

inline std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pairsiege-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

inline RunOptions SeededRun(const std::filesystem::path& folder) {
    RunOptions options;
    options.dataDir = (folder / "data").string();
    options.content = ContentLoader::DefaultFolder();
    options.seed = 21;
    options.logLevel = LogLevel::Warning;
    return options;
}

} // namespace ps::bench
