#pragma once
// The scene's user interface: one canvas scaled from the reference resolution, holding the
// screen navigation (UIController) with its safe-area container, flash image and loading lock,
// the screens registered by name (the title screen with its matchmaking view, the gameplay
// screen with the sides' badges, life bars and effect badges, the success and game-over
// screens, the shop), the gold display, and the versus intro above them all.
//
// Nothing on the gameplay screen takes presses, so a press on the board always reaches the
// play area (the tiles).
#include "app/content/SceneContent.h"
#include "platform/core/Ref.h"

#include <vector>

namespace ps {

class CurrencyManager;
class EffectPreview;
class GameOverPanel;
class GameplayPanel;
class LifePreview;
class MenuPanel;
class Scene;
class SceneObject;
class RectTransform;
class ShopManager;
class SuccessPanel;
class UIController;
class VS_Panel;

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
        MenuPanel* title = nullptr;
        VS_Panel* intro = nullptr;
        SuccessPanel* success = nullptr;
        GameOverPanel* gameOver = nullptr;
        CurrencyManager* gold = nullptr; // on `managers`
        ShopManager* shop = nullptr;     // on the shop screen
        SideHud player;
        SideHud opponent;
        // The gameplay screen's cards at the screen's edges, which the world is framed between.
        std::vector<Ref<RectTransform>> hudCards;
    };

    // `managers` (switched off) receives the gold's manager.
    static Built Build(Scene& scene, const SceneContent& content, SceneObject& managers);
};

} // namespace ps
