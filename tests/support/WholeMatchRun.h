#pragma once
// Plays one whole match of the game scene built from a content (the shipped one by default),
// headless, started with StartSession as the versus intro starts it, until the match controller
// reaches its result. The human side is played by the headless bot (it taps the tiles' screen
// points, so every move goes through the camera ray) or by nobody (its turn timer passes the
// turn). Every frame the board's invariants are checked and progress is watched, so a rule
// broken for one frame or a match that stops moving is reported with the frame it happened on.
//
// Each run plays on a TestWorld of its own (engine, in-memory preference store, recorded
// haptics, log capture), so runs may go on several threads at once.
#include "match/GameState.h"
#include "match/typeIA.h"
#include "platform/content/ContentDocument.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ps::test {

struct WholeMatchRun {
    struct Setup {
        std::uint64_t seed = 1;
        std::string humanBot; // "random", "perfect", "tier:NAME"; empty: the human never moves
        bool tutorial = false;
        std::int32_t tierCount = 0;   // stored "KEY_VictoryPalier": the computer's tier
        std::int32_t playerStart = 0; // stored "Key_PlayerStart": who may start
        // Game seconds without any change of the match before it counts as stalled, and the
        // longest a match may last.
        double stallSeconds = 40;
        double maxSeconds = 1800;
    };

    struct Result {
        bool finished = false; // LEVEL_SUCCESS or GAME_OVER reached
        bool humanWon = false;
        GameState state = GameState::INITIAL_STATE;
        typeIA opponentTier = typeIA::Beginner;
        bool tutorial = false;
        std::uint64_t frames = 0;
        double gameSeconds = 0;
        std::int32_t rounds = 0;
        std::int32_t humanTilesTurned = 0; // tiles that began turning face up in the human side's turn
        std::int32_t computerTilesTurned = 0;
        std::int64_t taps = 0;                     // taps the bot made on tiles
        std::int32_t raysOnTiles = 0;              // presses whose camera ray hit a tile
        bool loserTowerBroke = false;              // the loser's stones flew outward under gravity
        std::vector<std::string> violations;       // broken invariants, with their frame (the first few)
        std::string stall;                         // why the match stopped moving, if it did
        std::vector<std::string> unexpectedErrors; // error lines the rules do not write in a match
        // What the kinds did, from the trace records: pairs found per kind (both sides), thrown
        // spells landed per kind, units summoned per kind, poisons set and unit strikes.
        std::map<std::string, int> pairsByKind;
        std::map<std::string, int> landingsByKind;
        std::map<std::string, int> unitsByKind;
        int poisonsSet = 0;
        int unitStrikes = 0;

        bool Clean() const {
            return finished && violations.empty() && stall.empty() && unexpectedErrors.empty();
        }
        std::string Describe() const;
    };

    // The content folder of the repository (or the folder PAIRSIEGE_TEST_CONTENT names), loaded
    // and validated once per process.
    static const ContentDocument& ShippedContent();

    static Result Play(const ContentDocument& content, const Setup& setup);
};

} // namespace ps::test
