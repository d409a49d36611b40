#pragma once
// A headless engine with the screen navigation built the way the scene builder builds it: one
// object carrying the canvas and the UIController, the safe-area container and the panels under
// it (each panel with its display group), everything filled while inactive and then switched on. On
// a TestWorld (store, haptics, log), with linear default easing so fades and slides can be checked
// at exact times.
#include "common/UIController.h"
#include "common/UIPanel.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <memory>
#include <string>

namespace ps::test {

class ScreenWorld : public TestWorld {
  public:
    SceneObject* root = nullptr;
    Canvas* canvas = nullptr;
    UIController* controller = nullptr;

    ScreenWorld() : TestWorld(11) {
        Screen::SetResolution(1080, 1920);
        UseLinearEase();
        root = engine.GetScene().CreateObject("UI");
        root->SetActive(false);
        canvas = root->AddComponent<Canvas>();
        controller = root->AddComponent<UIController>();
        controller->AnimationEase = Ease::Linear;
        controller->FlashEase = Ease::Linear;
        SceneObject* container = engine.GetScene().CreateObject("ScreenOffset", &root->GetTransform());
        RectTransform::Of(*container).Stretch();
        controller->ScreenOffset = &RectTransform::Of(*container);
    }
    // A full-screen panel of type P under the canvas, listed in the controller; it wakes when the
    // world is switched on (or at once if it already is).
    template <class P = UIPanel> P& AddPanel(UIPanelName name, const std::string& objectName = "") {
        SceneObject* object = engine.GetScene().CreateObject(
            objectName.empty() ? UIPanelNameText(name) : objectName, &root->GetTransform());
        const bool wasActive = object->ActiveSelf();
        object->SetActive(false);
        RectTransform::Of(*object).Stretch();
        object->AddComponent<CanvasGroup>();
        P* panel = object->AddComponent<P>();
        panel->PanelName = name;
        controller->UIPanels.emplace_back(panel);
        object->SetActive(wasActive);
        return *panel;
    }

    // Switches the UI on: the controller registers its panels, then its first frame runs.
    void Open() {
        root->SetActive(true);
        Step();
    }
};

} // namespace ps::test
