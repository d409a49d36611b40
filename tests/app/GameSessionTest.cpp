/*
 * Starts whole game sessions on a temporary folder and checks that content settings arrive where
 * they are used, that preferences reach the disk, and that a failed start leaves no global state
 * behind. Each session lives in an inner block, because the last checks of both tests are about
 * what remains once it has been destroyed.
 */
#include "app/GameSession.h"
#include "common/VibrationManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/services/HapticsService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TempFolder.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::TempFolder;

TEST(GameSession, TheContentReachesTheEngineTweensAndHapticsAndPreferencesAreKept) {
    TempFolder temp;
    // The shipped content with game settings of the test's own.
    std::filesystem::copy(ContentLoader::DefaultFolder(), temp / "content",
                          std::filesystem::copy_options::recursive);
    // Replaces only the settings file in the copy; the rest of the shipped content stays, so the
    // session can still build its scene. The values are picked out again one by one below.
    TempFolder::WriteBytes(temp / "content" / "game.json", R"({
        "defaultEase": "InBack", "targetFrameRate": 30, "fixedDeltaTime": 0.05,
        "haptics": {"light": 10, "medium": 20, "heavy": 30}
    })");
    RunOptions options;
    options.headless = true;
    options.dataDir = (temp / "data").string();
    options.content = temp / "content";
    options.seed = 5;
    options.logLevel = LogLevel::Warning;

    {
        GameSession session;
        ASSERT_TRUE(session.Start(options));
        Engine& engine = session.GetEngine();
        EXPECT_EQ(session.Seed(), 5u);
        // The drivers pace frames by the content's rate (the match controller sets the engine's
        // own target to 60 when its scene starts, as the game's rules say).
        EXPECT_EQ(session.Settings().targetFrameRate, 30);
        EXPECT_FLOAT_EQ(engine.GetTime().fixedDeltaTime, 0.05f);
        EXPECT_EQ(Tweens::DefaultEase(), Ease::InBack);
        EXPECT_EQ(HapticsService::Current().MediumAmplitude(), 20);
        ASSERT_NE(engine.GetScene().Find("Managers"), nullptr);
        // The amplitudes are read from VibrationManager only after this first frame, when the
        // scene's managers have had their start.
        engine.Step(1.0f / 30);
        EXPECT_EQ(VibrationManager::lightAmplitudeAtStart, 10);
        EXPECT_EQ(VibrationManager::heavyAmplitudeAtStart, 30);

        EXPECT_EQ(PreferenceStore::Current().Path(), temp / "data" / "prefs.sqlite3");
        PlayerPrefs::SetInt("Level", 4);
        session.Finish(1, engine.GetTime().time);
    }
    // The session is gone, so the 4 can only come from the file, opened here afresh.
    EXPECT_EQ(PreferenceStore::Open(temp / "data" / "prefs.sqlite3")->GetInt("Level"), 4);
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "pairsiege.log"));
}

TEST(GameSession, AStartThatFailsLeavesNothingCurrent) {
    TempFolder temp;
    RunOptions options;
    options.dataDir = (temp / "data").string();
    // Nothing exists at this path, which makes the content the one cause of the failure. The data
    // folder is an ordinary one.
    options.content = temp / "no-content";
    options.logLevel = LogLevel::Error;
    {
        GameSession session;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(session.Start(options));
        // The whole captured output is compared, so any further line on stderr during the start
        // would fail the test too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "content error: " + (temp / "no-content").string() + ": no such content folder or file\n");
    }
    // Current() still answers with no session alive, but with an unset folder and a store that is
    // not persistent.
    EXPECT_FALSE(DataFolder::Current().IsSet());
    EXPECT_FALSE(PreferenceStore::Current().IsPersistent());
}

} // namespace
} // namespace ps
