/*
 * A press goes through Action to the UI controller; apart from that, Update adds up frame time
 * and, after each full delay, changes the picture and restarts the nudge.
 */
#include "shop/BUTTON_ShowShop.h"

#include "common/UIController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace ps {

void BUTTON_ShowShop::Action() {
    UIController* ui = UIController::Instance;
    if (!ui) {
        Log::Error("UIController instance is NULL. Please setup a UIController in the scene");
        return;
    }
    ui->ShowPanelInstantly(UIPanelName::SHOP, true);
}

void BUTTON_ShowShop::Update() {
    if (!_animateIcon || _shopIcons.empty()) return;
    timer += Time::DeltaTime();
    if (timer < _delayBeforeSpriteChange) return;
    timer = 0;
    // Moved on before use, so from index 0 with three pictures the changes show 1, then 2, then 0.
    currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(_shopIcons.size());
    Image* image = _buttonImage.Get();
    if (!image) return;
    image->sprite = _shopIcons[static_cast<std::size_t>(currentSpriteIndex)];
    Transform& t = image->GetTransform();
    // Ended before the position is read, because the new nudge takes the present position as the
    // place its second loop returns to.
    nudge.Kill(true);
    nudge = Tweens::MoveLocal(t, t.LocalPosition() - t.Right() * _moveMult, _moveTime)
                .SetLoops(2, LoopType::Yoyo);
}

} // namespace ps
