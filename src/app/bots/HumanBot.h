#pragma once
// A headless player for the human side. It looks at the board as a player would (a face is
// learnt only while it is up), picks a tile and taps the tile's screen point, so its moves go
// through the camera ray exactly like a finger's. Policies:
// - "random": any hidden tile;
// - "perfect": remembers every face it has seen and plays every pair it knows;
// - "tier:NAME": decides with the computer's own decision code (IAManager::ChooseTiles) and a
//   player model of its own (PlayerModel below), never the content's tuning of the tier: the
//   balance is measured with these players, so they must not move when the tiers are tuned.
// Outside a match it presses the menu buttons it is given (by object name), so it can run
// matches back to back; a press that would do nothing (a chest with no key held) is not made.
#include "match/PlayerStats.h"
#include "match/typeIA.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class BotInput;
class Button;
class Engine;
class Tile;

class HumanBot : public EngineSystem {
  public:
    enum class Policy { Random, Perfect, Tier };

    struct Settings {
        Policy policy = Policy::Random;
        typeIA tier = typeIA::Beginner; // for Policy::Tier
        PlayerStats model;              // for Policy::Tier: how that player remembers
        // Seconds between seeing a move is possible and tapping (random and perfect), like a
        // quick human.
        Vec2 reactionTime{0.3f, 0.9f};
        // The tier policy's thinking before its first and its second tile: a player who thinks
        // like the computer, at the pace the computer side had when the models were taken.
        Vec2 thinkingFirstTile{0.8f, 1.6f};
        Vec2 thinkingSecondTile{0.6f, 1.2f};
        // Buttons pressed, when tappable and no match is being played, in this order of
        // preference: an ad's close (once its countdown allows; while an ad shows it covers
        // everything), the consent dialog's accept (while it shows it covers every other
        // button), a win's gold collected, the result screen's next game, a full mystery gift
        // opened and the gift screen left, the treasure room's chests opened and the room left
        // (more keys declined), a gift screen left that has nothing else, the title's play.
        std::vector<std::string> menuButtons{"AdCloseButton",
                                             "ConsentAcceptButton",
                                             "CollectButton",
                                             "ContinueButton",
                                             "MysteryUnlockButton",
                                             "MysteryContinueButton",
                                             "Chest_0",
                                             "Chest_1",
                                             "Chest_2",
                                             "Chest_3",
                                             "Chest_4",
                                             "Chest_5",
                                             "TreasureHomeButton",
                                             "TreasureNoThanksButton",
                                             "MysteryNoThanksButton",
                                             "PlayButton"};
        // Like a player, a button is pressed once it has come to rest: its place and size on the
        // screen unchanged for this long (not while it grows in, nor while the screen under it
        // still counts).
        float buttonRestSeconds = 0.2f;
        // The menus are looked over this often (a glance, not every frame: looking costs a pass
        // over the scene's objects).
        float menuLookSeconds = 0.1f;
    };

    // "random", "perfect" or "tier:NAME" (NAME a typeIA enumerator: Beginner, Meduim, Strong,
    // Ostrel, Tutorial; the model is PlayerModel(NAME)). False and the reason when the text is
    // none of them.
    static bool ParsePolicy(std::string_view text, Settings& out, std::string& error);
    // The player a tier:NAME bot plays: the computer tiers' tuning as the game first shipped it
    // (before the balance work), kept here so "tier:Beginner" is the same forgetful player
    // whatever the content's Beginner tier becomes.
    static PlayerStats PlayerModel(typeIA tier);

    explicit HumanBot(Engine& engine);
    ~HumanBot() override;

    void Configure(Settings value);
    const Settings& GetSettings() const { return settings; }

    // After the frame's game logic: learn the faces that are up, then maybe tap.
    int Order() const override { return 500; }
    void OnDraw() override;
    // A new scene is a new match: memory and the tier's per-match state start again.
    void OnSceneUnloaded() override;

    std::int64_t TilesTapped() const { return tilesTapped; }
    std::int64_t ButtonsTapped() const { return buttonsTapped; }

  private:
    struct Seen;
    void Observe();
    void PlayMove();
    void PressMenus();
    static bool PressGivesNothing(Button& button);
    // The tiles this move should turn, best first; empty when the policy has nothing to play.
    void PlanMove();
    Tile* PickFirst();
    Tile* PickSecond(Tile& first);
    Tile* KnownPartner(const Tile& tile) const;
    bool Knows(const Tile& tile) const;
    Tile* RandomHidden(const Tile* except, bool unknownOnly) const;
    float DelayBeforeTile(bool first) const;
    bool TapTile(Tile& tile);
    double Now() const;

    Engine* engine;
    std::unique_ptr<BotInput> fingers;
    Settings settings;
    std::vector<Seen> seen;      // every face seen up this match: tile -> kind
    std::vector<Ref<Tile>> plan; // the tier policy's two tiles for this move
    bool planned = false;        // the current move has been decided (tier policy)
    double nextActionAt = -1;    // game time of the next tap; < 0: not scheduled yet
    double nextMenuAt = 0;       // menu presses wait for the screen they open
    double nextMenuLookAt = 0;   // the next glance over the menus
    std::string restingButton;   // the button whose rest is being watched
    UIRect restingRect;          // ... where it was on the screen
    double restingSince = 0;     // ... since then
    bool firstMouve = true;      // tier policy: the lucky first move may still come
    float currentPourcent = 100; // tier policy: last chance used
    std::int64_t tilesTapped = 0;
    std::int64_t buttonsTapped = 0;
};

} // namespace ps
