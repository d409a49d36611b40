/*
 * Plays one match of the real scene from its first frame to its result and reports what happened.
 * The content is loaded once and shared, while each run builds its own world, writes the
 * preferences the scene starts from, and only then loads the scene. A loop steps the engine and
 * afterwards reads the board, the tiles, the last touch ray and the game state, while two sinks
 * gather error lines and trace records. It ends on a win, a loss, a stall or the time limit, and
 * the outcome goes into the result, which can describe itself in one line.
 */
#include "support/WholeMatchRun.h"

#include "app/bots/HumanBot.h"
#include "app/content/GameSettings.h"
#include "app/content/SceneContent.h"
#include "app/scene/SceneBuilder.h"
#include "match/BoardManager.h"
#include "match/Controller.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenSystem.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace ps::test {
namespace {

// Error lines a match writes by design: a blank pair logs both.
bool ExpectedError(std::string_view message) {
    return message == "NoEffect" || message == "Effect Final NoEffect";
}

class ErrorLines final : public LogSink {
  public:
    void OnLog(LogLevel level, std::string_view message) override {
        // The level is compared by order, so anything below Error is dropped, and the expected
        // messages must match in full: a longer line that merely contains one is still kept.
        if (level < LogLevel::Error || ExpectedError(message)) return;
        // Keeps the first five, which lie nearest the cause when one error sets off many more.
        if (lines.size() < 5) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

// The kinds' deeds, from the records the game writes.
class KindRecords final : public TraceSink {
  public:
    // Holds a reference, so the result must outlive this sink; Play declares the result first for
    // that reason.
    explicit KindRecords(WholeMatchRun::Result& result) : result(result) {}
    void OnRecord(std::string_view type, const nlohmann::json& fields) override {
        if (type == "pair_found") {
            // A pair counts once, under the first entry of its kinds. The record must carry that
            // field, since indexing a const json object does not create a missing key.
            ++result.pairsByKind[fields["kinds"][0].get<std::string>()];
        } else if (type == "projectile_landing") {
            ++result.landingsByKind[fields["kind"].get<std::string>()];
        } else if (type == "unit_spawned") {
            ++result.unitsByKind[fields["kind"].get<std::string>()];
        } else if (type == "poison_set") {
            ++result.poisonsSet;
        } else if (type == "unit_struck") {
            ++result.unitStrikes;
        }
    }

  private:
    WholeMatchRun::Result& result;
};

// Compares identity, not kind: two tiles of the same pair are different tiles here.
bool Holds(const std::vector<Ref<Tile>>& list, const Tile* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// What is wrong with the board now (empty when its rules hold).
std::string BoardFault(const BoardManager& board) {
    // Nothing in a match destroys a tile its board still lists.
    for (const std::vector<Ref<Tile>>* list :
         {&board.listTiles, &board.listTilesAvailable, &board.listTilesTurns})
        if (Alive(*list).size() != list->size()) return "a tile the board lists is gone";
    // The check above has shown that nothing is missing, so from here on Alive skips no entry.
    for (const Tile* t : Alive(board.listTilesAvailable))
        if (!Holds(board.listTiles, t)) return "a tile in play is not a tile of the round";
    for (const Tile* t : Alive(board.listTilesTurns))
        if (!Holds(board.listTilesAvailable, t)) return "a known tile is not in play";
    // Compares each entry with the later ones only, so no tile meets itself and an empty list
    // passes.
    for (std::size_t i = 0; i < board.listTilesTurns.size(); ++i)
        for (std::size_t j = i + 1; j < board.listTilesTurns.size(); ++j)
            if (board.listTilesTurns[i] == board.listTilesTurns[j]) return "a known tile is listed twice";
    const std::vector<Tile*> turned = board.TurnedThisMove();
    if (turned.size() > 2) return fmt::format("{} tiles turned in one move", turned.size());
    for (const Tile* t : turned)
        if (!Holds(board.listTilesAvailable, t)) return "a tile turned this move is not in play";
    // The counter and the list are kept separately and must agree: a count of 1 with two tiles
    // listed is reported as a fault.
    if (board.CountReturn() != static_cast<int>(turned.size()))
        return fmt::format("{} tiles counted as turned, {} listed", board.CountReturn(), turned.size());
    return {};
}

// Folds one value into the running hash. The result depends on order, so two tiles swapping their
// states changes it even though the set of values stays the same.
template <class T> void Mix(std::uint64_t& h, const T& value) {
    h ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Everything that moves when the match moves on.
std::uint64_t Progress(const GameManager& game, const BoardManager& board) {
    // Only equality with the previous frame's value matters. Whatever is not mixed in, such as a
    // projectile in flight, does not count as progress, so a stall limit must be longer than the
    // longest wait with none of these values changing.
    std::uint64_t h = 0;
    Mix(h, static_cast<int>(game.CurrentGameState));
    Mix(h, board.currentManche);
    Mix(h, board.CountReturn());
    Mix(h, board.listTilesAvailable.size());
    Mix(h, board.listTilesTurns.size());
    Mix(h, game.IndexCurrentPlayer());
    Mix(h, game.CurrentCountMove());
    for (const Tile* t : Alive(board.listTiles)) {
        Mix(h, static_cast<int>(t->state));
        Mix(h, t->CurrentRotValue());
    }
    for (const Player* p : {game.player, game.opponents}) {
        if (!p) continue;
        Mix(h, p->currentLife);
        Mix(h, p->predictionLife);
        Mix(h, p->countShield);
    }
    return h;
}

// The stones of a broken tower fly outward under gravity: far from the tower's axis on average.
bool TowerBroke(const Player& side) {
    const SceneObject* intact = side.modelTower.Get();
    const SceneObject* broken = side.modelTowerFracture.Get();
    if (!intact || !broken || intact->ActiveSelf() || !broken->ActiveSelf()) return false;
    const Vec3 centre = side.GetTransform().Position();
    double distance = 0;
    int count = 0;
    for (const Ref<Rigidbody>& piece : side.rigdFractureTower) {
        // A piece that no longer exists is left out of both the sum and the count, so it does not
        // pull the average down.
        const Rigidbody* body = piece.Get();
        if (!body) continue;
        if (!body->useGravity) return false;
        // Height is ignored: a piece offset by (3, -5, 4) counts as 5 away, so stones that merely
        // drop straight down do not pass.
        const Vec3 d = body->GetTransform().Position() - centre;
        distance += std::sqrt(d.x * d.x + d.z * d.z);
        ++count;
    }
    // With no piece left the count test fails first, which also avoids dividing by zero. Distances
    // of 1, 2 and 3 average 2 and pass; 1 and 2 average exactly 1.5 and do not.
    return count > 0 && distance / count > 1.5;
}

} // namespace

std::string WholeMatchRun::Result::Describe() const {
    std::string text = fmt::format(
        "{} after {} frames ({:.1f} s, {} rounds, tier {}{}), human turned {}, computer {}",
        finished ? (humanWon ? "won" : "lost") : "unfinished", frames, gameSeconds, rounds,
        EnumName(opponentTier), tutorial ? ", tutorial" : "", humanTilesTurned, computerTilesTurned);
    for (const std::string& v : violations)
        text += "; " + v;
    if (!stall.empty()) text += "; stall: " + stall;
    for (const std::string& e : unexpectedErrors)
        text += "; error: " + e;
    return text;
}

// The function-local static is initialised once even when several threads ask together. If loading
// throws, it stays uninitialised and the next call tries again.
const ContentDocument& WholeMatchRun::ShippedContent() {
    static const ContentDocument content = [] {
        // The schema has to be registered before the load below, which checks the content against
        // the global one.
        SceneContent::RegisterSchema();
        ContentError error;
        // PAIRSIEGE_TEST_CONTENT plays another content folder (one being balanced, say).
        const char* other = std::getenv("PAIRSIEGE_TEST_CONTENT");
        // An empty variable counts as unset.
        const std::filesystem::path folder =
            other && *other ? std::filesystem::path(other) : ContentLoader::DefaultFolder();
        auto loaded = ContentLoader::LoadChecked(folder, ContentSchema::Global(), error);
        if (!loaded) throw std::runtime_error(error.Line());
        return std::move(*loaded);
    }();
    return content;
}

WholeMatchRun::Result WholeMatchRun::Play(const ContentDocument& content, const Setup& setup) {
    Result result;
    Log::SetConsoleEnabledForThisThread(false);
    ErrorLines errors;
    KindRecords kinds(result);
    {
        // The run's own engine, store and haptics, so runs may go on several threads at once.
        TestWorld world(setup.seed);
        Engine& engine = world.engine;
        // A tutorial run leaves the key unset in its fresh store. These writes reach the run's own
        // store only because the world above has already made it current.
        if (!setup.tutorial) PlayerPrefs::SetInt("KEY_IsTutorial", 1);
        PlayerPrefs::SetInt("GDPR_hasAsked", 1); // the consent question is not what these runs are about
        PlayerPrefs::SetInt("KEY_VictoryPalier", setup.tierCount);
        PlayerPrefs::SetInt("Key_PlayerStart", setup.playerStart);

        ContentReader gameSection(content, GameSettings::FileName);
        const GameSettings settings = GameSettings::Read(gameSection);
        engine.GetTime().targetFrameRate = settings.targetFrameRate;
        engine.GetTime().fixedDeltaTime = settings.fixedDeltaTime;
        engine.GetSystem<TweenSystem>().SetDefaultEase(settings.defaultEase);
        // The step follows the content's frame rate, for instance 1/30 s at 30, so the loop steps
        // the engine directly instead of using the world's fixed 1/60 s.
        const float frame = 1.0f / static_cast<float>(settings.targetFrameRate);

        SceneBuilder builder(content);
        // The scene's callback refers to the local builder, which must therefore stay alive for as
        // long as the scene may be loaded again.
        engine.GetScene().SetBuilder([&builder](Scene& scene) { builder.Build(scene); });
        engine.GetScene().Load();
        HumanBot* bot = nullptr;
        // With no policy named, no bot is configured and the taps stay at their default; a policy
        // that does not parse ends the run with an exception.
        if (!setup.humanBot.empty()) {
            HumanBot::Settings botSettings;
            std::string error;
            if (!HumanBot::ParsePolicy(setup.humanBot, botSettings, error))
                throw std::invalid_argument(error);
            bot = &engine.GetSystem<HumanBot>();
            bot->Configure(botSettings);
        }

        engine.Step(frame); // the scene's first frame: the match controller sets the match up
        GameManager* game = GameManager::Instance;
        BoardManager* board = BoardManager::instance;
        if (!game || !board) {
            result.stall = "the scene has no match controller or board";
        } else {
            result.tutorial = game->isTutorial;
            result.opponentTier = game->opponents ? game->opponents->IA_type : typeIA::Beginner;
            game->StartSession(0); // as the versus intro does when it ends

            const Controller* controller = engine.GetScene().FindObjectOfType<Controller>();
            Ray lastRay;
            std::vector<float> angles;
            std::uint64_t lastProgress = 0;
            double lastChange = 0;
            while (true) {
                engine.Step(frame);
                // The set-up step before the loop is not counted.
                ++result.frames;
                const double now = engine.GetTime().time;
                // The check runs on each frame, but only five entries are kept; a fault that lasts
                // fills them with consecutive frames.
                if (std::string fault = BoardFault(*board); !fault.empty() && result.violations.size() < 5)
                    result.violations.push_back(fmt::format("frame {}: {}", result.frames, fault));

                // Turns that bring a face up during play, by the side whose turn it is.
                if (angles.size() != board->listTiles.size()) angles.assign(board->listTiles.size(), -1);
                for (std::size_t i = 0; i < board->listTiles.size(); ++i) {
                    const float angle = board->listTiles[i]->CurrentRotValue();
                    const bool began = angles[i] >= 0 && angle > angles[i];
                    // An even number of half turns shows the face: going from 180 to 360 gives 2
                    // and counts, going from 0 to 180 gives 1 and does not.
                    const bool faceUp = static_cast<long>(std::lround(angle / 180)) % 2 == 0;
                    // The state test keeps the turns of the preview out of the counts.
                    if (began && faceUp && game->CurrentGameState == GameState::IN_GAME)
                        ++(game->IsYouTurn() ? result.humanTilesTurned : result.computerTilesTurned);
                    // Stored in every state, so that the next comparison is with the frame just
                    // before and not with the last one in play.
                    angles[i] = angle;
                }

                // A new press on the play area: did its ray from the camera meet a tile?
                if (controller && (controller->LastRay().Origin() != lastRay.Origin() ||
                                   controller->LastRay().Direction() != lastRay.Direction())) {
                    lastRay = controller->LastRay();
                    const SceneObject* hit = controller->LastHit().object.Get();
                    if (hit && hit->GetComponentInParent<Tile>()) ++result.raysOnTiles;
                }

                const GameState state = game->CurrentGameState;
                // Tested before the stall and time limits, so a match decided in this very frame
                // is reported as finished.
                if (state == GameState::LEVEL_SUCCESS || state == GameState::GAME_OVER) {
                    result.finished = true;
                    result.humanWon = state == GameState::LEVEL_SUCCESS;
                    break;
                }
                const std::uint64_t progress = Progress(*game, *board);
                if (progress != lastProgress) {
                    lastProgress = progress;
                    // Measured in game time, so a slow machine cannot cause a stall. With a limit
                    // of 30 and the last change at 12 s, the run stops on the first frame after 42
                    // s.
                    lastChange = now;
                } else if (now - lastChange > setup.stallSeconds) {
                    result.stall =
                        fmt::format("nothing changed for {:.0f} s from {:.1f} s on (state {}, round {}, "
                                    "{} tiles in play, {} turned)",
                                    setup.stallSeconds, lastChange, EnumName(state), board->currentManche,
                                    board->listTilesAvailable.size(), board->CountReturn());
                    break;
                }
                // Catches a match that keeps changing without ever reaching a result, which the
                // stall test cannot see.
                if (now > setup.maxSeconds) {
                    result.stall = fmt::format("no result after {:.0f} s", setup.maxSeconds);
                    break;
                }
            }
            result.gameSeconds = engine.GetTime().time;
            result.state = game->CurrentGameState;
            result.rounds = board->currentManche;
            if (result.finished) {
                // The tower is judged as it stands when the result appears; no further frame is
                // stepped for the stones to travel.
                const Player* loser = result.humanWon ? game->opponents : game->player;
                result.loserTowerBroke = loser && TowerBroke(*loser);
            }
            if (bot) result.taps = bot->TilesTapped();
        }
        // Before the world puts the previous store back: what the scene writes as it goes is the run's.
        engine.GetScene().Clear();
    }
    Log::SetConsoleEnabledForThisThread(true);
    // Copied once the world is gone, after the scene has been cleared.
    result.unexpectedErrors = errors.lines;
    return result;
}

} // namespace ps::test
