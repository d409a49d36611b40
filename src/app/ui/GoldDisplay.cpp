#include "app/ui/GoldDisplay.h"

#include "app/ui/ScreenParts.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/CurrencyManager.h"

namespace ps {

CurrencyManager& GoldDisplay::Build(Scene& scene, Transform& uiParent, SceneObject& host,
                                    const Content& content) {
    // A bar at the top centre; it never takes presses, so the board under it stays playable.
    Image& bar = ScreenParts::Rect(scene, "GoldDisplay", uiParent, {0.5f, 1}, {0.5f, 1}, {380, 110}, {0, -40},
                                   content.backColor);
    bar.raycastTarget = false;
    ScreenParts::Rect(scene, "GoldDisplayCoin", bar.GetTransform(), {0, 0.5f}, {0, 0.5f}, {76, 76}, {20, 0},
                      content.coinColor)
        .raycastTarget = false;
    Text& total = ScreenParts::Label(scene, "GoldTotal", bar.GetTransform(), {0.5f, 0.5f}, {260, 100},
                                     {40, 0}, "0", 64, content.textColor);

    CurrencyManager* gold = host.AddComponent<CurrencyManager>();
    gold->currencyDisplayerPannel = &bar.GameObject();
    gold->currencyText = &total;
    return *gold;
}

} // namespace ps
