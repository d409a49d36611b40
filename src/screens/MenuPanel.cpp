#include "screens/MenuPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "presentation/InfoPlayerUI.h"
#include "presentation/VS_Panel.h"
#include "screens/LookingForGame.h"
#include "shop/CurrencyManager.h"

namespace ps {

void MenuPanel::Start() {
    DisplayMenu();
}

void MenuPanel::InitMenu(Player* player, Player* opponent) {
    (void)opponent;
    if (InfoPlayerUI* info = playerInfo.Get()) info->Init(player);
}

void MenuPanel::DisplayMenu() {
    if (startLooking) {
        if (CurrencyManager* gold = CurrencyManager::Instance) gold->ShowCurrencyDisplayer();
        if (LookingForGame* search = looking.Get()) search->StopLooking();
        startLooking = false;
        if (Trace::Enabled()) Trace::Record("view", {{"view", "matchmaking"}, {"shown", false}});
    }
    if (LookingForGame* search = looking.Get()) search->GameObject().SetActive(false);
    if (SceneObject* view = menu.Get()) view->SetActive(true);
}

void MenuPanel::StartLooking() {
    // A second press while searching would draw a second wait and start a second intro.
    if (startLooking) return;
    if (CurrencyManager* gold = CurrencyManager::Instance) gold->HideCurrencyDisplayer();
    if (LookingForGame* search = looking.Get()) search->GameObject().SetActive(true);
    if (SceneObject* view = menu.Get()) view->SetActive(false);
    startLooking = true;
    // The matchmaking view is part of the title screen, not a screen of its own: traced apart.
    if (Trace::Enabled()) Trace::Record("view", {{"view", "matchmaking"}, {"shown", true}});
    if (LookingForGame* search = looking.Get()) search->StartLooking();
}

void MenuPanel::StartTutorial() {
    if (LookingForGame* search = looking.Get())
        if (VS_Panel* intro = search->VSPanel.Get()) intro->PlayAnimation();
}

} // namespace ps
