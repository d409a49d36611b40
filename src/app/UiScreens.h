#pragma once
// The scene's user interface: one canvas scaled from the reference resolution, holding the
// screen navigation (UIController) with its safe-area container, flash image and loading lock,
// and the screens registered by name: the gameplay screen with the sides' badges, life bars and
// effect badges, and plain stand-ins for the title and result screens until those exist.
//
// Nothing on the gameplay screen takes presses, so a press on the board always reaches the
// play area (the tiles).
#include "app/SceneContent.h"
#include "platform/core/Ref.h"

namespace ps {

class EffectPreview;
class GameplayPanel;
class LifePreview;
class Scene;
class SceneObject;
class UIController;

class UiScreens {
  public:
    UiScreens() = delete;

    // What a side's tower shows on the screen.
    struct SideHud {
        Ref<LifePreview> lifeUI;
        Ref<EffectPreview> effectPreview;
    };

    struct Built {
        SceneObject* canvas = nullptr; // switched off; the caller switches it on
        UIController* controller = nullptr;
        GameplayPanel* gameplay = nullptr;
        SideHud player;
        SideHud opponent;
    };

    static Built Build(Scene& scene, const SceneContent& content);
};

} // namespace ps
