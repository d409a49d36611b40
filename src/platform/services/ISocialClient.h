#pragma once
// The social network's client: initialised once, told when the app is activated; while it
// covers the screen it says the game is hidden, and shown again when it closes.
#include <functional>

namespace ps {

class ISocialClient {
  public:
    virtual ~ISocialClient() = default;
    virtual bool IsInitialized() const = 0;
    // `initialized` runs when initialisation ends, whether it worked or not (ask IsInitialized);
    // `gameShown` runs with false when the client covers the game and true when it is gone.
    virtual void Initialize(std::function<void()> initialized, std::function<void(bool)> gameShown) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace ps
