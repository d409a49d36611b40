#include "app/GameSession.h"
#include "app/MatchCounter.h"
#include "app/MatchRecorder.h"
#include "app/content/SceneContent.h"
#include "app/bots/HumanBot.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempFolder.h"
#include "platform/ui/Text.h"
#include "presentation/GameplayPanel.h"
#include "presentation/VS_Panel.h"
#include "rewards/MysteryManager.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_ChestManager.h"
#include "screens/GameOverPanel.h"
#include "screens/LookingForGame.h"
#include "screens/MenuPanel.h"
#include "screens/SuccessPanel.h"
#include "screens/UIController.h"
#include "shop/CurrencyManager.h"
#include "support/WholeMatchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <set>
#include <thread>

namespace ps {
namespace {

using test::TempFolder;
using test::WholeMatchRun;

// Plays the setups on a few threads (each match has an engine of its own) and keeps the
// results in setup order.
std::vector<WholeMatchRun::Result> PlayAll(const std::vector<WholeMatchRun::Setup>& setups) {
    const ContentDocument& content = WholeMatchRun::ShippedContent();
    std::vector<WholeMatchRun::Result> results(setups.size());
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < setups.size(); i = next++)
                results[i] = WholeMatchRun::Play(content, setups[i]);
        });
    for (std::thread& t : threads)
        t.join();
    return results;
}

const SceneContent& Shipped() {
    static const SceneContent content = [] {
        std::vector<ContentError> errors;
        return SceneContent::Read(WholeMatchRun::ShippedContent(), errors);
    }();
    return content;
}

TEST(WholeMatch, TwoHundredSeedsWithEveryKindPlayToAResultWithTheBoardRulesHeldEveryFrame) {
    const std::array<const char*, 6> policies{"random",      "perfect",     "tier:Beginner",
                                              "tier:Meduim", "tier:Strong", "tier:Ostrel"};
    std::vector<int> tierCounts; // from which each tier plays, Beginner to Ostrel
    for (const PalierOpponent& p : Shipped().opponent.listPalier)
        tierCounts.push_back(p.countVictory);
    std::vector<WholeMatchRun::Setup> setups;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        WholeMatchRun::Setup s;
        s.seed = seed;
        s.humanBot = policies[seed % policies.size()];
        // The tutorial is the first match of a fresh install: nothing stored yet.
        s.tutorial = seed % 10 == 0;
        if (!s.tutorial) s.tierCount = tierCounts[(seed / policies.size()) % tierCounts.size()];
        // Below 2 the human side starts; from 2 on the starter is drawn, so the computer starts
        // some matches, tutorials included (which a fresh install never does, but content may).
        s.playerStart = static_cast<int>(seed % 4);
        setups.push_back(s);
    }
    const std::vector<WholeMatchRun::Result> results = PlayAll(setups);

    int humanWins = 0;
    int tutorials = 0;
    std::array<int, 5> tiersMet{};
    std::map<std::string, int> pairs, landings, units;
    int poisons = 0, strikes = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const WholeMatchRun::Result& r = results[i];
        SCOPED_TRACE("seed " + std::to_string(setups[i].seed) + " " + setups[i].humanBot + ": " +
                     r.Describe());
        EXPECT_TRUE(r.Clean());
        EXPECT_EQ(r.tutorial, setups[i].tutorial);
        // The bot's moves went through the camera ray onto the tiles and turned them.
        EXPECT_GT(r.taps, 0);
        EXPECT_GT(r.humanTilesTurned, 0);
        EXPECT_GT(r.raysOnTiles, 0);
        EXPECT_TRUE(r.loserTowerBroke);
        humanWins += r.humanWon ? 1 : 0;
        tutorials += r.tutorial ? 1 : 0;
        ++tiersMet[static_cast<int>(r.opponentTier)];
        for (const auto& [kind, n] : r.pairsByKind)
            pairs[kind] += n;
        for (const auto& [kind, n] : r.landingsByKind)
            landings[kind] += n;
        for (const auto& [kind, n] : r.unitsByKind)
            units[kind] += n;
        poisons += r.poisonsSet;
        strikes += r.unitStrikes;
    }
    EXPECT_EQ(tutorials, 20);
    for (int tier = 0; tier < 5; ++tier)
        EXPECT_GT(tiersMet[tier], 0) << "no match against tier " << tier;
    // Both sides win matches: neither the bots nor the computer tiers make one side unbeatable.
    EXPECT_GT(humanWins, 20);
    EXPECT_LT(humanWins, 180);

    // Every kind of the catalogue, from both files, was found in pairs and did its deed: the
    // thrown ones landed, the unit kinds summoned and their units struck, poison took hold.
    for (const TilesContent::Entry& e : Shipped().tiles.listTiles)
        EXPECT_GT(pairs[std::string(EnumName(e.scriptEffect.type))], 0) << EnumName(e.scriptEffect.type);
    for (const EffectsContent::Kind& k : Shipped().effects.kinds) {
        const std::string kind(EnumName(k.type));
        EXPECT_GT(pairs[kind], 0) << kind;
        switch (k.effectClass) {
        case EffectsContent::EffectClass::Spawn_Tile:
            EXPECT_GT(units[kind], 0) << kind;
            break;
        case EffectsContent::EffectClass::Poison_Tile:
            EXPECT_GT(landings[kind], 0) << kind;
            EXPECT_GT(poisons, 0);
            break;
        default:
            EXPECT_GT(landings[kind], 0) << kind;
            break;
        }
    }
    EXPECT_GT(strikes, 0);

    // The same seed gives the same match, whichever thread played it and whatever ran beside it.
    for (std::size_t i = 0; i < 8; ++i) {
        const WholeMatchRun::Result again = WholeMatchRun::Play(WholeMatchRun::ShippedContent(), setups[i]);
        EXPECT_EQ(again.frames, results[i].frames) << "seed " << setups[i].seed;
        EXPECT_EQ(again.humanWon, results[i].humanWon) << "seed " << setups[i].seed;
        EXPECT_EQ(again.humanTilesTurned, results[i].humanTilesTurned) << "seed " << setups[i].seed;
        EXPECT_EQ(again.pairsByKind, results[i].pairsByKind) << "seed " << setups[i].seed;
    }
}

