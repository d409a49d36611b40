#pragma once
// What the windowed benchmarks share: a fresh data folder of their own, the run options of a
// seeded game on the shipped content (quiet below warnings), starting it as a returning player,
// and a window to draw in.
#include "app/GameSession.h"
#include "app/RunOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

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

// Starts the seeded game as a returning player (past the tutorial: a whole board), its scene
// reloaded for it. False when the game did not start.
inline bool StartReturningPlayer(GameSession& session, const std::filesystem::path& folder) {
    if (!session.Start(SeededRun(folder))) return false;
    PlayerPrefs::SetInt("KEY_IsTutorial", 1);
    session.GetEngine().GetScene().RequestReload();
    return true;
}

// Opens the window with vsync off (frames are not held to the display's rate); false, with the
// benchmark skipped and the reason, when no display takes it.
inline bool OpenWindow(benchmark::State& state, Window& window, WindowSettings settings = {}) {
    settings.vsync = false;
    std::string error;
    if (window.Open(settings, error)) return true;
    state.SkipWithError(("no display to open a window on: " + error).c_str());
    return false;
}

} // namespace ps::bench
