#include "app/GameSession.h"
#include "app/MatchCounter.h"
#include "app/bots/HumanBot.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/services/AdService.h"
#include "platform/services/HouseAdService.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ps::test {
namespace {

void EditJson(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j;
    {
        std::ifstream in(file);
        in >> j;
    }
    edit(j);
    std::ofstream(file) << j.dump(2);
}

// The shipped content, with interstitials due at every game's start from the second game on
// (paced by 1 s only: the rewarded ad closed on the result screen restarts the interval). The bot
// asks for the double gold whenever the button lets it, closes every interstitial as soon as it
// can and watches every rewarded ad to its end (its close button shows only then).
TEST(AdsWholeGame, ABotPlaysGameAfterGameThroughInterstitialsAndRewardedAsks) {
    TempFolder temp;
    const std::filesystem::path content = temp / "content";
    std::filesystem::copy(ContentLoader::DefaultFolder(), content, std::filesystem::copy_options::recursive);
    EditJson(content / "match.json", [](nlohmann::json& j) { j["lvlInter"] = 1; });
    EditJson(content / "ads.json", [](nlohmann::json& j) {
        j["MonetizationManager"]["AdShowingFrequency"] = 1;
        j["houseAds"]["title"] = "A GAME";
    });

    RunOptions options;
    options.headless = true;
    options.dataDir = (temp / "data").string();
    options.content = content;
    options.seed = 11;
    options.logLevel = LogLevel::Off;
    GameSession session;
    ASSERT_TRUE(session.Start(options));
    Engine& engine = session.GetEngine();
    auto* house = dynamic_cast<HouseAdService*>(&AdService::Current());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetSettings().title, "A GAME"); // the cards say what the content says
    HumanBot::Settings settings;
    std::string error;
    ASSERT_TRUE(HumanBot::ParsePolicy("perfect", settings, error)) << error;
    settings.menuButtons.insert(settings.menuButtons.begin() + 2, "CollectButtonDouble");
    HumanBot& bot = engine.GetSystem<HumanBot>();
    bot.Configure(settings);
    MatchCounter& counter = engine.GetSystem<MatchCounter>();

    constexpr std::uint64_t Games = 6;
    for (std::uint64_t frame = 0; counter.Completed() < Games && frame < 60ull * 60 * 15 * Games; ++frame)
        engine.Step(1.0f / 60);

    EXPECT_EQ(counter.Completed(), Games);
    EXPECT_GE(PlayerPrefs::GetInt("MM_interstitialTotalCount", 0), 4);
    EXPECT_GE(PlayerPrefs::GetInt("MM_rewardedTotalCount", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MM_rewardedWatchedTotalCount", 0),
              PlayerPrefs::GetInt("MM_rewardedTotalCount", 0));
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount", 0), 1);
    session.Finish(0, 0);
}

} // namespace
} // namespace ps::test
