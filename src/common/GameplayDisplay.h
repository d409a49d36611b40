#pragma once
// The in-match screen as the match sees it: what UIController forwards to the panel registered
// as GAMEPLAY. The navigator knows only this, so it sits below the screen that implements it
// (presentation/GameplayPanel).
#include <cstdint>

namespace ps {

class Player;

class GameplayDisplay {
  public:
    virtual ~GameplayDisplay() = default;

    virtual void RegisterUiPlayers(Player* player, Player* opponent) = 0;
    virtual void Init() = 0;
    virtual void DisplayTurn(bool display, bool player) = 0;
    virtual void DisplayManche(bool display, std::int32_t indexManche, std::int32_t multiplicateur) = 0;
    virtual void DisplayTimer(bool display) = 0;
    virtual void StartTimer(float timer) = 0;
    virtual void StopTimer() = 0;
    virtual void SetMultiplicateur(std::int32_t _multiplicateur) = 0;
    virtual void DisplayTuto(std::int32_t indexTUTO) = 0;
    virtual void HideTutorial() = 0;
};

} // namespace ps
