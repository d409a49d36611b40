#include "app/bots/HumanBot.h"

#include "app/bots/BotInput.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiQuery.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_KeyManager.h"
#include "screens/LoopScale.h"

#include <algorithm>
#include <cmath>

namespace ps {

struct HumanBot::Seen {
    Ref<Tile> tile;
    typeTiles type;
};

namespace {

bool Hidden(const Tile* tile) {
    return tile && tile->state == Tile::StateTile::Hide;
}

// Where a finger presses a tile: the middle of its collider (the tile's own place without one).
Vec3 TapPointOf(Tile& tile) {
    Transform& transform = tile.GetTransform();
    if (Collider* collider = tile.GameObject().GetComponentInChildren<Collider>())
        return collider->GetTransform().TransformPoint(collider->center);
    return transform.Position();
}

} // namespace

bool HumanBot::ParsePolicy(std::string_view text, Settings& out, std::string& error) {
    if (text == "random") {
        out.policy = Policy::Random;
        return true;
    }
    if (text == "perfect") {
        out.policy = Policy::Perfect;
        return true;
    }
    constexpr std::string_view tierPrefix = "tier:";
    if (text.substr(0, tierPrefix.size()) == tierPrefix) {
        const std::string_view name = text.substr(tierPrefix.size());
        if (const auto tier = TypeIAFromName(name)) {
            out.policy = Policy::Tier;
            out.tier = *tier;
            out.model = PlayerModel(*tier);
            return true;
        }
        error = "unknown tier \"" + std::string(name) + "\" (Beginner, Meduim, Strong, Ostrel or Tutorial)";
        return false;
    }
    error = "unknown policy \"" + std::string(text) + "\" (random, perfect or tier:NAME)";
    return false;
}

PlayerStats HumanBot::PlayerModel(typeIA tier) {
    // pourcentFirstMove, pourcentKnowTiles, pourcentFindPair, pourcentLost.
    switch (tier) {
    case typeIA::Beginner:
        return {2, 40, 30, 15};
    case typeIA::Meduim:
        return {5, 65, 50, 12};
    case typeIA::Strong:
        return {8, 85, 72, 10};
    case typeIA::Ostrel:
        return {12, 97, 92, 5};
    case typeIA::Tutorial:
        return {0, 15, 10, 15};
    }
    return {5, 65, 50, 12};
}

HumanBot::HumanBot(Engine& e) : engine(&e), fingers(std::make_unique<BotInput>(e)) {}

HumanBot::~HumanBot() = default;

void HumanBot::Configure(Settings value) {
    settings = std::move(value);
}

double HumanBot::Now() const {
    return engine->GetTime().time;
}

void HumanBot::OnSceneUnloaded() {
    seen.clear();
    plan.clear();
    planned = false;
    nextActionAt = -1;
    nextMenuAt = 0;
    nextMenuLookAt = 0;
    restingButton.clear();
    firstMouve = true;
    currentPourcent = 100;
}

void HumanBot::OnDraw() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    Observe();
    switch (game->CurrentGameState) {
    case GameState::IN_GAME:
        PlayMove();
        break;
    case GameState::WAITING_FINAL_SCREEN:
        break;
    default:
        PressMenus();
        break;
    }
}

void HumanBot::Observe() {
    BoardManager* board = BoardManager::instance;
    if (!board) return;
    // Tiles of past rounds are gone: forget them now and then.
    if (seen.size() > 4 * board->listTiles.size() + 16)
        std::erase_if(seen, [](const Seen& s) { return !s.tile; });
    for (Tile* tile : Alive(board->listTilesAvailable)) {
        if (tile->state != Tile::StateTile::Visible || !tile->FaceUp() || Knows(*tile)) continue;
        seen.push_back({Ref<Tile>(tile), tile->type});
    }
}

bool HumanBot::Knows(const Tile& tile) const {
    return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.tile.Get() == &tile; });
}

Tile* HumanBot::KnownPartner(const Tile& tile) const {
    BoardManager* board = BoardManager::instance;
    for (const Seen& s : seen) {
        Tile* other = s.tile.Get();
        if (!other || other == &tile || s.type != tile.type || !Hidden(other)) continue;
        if (std::find(board->listTilesAvailable.begin(), board->listTilesAvailable.end(), other) !=
            board->listTilesAvailable.end())
            return other;
    }
    return nullptr;
}

