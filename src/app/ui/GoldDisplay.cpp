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
    // A pill at the top centre with the coin standing over its left end, the total beside it.
    // It never takes presses, so the board under it stays playable.
    const ScreenParts::GoldAmount shown =
        ScreenParts::GoldPill(scene, "GoldDisplay", uiParent, {0.5f, 1}, {340, 96}, {20, -94},
                              content.backColor, content.coinColor, 124, "GoldTotal", 64, content.textColor);

    CurrencyManager* gold = host.AddComponent<CurrencyManager>();
    gold->currencyDisplayerPannel = &shown.pill->GameObject();
    gold->currencyText = shown.amount;
    return *gold;
}

} // namespace ps
