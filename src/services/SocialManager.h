#pragma once
// Starts the social network's client with the app and pauses the game while it covers the screen.
#include "services/KeptManager.h"

namespace ps {

class SocialManager : public KeptManager<SocialManager> {
  public:
    static SocialManager* Instance() { return KeptManager<SocialManager>::Instance(); }

    void Awake() override;

  private:
    void InitCallback();
    void OnHideGame(bool isGameShown);
};

} // namespace ps
