/*
 * Both subscriptions lead to UpdatePlayerSkin, which asks the shop for the present selections
 * instead of taking them from the event. The category event matters at scene start: a category
 * raises it after choosing its item, so the figure is dressed without the shop being opened.
 */
#include "shop/EquipedItemsDisplayer.h"

#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "shop/ItemCategory.h"
#include "shop/ShopItem_Animation.h"
#include "shop/ShopItem_Color.h"
#include "shop/ShopManager.h"
#include "shop/SpawnableDisplayer.h"

namespace ps {

void EquipedItemsDisplayer::Awake() {
    shopUpdate = ShopManager::OnShopUpdateEvent.Subscribe([this] { UpdatePlayerSkin(); });
    categoryInitialized = ItemCategory::OnCategoryInitializedEvent.Subscribe([this] { UpdatePlayerSkin(); });
}

void EquipedItemsDisplayer::OnDestroy() {
    shopUpdate.Reset();
    categoryInitialized.Reset();
}

void EquipedItemsDisplayer::UpdatePlayerSkin() {
    ShopManager* shop = ShopManager::Instance();
    // The cast gives null when nothing is selected or the item is of another kind, and the body
    // then keeps its present colour. The tint goes into the material itself, not a copy.
    if (const auto* colour =
            dynamic_cast<const ShopItem_Color*>(shop->GetCurrentlySelectedItem(ShopCategoryItem::COLOR)))
        if (MeshRenderer* body = _meshRenderer.Get())
            if (const MaterialRef material = body->SharedMaterial()) material->color = colour->GetColor();
    if (const auto* dance = dynamic_cast<const ShopItem_Animation*>(
            shop->GetCurrentlySelectedItem(ShopCategoryItem::ANIMATION))) {
        _animationWinTrigger = dance->AnimationName();
        // The trigger is set on every update while a dance is selected, not only when the dance
        // changes. An item with an empty name sets none.
        if (Animator* animator = _animator.Get(); animator && !_animationWinTrigger.empty())
            animator->SetTrigger(_animationWinTrigger);
    }
    for (const Ref<SpawnableDisplayer>& hat : _spawnableDisplayers)
        if (hat) hat->UpdateDisplay();
}

void EquipedItemsDisplayer::Update() {
    // Developer shortcut: the shop from anywhere (the treasure room's is the key manager's).
    if (Input::GetKeyDown(KeyCode::UpArrow)) ShopManager::Instance()->OpenShop();
}

} // namespace ps