TEST(WholeMatch, WithNobodyPlayingTheHumanSideTheTimerPassesItsTurnsUntilTheComputerWins) {
    std::vector<WholeMatchRun::Setup> setups;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        WholeMatchRun::Setup s;
        s.seed = 1000 + seed;
        s.tierCount = static_cast<int>(seed - 1) * 4;
        setups.push_back(s);
    }
    for (const WholeMatchRun::Result& r : PlayAll(setups)) {
        SCOPED_TRACE(r.Describe());
        EXPECT_TRUE(r.Clean());
        EXPECT_FALSE(r.humanWon);
        EXPECT_EQ(r.humanTilesTurned, 0);
        EXPECT_GT(r.computerTilesTurned, 0);
        EXPECT_TRUE(r.loserTowerBroke);
    }
}

// --- A player's career through the real screens ---------------------------------------------

// The counters a game leaves in the store.
struct Stored {
    int victories = 0, losses = 0, ranked = 0, gold = 0, tutorialDone = 0, level = 0, tierCount = 0;

    static Stored Read() {
        return {PlayerPrefs::GetInt("KEY_VICTORY", 0),           PlayerPrefs::GetInt("KEY_LOOSE", 0),
                PlayerPrefs::GetInt("KEY_PlayerPointRanked", 0), PlayerPrefs::GetInt("TotalCurrencyKey", 0),
                PlayerPrefs::GetInt("KEY_IsTutorial", 0),        PlayerPrefs::GetInt("LM_CurrentLevel", 1),
                PlayerPrefs::GetInt("KEY_VictoryPalier", 0)};
    }
};

