/*
 * Keeps one object across scenes that remembers the tween system's default ease and writes it back
 * when another copy awakes.
 */
#include "screens/TweenSetup.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenSystem.h"

namespace ps {

void TweenSetup::Awake() {
    TweenSetup* kept = m_instance.Get();
    if (!kept) {
        // Recorded before anything is written back, so it is the ease in force when the first copy
        // awoke.
        defaultEase = Engine::Current().GetSystem<TweenSystem>().DefaultEase();
        m_instance = this;
        DontDestroyOnLoad(&GameObject());
        Initialise();
        return;
    }
    if (kept == this) return;
    // The kept copy does the restoring, because this one still holds only its initial OutQuad.
    kept->Initialise();
    Destroy(&GameObject());
}

void TweenSetup::Initialise() const {
    Engine::Current().GetSystem<TweenSystem>().SetDefaultEase(defaultEase);
}

} // namespace ps
