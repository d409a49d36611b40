/*
 * Starts a match, and moves on to the next one when asked, through calls delayed by Invoke; each
 * delayed method looks the game up again when it fires.
 */
#include "app/MatchStarter.h"

#include "match/GameManager.h"

namespace ps {

MatchStarter::MatchStarter() {
    PS_INVOCABLE(StartMatch);
    PS_INVOCABLE(NextGame);
}

void MatchStarter::Start() {
    if (startSession) Invoke("StartMatch", startSessionDelay);
}

void MatchStarter::Update() {
    if (!nextGame || nextGameAsked) return;
    const GameManager* game = GameManager::Instance;
    if (!game) return;
    if (game->CurrentGameState != GameState::LEVEL_SUCCESS && game->CurrentGameState != GameState::GAME_OVER)
        return;
    // Set before the call is queued, because Update runs again while the result state lasts and
    // would queue another.
    nextGameAsked = true;
    Invoke("NextGame", nextGameDelay);
}

void MatchStarter::StartMatch() {
    if (GameManager* game = GameManager::Instance) game->StartSession(0);
}

void MatchStarter::NextGame() {
    if (GameManager* game = GameManager::Instance) game->Retry();
}

} // namespace ps