// What one game showed from its scene's start to the reload that ended it.
struct GameSeen {
    MatchFacts facts;
    bool openedOnTitle = false;
    bool matchmakingShown = false;
    std::string lookingText;
    std::vector<int> countdown; // the seconds the matchmaking view counted, as they changed
    int introStarts = 0;
    bool introBeforeMatch = false;  // the intro played while the match had not started
    std::vector<std::string> hints; // the tutorial's hints, as they came
    bool warningShown = false;
    int markedTilesTurned = 0; // tiles the human side turned that the tutorial had marked
    int humanTilesTurned = 0;
    UIPanelName resultShown = UIPanelName::UNDEFINED;
    std::string resultRank; // the ranked points the result screen showed last
    std::string goldShown;  // the gold display's total, last seen
    std::int64_t buttonsTapped = 0;
    // Of those, the taps on the mystery gift screen and in the treasure room after a win, and
    // the gold the room's chests gave.
    std::int64_t rewardTaps = 0;
    int chestGold = 0;
    bool giftOnOffer = false; // a mystery hat was still to win when the match ended
    bool roomShown = false;   // the treasure room opened (the keys were all held)

    bool reloaded = false;
    Stored stored; // read at the reload that ended the game
    // Read back by the next scene, in its first frame.
    int readVictories = -1, readLosses = -1, readRanked = -1, readGold = -1;
};

// Every frame: what the screens show now.
class Watcher final : public TraceSink {
  public:
    void OnRecord(std::string_view type, const nlohmann::json& fields) override {
        if (type != "tile_turned" || fields.value("side", "") != "player" || games.empty()) return;
        ++games.back().humanTilesTurned;
        const std::pair<int, int> at{fields.value("column", -1), fields.value("row", -1)};
        if (std::find(marked.begin(), marked.end(), at) != marked.end()) ++games.back().markedTilesTurned;
    }

    void Observe(HumanBot& bot) {
        GameSeen& g = games.back();
        UIController* ui = UIController::Instance;
        GameManager* game = GameManager::Instance;
        if (!ui || !game) return;
        auto* title = dynamic_cast<MenuPanel*>(ui->GetRegisteredPanel(UIPanelName::TITLE_SCREEN));
        if (!title) return;
        if (firstFrame) {
            g.openedOnTitle = ui->CurrentPanel() == title;
            firstFrame = false;
        }
        if (LookingForGame* looking = title->looking.Get();
            looking && looking->GameObject().ActiveInHierarchy()) {
            g.matchmakingShown = true;
            g.lookingText = looking->textLooking->text;
            const std::string& estimate = looking->textEstimateTime->text;
            const std::string prefix = "estimate time: ";
            if (estimate.rfind(prefix, 0) == 0) {
                const int seconds = std::stoi(estimate.substr(prefix.size()));
                if (g.countdown.empty() || g.countdown.back() != seconds) g.countdown.push_back(seconds);
            }
        }
        if (VS_Panel* intro = title->looking->VSPanel.Get()) {
            if (intro->IsPlaying() && !introPlaying) {
                ++g.introStarts;
                g.introBeforeMatch = game->CurrentGameState == GameState::INITIAL_STATE;
            }
            introPlaying = intro->IsPlaying();
        }
        if (auto* gameplay = dynamic_cast<GameplayPanel*>(ui->GetRegisteredPanel(UIPanelName::GAMEPLAY))) {
            if (SceneObject* hint = gameplay->CurrentTuto())
                if (const Text* words = hint->GetComponent<Text>();
                    words && (g.hints.empty() || g.hints.back() != words->text))
                    g.hints.push_back(words->text);
            if (SceneObject* warning = gameplay->parentTutoWarning.Get())
                if (warning->GetTransform().LocalPosition().x > GameplayPanel::TutoOff + 1)
                    g.warningShown = true;
        }
        if (UIPanel* shown = ui->CurrentPanel()) {
            if (auto* success = dynamic_cast<SuccessPanel*>(shown)) {
                if (g.resultShown != UIPanelName::LEVEL_SUCCESS)
                    g.giftOnOffer = MysteryManager::Instance()->GiftOnOffer() != nullptr;
                g.resultShown = UIPanelName::LEVEL_SUCCESS;
                g.resultRank = success->textRank->text;
            } else if (auto* over = dynamic_cast<GameOverPanel*>(shown)) {
                g.resultShown = UIPanelName::GAME_OVER;
                g.resultRank = over->textRank->text;
            }
        }
        if (CurrencyManager* gold = CurrencyManager::Instance)
            if (const Text* total = gold->currencyText.Get()) g.goldShown = total->text;
        if (rewardsShown) g.rewardTaps += bot.ButtonsTapped() - buttonsBefore - g.buttonsTapped;
        g.buttonsTapped = bot.ButtonsTapped() - buttonsBefore;
        const UIPanel* now = ui->CurrentPanel();
        rewardsShown = now && (now->PanelName == UIPanelName::MYSTERY || now->PanelName == UIPanelName::TREASURE_ROOM);
        if (now && now->PanelName == UIPanelName::TREASURE_ROOM) g.roomShown = true;
        g.chestGold = 0;
        for (const TR_ChestManager* room : game->GetScene().FindObjectsOfType<TR_ChestManager>(true))
            for (const Ref<TR_Chest>& chest : room->_allChests)
                if (chest && chest->HasBeenRecolted() && chest->ChestType() == ChestType::Money)
                    g.chestGold += chest->MoneyAmount();

        marked.clear();
        if (BoardManager* board = BoardManager::instance)
            for (const Tile* t : board->TileTuto)
                marked.emplace_back(static_cast<int>(t->indexXY.x), static_cast<int>(t->indexXY.y));
    }