Tile* HumanBot::RandomHidden(const Tile* except, bool unknownOnly) const {
    BoardManager* board = BoardManager::instance;
    std::vector<Tile*> choices;
    for (Tile* tile : Alive(board->listTilesAvailable))
        if (tile != except && Hidden(tile) && (!unknownOnly || !Knows(*tile))) choices.push_back(tile);
    if (choices.empty()) return nullptr;
    return choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

void HumanBot::PlayMove() {
    GameManager* game = GameManager::Instance;
    BoardManager* board = BoardManager::instance;
    if (!board || !game->IsYouTurn() || board->cantReturn || board->DealingRound()) {
        // Not my move: whatever was being decided is stale once the turn comes back.
        plan.clear();
        planned = false;
        nextActionAt = -1;
        return;
    }
    if (fingers->Busy()) return;
    // Between a round's last pair and the next board there is no move to make (and the
    // computer's move choice would ask the board for more tiles than it holds).
    if (board->CheckEnd()) return;
    const std::vector<Tile*> turned = board->TurnedThisMove();
    if (turned.size() >= 2) { // the board is checking the move
        plan.clear();
        planned = false;
        nextActionAt = -1;
        return;
    }
    // A face is only learnt once it is up and still.
    if (turned.size() == 1 && turned[0]->state != Tile::StateTile::Visible) return;
    // Like a player, wait for the board to be at rest: not between rounds, not while a new board
    // slides in, shows its faces or hides them, not while a lone tile turns back.
    for (Tile* tile : Alive(board->listTilesAvailable))
        if (tile->state != Tile::StateTile::Hide &&
            std::find(turned.begin(), turned.end(), tile) == turned.end())
            return;

    const bool first = turned.empty();
    if (first && !planned) PlanMove();
    if (nextActionAt < 0) {
        nextActionAt = Now() + DelayBeforeTile(first);
        return;
    }
    if (Now() < nextActionAt) return;
    nextActionAt = -1;

    Tile* target = first ? PickFirst() : PickSecond(*turned[0]);
    if (target) TapTile(*target);
}

void HumanBot::PlanMove() {
    planned = true;
    plan.clear();
    if (settings.policy != Policy::Tier) return;
    BoardManager* board = BoardManager::instance;
    GameManager* game = GameManager::Instance;
    if (!board) return;
    const std::int32_t combo = game->player ? game->player->CurrentCombo() : 1;
    if (combo <= 1) currentPourcent = 100;
    std::vector<Tile*> tiles;
    IAManager::ChooseTiles(settings.model, firstMouve, combo, currentPourcent, *board, tiles);
    for (Tile* tile : tiles)
        plan.emplace_back(tile);
}

float HumanBot::DelayBeforeTile(bool first) const {
    if (settings.policy == Policy::Tier)
        return IAManager::ThinkingTime(first ? settings.thinkingFirstTile : settings.thinkingSecondTile);
    return IAManager::ThinkingTime(settings.reactionTime);
}

Tile* HumanBot::PickFirst() {
    GameManager* game = GameManager::Instance;
    BoardManager* board = BoardManager::instance;
    // The tutorial only lets the marked tiles turn.
    if (const std::vector<Tile*> marked = Alive(board->TileTuto); game->isTutorial && !marked.empty()) {
        for (Tile* tile : marked)
            if (Hidden(tile)) return tile;
        return nullptr;
    }
    switch (settings.policy) {
    case Policy::Tier:
        // The computer's choice, tapped as it is, as long as it can still turn.
        if (Tile* planned = plan.empty() ? nullptr : plan[0].Get(); Hidden(planned)) return planned;
        return RandomHidden(nullptr, false);
    case Policy::Perfect:
        for (const Seen& s : seen)
            if (Hidden(s.tile.Get()) && KnownPartner(*s.tile.Get())) return s.tile.Get();
        if (Tile* unknown = RandomHidden(nullptr, true)) return unknown;
        return RandomHidden(nullptr, false);
    case Policy::Random:
        break;
    }
    return RandomHidden(nullptr, false);
}

Tile* HumanBot::PickSecond(Tile& first) {
    GameManager* game = GameManager::Instance;
    BoardManager* board = BoardManager::instance;
    if (const std::vector<Tile*> marked = Alive(board->TileTuto); game->isTutorial && !marked.empty()) {
        for (Tile* tile : marked)
            if (tile != &first && Hidden(tile)) return tile;
        return nullptr;
    }
    switch (settings.policy) {
    case Policy::Tier:
        // The plan's second tile, unless it cannot turn: when another tile went up first (the
        // tutorial's marked one, in a tutorial the computer started) the plan may name the tile
        // already up, and tapping it again would shake it forever.
        if (Tile* planned = plan.size() < 2 ? nullptr : plan[1].Get(); planned != &first && Hidden(planned))
            return planned;
        return RandomHidden(&first, false);
    case Policy::Perfect:
        if (Tile* partner = KnownPartner(first)) return partner;
        // Learn something new rather than turn a tile known not to match.
        if (Tile* unknown = RandomHidden(&first, true)) return unknown;
        return RandomHidden(&first, false);
    case Policy::Random:
        break;
    }
    return RandomHidden(&first, false);
}

bool HumanBot::TapTile(Tile& tile) {
    const Vec3 point = TapPointOf(tile);
    const bool onScreen = fingers->TapWorld(point);
    if (Trace::Enabled()) {
        const auto pixel = fingers->ScreenPointOf(point);
        Trace::Record("bot_tap", {{"column", static_cast<int>(tile.indexXY.x)},
                                  {"row", static_cast<int>(tile.indexXY.y)},
                                  {"x", pixel ? pixel->x : -1.0f},
                                  {"y", pixel ? pixel->y : -1.0f},
                                  {"onScreen", onScreen}});
    }
    if (!onScreen) return false;
    ++tilesTapped;
    return true;
}

// A closed chest stays tappable with no key held, and tapping it opens nothing: a player looks
// past the chests then, to the offer of more keys or the way out.
bool HumanBot::PressGivesNothing(Button& button) {
    if (!button.GameObject().GetComponentInParent<TR_Chest>()) return false;
    return !TR_KeyManager::Instance()->HasKeyLeft();
}

void HumanBot::PressMenus() {
    if (fingers->Busy() || Now() + 1e-6 < nextMenuLookAt) return;
    nextMenuLookAt = Now() + settings.menuLookSeconds;
    const UiQuery query(*engine);
    // The first of the listed buttons that a press would reach, all looked up in one pass.
    const std::vector<Button*> buttons = query.FindButtons(settings.menuButtons);
    auto name = settings.menuButtons.begin();
    Button* chosen = nullptr;
    for (Button* button : buttons) {
        if (button && query.IsTappable(*button) && !PressGivesNothing(*button)) {
            chosen = button;
            break;
        }
        ++name;
    }
    if (!chosen) {
        restingButton.clear();
        return;
    }
    // The rest is watched all along, so a button that came to rest meanwhile is pressed at once.
    // A button that breathes (an idle pulse on it or a holder) never rests in size: its place is
    // what must hold still.
    const UIRect rect = RectTransform::Of(chosen->GameObject()).ScreenRect();
    const bool breathing = chosen->GameObject().GetComponentInParent<LoopScale>() != nullptr;
    const Vec2 shift = rect.Center() - restingRect.Center();
    const bool moved = breathing ? std::abs(shift.x) + std::abs(shift.y) > 0.5f : rect != restingRect;
    if (*name != restingButton || moved) {
        restingButton = *name;
        restingRect = rect;
        restingSince = Now();
    }
    if (Now() < nextMenuAt || Now() - restingSince + 1e-6 < settings.buttonRestSeconds) return;
    if (fingers->TapButton(*name)) {
        ++buttonsTapped;
        if (Trace::Enabled()) Trace::Record("bot_press", {{"button", *name}});
        restingButton.clear();
        nextMenuAt = Now() + 0.5; // give the screen time to change before looking again
    }
}

} // namespace ps
