/*
 * Awake activates a client that is already initialized, or starts its initialization and hands
 * over two callbacks: one finishes the activation, the other stops and restarts game time.
 */
#include "services/SocialManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/SocialService.h"

namespace ps {

void SocialManager::Awake() {
    if (!ClaimInstance()) return;
    ISocialClient& client = SocialService::Current();
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // The callbacks hold a Ref, not a bare pointer, since they may run after this manager is gone
    // and must then do nothing.
    Ref<SocialManager> self(this);
    client.Initialize(
        [self] {
            if (SocialManager* m = self.Get()) m->InitCallback();
        },
        [self](bool shown) {
            if (SocialManager* m = self.Get()) m->OnHideGame(shown);
        });
}

void SocialManager::InitCallback() {
    ISocialClient& client = SocialService::Current();
    if (client.IsInitialized())
        client.ActivateApp();
    else
        Log::Error("SocialManager : Failed to Initialize the social service's client");
}

void SocialManager::OnHideGame(bool isGameShown) {
    // Coming back sets the scale to 1, whatever it was before.
    Engine::Current().GetTime().timeScale = isGameShown ? 1.0f : 0.0f;
}

} // namespace ps
