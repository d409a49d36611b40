#pragma once
// Test fake: initialises (or fails to) when the test says so, and can cover and uncover the game.
#include "platform/services/ISocialClient.h"

namespace ps {

class FakeSocialClient final : public ISocialClient {
  public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) override {
        ++initializeCalls;
        whenDone = std::move(done);
        shown = std::move(gameShown);
    }
    void ActivateApp() override { ++activations; }

    // Ends the pending initialisation, successfully or not.
    void FinishInitialization(bool success) {
        initialized = success;
        if (whenDone) whenDone();
    }
    void Cover(bool gameShown) {
        if (shown) shown(gameShown);
    }

    bool initialized = false;
    int initializeCalls = 0;
    int activations = 0;

  private:
    std::function<void()> whenDone;
    std::function<void(bool)> shown;
};

} // namespace ps
