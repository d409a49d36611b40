#pragma once
// The game's sounds, by name: played through the engine's audio (Sound::Play) while the player's
// sound effects are on, their recipes named in the engine's SoundLibrary when the scene is built
// (app/scene/SoundLooks). The meadow's ambient loop plays while ambient sound is on.
#include <array>
#include <string_view>

namespace ps {

class GameSounds {
  public:
    GameSounds() = delete;

    static constexpr std::string_view TileFlip = "TileFlip";     // a tile lifts and turns
    static constexpr std::string_view PairFound = "PairFound";   // two alike: the effect fires
    static constexpr std::string_view PairMissed = "PairMissed"; // two different: they turn back
    static constexpr std::string_view Throw = "Throw";           // a spell or arrows leave
    static constexpr std::string_view Impact = "Impact";         // ... and land on a tower
    static constexpr std::string_view Heal = "Heal";
    static constexpr std::string_view Shield = "Shield";
    static constexpr std::string_view ShieldBlock = "ShieldBlock"; // a shield takes a blow
    static constexpr std::string_view PoisonTick = "PoisonTick";   // poison takes its life
    static constexpr std::string_view UnitSpawn = "UnitSpawn";
    static constexpr std::string_view UnitStrike = "UnitStrike"; // a unit hits a tower or a unit
    static constexpr std::string_view TowerCollapse = "TowerCollapse";
    static constexpr std::string_view RoundStart = "RoundStart";
    static constexpr std::string_view TimerTick = "TimerTick"; // the move's last seconds
    static constexpr std::string_view OpponentFound = "OpponentFound";
    static constexpr std::string_view VersusSlam = "VersusSlam";
    static constexpr std::string_view Victory = "Victory";
    static constexpr std::string_view Defeat = "Defeat";
    static constexpr std::string_view CountTick = "CountTick"; // points and gold counting
    static constexpr std::string_view Coin = "Coin";           // gold arriving
    static constexpr std::string_view Click = "Click";         // a button pressed
    static constexpr std::string_view GiftOpen = "GiftOpen";
    static constexpr std::string_view KeyCollected = "KeyCollected"; // a treasure key won
    static constexpr std::string_view ChestOpen = "ChestOpen";
    static constexpr std::string_view Unlock = "Unlock"; // a cosmetic won or bought
    static constexpr std::string_view Meadow = "Meadow"; // the ambient loop

    static constexpr std::array All{
        TileFlip,      PairFound,    PairMissed, Throw,      Impact,        Heal,       Shield,
        ShieldBlock,   PoisonTick,   UnitSpawn,  UnitStrike, TowerCollapse, RoundStart, TimerTick,
        OpponentFound, VersusSlam,   Victory,    Defeat,     CountTick,     Coin,       Click,
        GiftOpen,      KeyCollected, ChestOpen,  Unlock,     Meadow};

    static void Play(std::string_view sound, float volume = 1);
    // Play, unless the same sound (one of the names above) started less than `seconds` ago (real
    // time): a count that changes every frame ticks at a pace the ear can follow.
    static void PlaySpaced(std::string_view sound, double seconds);
    static constexpr double TickSpacing = 0.06;
    // The player's sound settings to the engine's audio: effects on or off, the meadow loop on
    // or off. Run when the scene is built and whenever a sound setting changes.
    static void ApplySettings();
};

} // namespace ps
