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
    Image& bar = ScreenParts::Rect(scene, "GoldDisplay", uiParent, {0.5f, 1}, {0.5f, 1}, {340, 96}, {20, -46},
                                   content.backColor);
    bar.sprite = "RoundedRect:48";
    bar.raycastTarget = false;
    ScreenParts::Coin(scene, "GoldDisplayCoin", bar.GetTransform(), {0, 0.5f}, ScreenParts::Centre, 124,
                      {0, 0}, content.coinColor);
    Text& total = ScreenParts::Label(scene, "GoldTotal", bar.GetTransform(), {0.5f, 0.5f}, {250, 96}, {30, 0},
                                     "0", 64, content.textColor);

    CurrencyManager* gold = host.AddComponent<CurrencyManager>();
    gold->currencyDisplayerPannel = &bar.GameObject();
    gold->currencyText = &total;
    return *gold;
}

} // namespace ps
