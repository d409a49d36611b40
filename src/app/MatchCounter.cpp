/*
 * Looks at the game state on each draw and counts a result once, however many frames it stays up.
 * The same flag then marks the next scene unload as a completed game.
 */
#include "app/MatchCounter.h"

#include "match/GameManager.h"

namespace ps {

MatchCounter::MatchCounter(Engine&) {}

void MatchCounter::OnSceneUnloaded() {
    // A scene unloaded before any result leaves the totals as they are.
    if (countedThisLoad) ++completed;
    countedThisLoad = false;
}

void MatchCounter::OnDraw() {
    if (countedThisLoad) return;
    const GameManager* game = GameManager::Instance;
    if (!game) return;
    const GameState state = game->CurrentGameState;
    if (state != GameState::LEVEL_SUCCESS && state != GameState::GAME_OVER) return;
    countedThisLoad = true;
    ++finished;
    if (state == GameState::LEVEL_SUCCESS) ++victories;
}

} // namespace ps