    // The scene was reloaded: the game is over and the next begins.
    void NextGame(HumanBot& bot) {
        games.back().reloaded = true;
        games.back().stored = Stored::Read();
        games.emplace_back();
        firstFrame = true;
        introPlaying = false;
        rewardsShown = false;
        readBackDue = true;
        buttonsBefore = bot.ButtonsTapped();
    }

    // In the new scene's first frame, what it read back from the store.
    void ReadBack() {
        if (!readBackDue || games.size() < 2) return;
        readBackDue = false;
        GameSeen& previous = games[games.size() - 2];
        if (const GameManager* game = GameManager::Instance) {
            previous.readVictories = game->countVictory;
            previous.readLosses = game->countLoose;
            if (game->player) previous.readRanked = game->player->currentScore;
        }
        if (const CurrencyManager* gold = CurrencyManager::Instance) previous.readGold = gold->totalCurrency;
    }

    std::vector<GameSeen> games{1};

  private:
    std::vector<std::pair<int, int>> marked; // the tutorial's marked tiles at the end of the last frame
    bool firstFrame = true;
    bool introPlaying = false;
    bool rewardsShown = false; // at the last look
    bool readBackDue = false;
    std::int64_t buttonsBefore = 0;
};

// Plays `games` whole games in one session of the app on `folder` (a fresh one for a first
// start): the bot taps the title's play button, the tiles and the result screens' buttons.
// The tutorial's first moves come late, so its warning panel shows.
std::vector<GameSeen> PlaySession(const std::filesystem::path& folder, std::uint64_t seed,
                                  const std::string& policy, std::size_t games) {
    RunOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    options.content = ContentLoader::DefaultFolder();
    options.seed = seed;
    options.logLevel = LogLevel::Off;

    MatchRecorder recorder;
    Watcher watcher;
    GameSession session;
    EXPECT_TRUE(session.Start(options));
    Engine& engine = session.GetEngine();
    HumanBot::Settings quick;
    std::string error;
    EXPECT_TRUE(HumanBot::ParsePolicy(policy, quick, error)) << error;
    HumanBot::Settings slow = quick;
    slow.policy = HumanBot::Policy::Random;
    slow.reactionTime = {7.0f, 7.5f}; // past the tutorial timer's warning, inside its 8 s
    HumanBot& bot = engine.GetSystem<HumanBot>();
    const bool firstStart = Stored::Read().tutorialDone == 0;
    bot.Configure(firstStart ? slow : quick);
    MatchCounter& counter = engine.GetSystem<MatchCounter>();

    int loads = engine.GetScene().LoadCount();
    const std::uint64_t frameBound = 60ull * 60 * 15 * games; // 15 minutes of game a game
    for (std::uint64_t frame = 0; counter.Completed() < games && frame < frameBound; ++frame) {
        engine.Step(1.0f / 60);
        if (engine.GetScene().LoadCount() != loads) {
            loads = engine.GetScene().LoadCount();
            watcher.NextGame(bot);
            continue;
        }
        watcher.ReadBack();
        watcher.Observe(bot);
        if (watcher.games.front().warningShown && firstStart && watcher.games.size() == 1)
            bot.Configure(quick);
    }
    watcher.games.pop_back(); // the scene left open at the end
    EXPECT_EQ(watcher.games.size(), games);
    for (std::size_t i = 0; i < watcher.games.size() && i < recorder.Finished().size(); ++i)
        watcher.games[i].facts = recorder.Finished()[i];
    session.Finish(0, 0);
    return watcher.games;
}

