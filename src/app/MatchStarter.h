#pragma once
// Stand-in for the screens around a match that are still to come. The title screen, the
// matchmaking and the versus intro will start each match with StartSession; until then this
// starts it a moment after the scene starts. The result screens' next-game step will reload
// the scene (Retry); until then, when asked, this does it a moment after a match has finished.
#include "platform/core/Component.h"

namespace ps {

class MatchStarter : public Component {
  public:
    bool startSession = true;
    float startSessionDelay = 0.5f;
    bool nextGame = false;
    float nextGameDelay = 2.0f;

    MatchStarter();
    void Start() override;
    void Update() override;

    void StartMatch();
    void NextGame();

  private:
    bool nextGameAsked = false;
};

} // namespace ps
