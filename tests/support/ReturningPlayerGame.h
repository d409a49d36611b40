#pragma once
// The whole game, headless, on a fresh data folder (its own, or the one given), as a player back
// for another game finds it: the tutorial done and the consent question answered, so the title
// screen comes first with its play button. Steps in frames of 1/60 s; the session is finished
// (everything stored) when it goes.
#include "app/GameSession.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace ps::test {

struct ReturningPlayerGame {
    TempFolder temp;
    GameSession session;

    explicit ReturningPlayerGame(std::uint64_t seed, const std::filesystem::path& dataDir = {}) {
        RunOptions options;
        options.headless = true;
        options.dataDir = (dataDir.empty() ? temp / "data" : dataDir).string();
        options.content = ContentLoader::DefaultFolder();
        options.seed = seed;
        options.logLevel = LogLevel::Off;
        EXPECT_TRUE(session.Start(options));
        PlayerPrefs::SetInt("KEY_IsTutorial", 1);
        PlayerPrefs::SetInt("GDPR_hasAsked", 1);
        Engine().GetScene().RequestReload();
    }
    ~ReturningPlayerGame() { session.Finish(0, 0); }
    ReturningPlayerGame(const ReturningPlayerGame&) = delete;
    ReturningPlayerGame& operator=(const ReturningPlayerGame&) = delete;

    ps::Engine& Engine() { return session.GetEngine(); }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine().Step(1.0f / 60);
    }
};

} // namespace ps::test
