/*
 * Writes the number of unlocked items and the total into the text on its own object, once at the
 * start and again whenever the shop reports an unlock.
 */
#include "shop/ShopProgressTracker.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

namespace ps {

std::string ShopProgressTracker::CountText(int unlocked, int total) {
    return fmt::format("{:02}/{:02}", unlocked, total);
}

void ShopProgressTracker::Start() {
    m_Text.Reset(GameObject().GetComponent<Text>());
    // The shop gathers its items before its first frame; counting earlier would show 00/00.
    ShopManager::Instance()->SetUp();
    Recount();
    itemUnlocked = ShopManager::OnItemUnlocked.Subscribe([this](ShopItem*) { Recount(); });
}

void ShopProgressTracker::OnDestroy() {
    itemUnlocked.Reset();
}

void ShopProgressTracker::Recount() {
    const ShopManager* shop = ShopManager::Instance();
    // Both numbers come from the shop's full list, so mystery hats still hidden count towards the
    // total.
    if (Text* text = m_Text.Get())
        text->text = CountText(shop->UnlockedItems(), static_cast<int>(shop->AvailableItems().size()));
}

} // namespace ps