// A player's first games from a fresh data folder, then the app started again on it: the screens
// start each game and the next, and the stored counters grow as the player's career does.
TEST(WholeMatch, ACareerPlaysThroughTheTitleMatchmakingIntroResultScreensAndReloads) {
    const ScreensContent& screens = Shipped().screens;
    const OpponentContent& opponent = Shipped().opponent;
    int wins = 0, losses = 0;
    for (const auto& [seed, policy] :
         std::vector<std::pair<std::uint64_t, std::string>>{{3, "tier:Strong"}, {8, "random"}}) {
        SCOPED_TRACE(policy);
        TempFolder temp;
        std::vector<GameSeen> games = PlaySession(temp / "data", seed, policy, 4);
        const std::vector<GameSeen> later = PlaySession(temp / "data", seed + 100, policy, 2);
        games.insert(games.end(), later.begin(), later.end());
        ASSERT_EQ(games.size(), 6u);

        Stored expected; // a fresh install
        expected.level = 1;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const GameSeen& g = games[i];
            const MatchFacts& m = g.facts;
            SCOPED_TRACE("game " + std::to_string(i + 1));
            ASSERT_TRUE(m.finished);
            EXPECT_TRUE(g.openedOnTitle);
            EXPECT_TRUE(g.reloaded);
            EXPECT_EQ(g.introStarts, 1);
            EXPECT_TRUE(g.introBeforeMatch);
            EXPECT_GT(g.humanTilesTurned, 0);
            if (i == 0) {
                // The first start is the tutorial: no search, its marked pairs, hints and warning.
                EXPECT_TRUE(m.tutorial);
                EXPECT_EQ(m.computerTier, "Tutorial");
                EXPECT_FALSE(g.matchmakingShown);
                EXPECT_GE(g.markedTilesTurned, 4);
                const std::vector<std::string> hints{screens.gameplay.text1, screens.gameplay.text2,
                                                     screens.gameplay.text3};
                EXPECT_EQ(g.hints, hints);
                EXPECT_TRUE(g.warningShown);
                EXPECT_EQ(g.buttonsTapped - g.rewardTaps, 1); // the result screen's only
            } else {
                // Play pressed, "Waiting for player..." counted down from the longest wait.
                EXPECT_FALSE(m.tutorial);
                EXPECT_EQ(g.markedTilesTurned, 0);
                EXPECT_TRUE(g.hints.empty());
                EXPECT_TRUE(g.matchmakingShown);
                EXPECT_EQ(g.lookingText, "Waiting for player...");
                ASSERT_FALSE(g.countdown.empty());
                EXPECT_EQ(g.countdown.front(), static_cast<int>(screens.title.timeLookingForPlayer.y));
                EXPECT_TRUE(std::is_sorted(g.countdown.rbegin(), g.countdown.rend()));
                // It ran at least the shortest wait before the opponent was "found".
                EXPECT_LE(g.countdown.back(), static_cast<int>(screens.title.timeLookingForPlayer.y -
                                                               screens.title.timeLookingForPlayer.x));
                // Play, then collect or continue; after the tutorial, the first title screen asks the
                // consent question first (offline, the country stays unknown, so it is asked). The
                // second start's second game opens with an interstitial, which the bot closes (the
                // second start's first is too soon after the ads started).
                EXPECT_EQ(g.buttonsTapped - g.rewardTaps, i == 1 || i == 5 ? 3 : 2);
                // The computer's tier follows the stored count.
                std::string tier;
                for (const PalierOpponent& p : opponent.listPalier)
                    if (expected.tierCount >= p.countVictory) tier = std::string(EnumName(p.levelOpponent));
                EXPECT_EQ(m.computerTier, tier);
            }
            EXPECT_EQ(g.resultShown, m.humanWon ? UIPanelName::LEVEL_SUCCESS : UIPanelName::GAME_OVER);
            // A win leads through the mystery gift screen while hats are left to win (the chests
            // give them too) and to the treasure room once the keys are all held; a loss to neither.
            EXPECT_EQ(g.rewardTaps > 0, m.humanWon && (g.giftOnOffer || g.roomShown));
            if (!m.humanWon) {
                EXPECT_FALSE(g.roomShown);
            }

            // The career so far.
            (m.humanWon ? expected.victories : expected.losses) += 1;
            if (m.humanWon) {
                EXPECT_GE(m.rankedPoints, 50);
                EXPECT_LE(m.rankedPoints, 150);
                EXPECT_GE(m.gold, static_cast<int>(Shipped().match.rangeGoldWin.x));
            } else {
                // A loss takes no more than the player has.
                EXPECT_LE(m.rankedPoints, 0);
                EXPECT_LE(-m.rankedPoints, expected.ranked);
                EXPECT_EQ(m.gold, 0);
            }
            expected.ranked += m.rankedPoints;
            expected.gold += (m.humanWon ? m.gold : 0) + g.chestGold;
            expected.tutorialDone = 1;
            expected.level += m.humanWon ? 1 : 0;
            if (m.humanWon && !m.tutorial) expected.tierCount += 1;
            if (!m.humanWon) expected.tierCount = std::max(0, expected.tierCount - opponent.countvictoryLose);
            EXPECT_GE(expected.ranked, 0);

            EXPECT_EQ(g.stored.victories, expected.victories);
            EXPECT_EQ(g.stored.losses, expected.losses);
            EXPECT_EQ(g.stored.ranked, expected.ranked);
            EXPECT_EQ(g.stored.gold, expected.gold);
            EXPECT_EQ(g.stored.tutorialDone, 1);
            EXPECT_EQ(g.stored.level, expected.level);
            EXPECT_EQ(g.stored.tierCount, expected.tierCount);
            // The screens counted to the stored values, and the recorder saw the same totals.
            EXPECT_EQ(g.resultRank, std::to_string(expected.ranked));
            EXPECT_EQ(g.goldShown, std::to_string(expected.gold));
            EXPECT_EQ(m.storedRankedPoints, expected.ranked);
            EXPECT_EQ(m.storedGold, expected.gold);
            // The next scene read it all back (the last game of a session has no next scene here).
            if (i != 3 && i != 5) {
                EXPECT_EQ(g.readVictories, expected.victories);
                EXPECT_EQ(g.readLosses, expected.losses);
                EXPECT_EQ(g.readRanked, expected.ranked);
                EXPECT_EQ(g.readGold, expected.gold);
            }
            wins += m.humanWon ? 1 : 0;
            losses += m.humanWon ? 0 : 1;
        }
    }
    // Both result screens were gone through.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

} // namespace
} // namespace ps
