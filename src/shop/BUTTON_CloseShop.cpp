#include "shop/BUTTON_CloseShop.h"

#include "common/UIController.h"
#include "common/UIPanel.h"
#include "platform/core/Log.h"
#include "shop/ShopManager.h"

namespace ps {

void BUTTON_CloseShop::Action() {
    UIController* ui = UIController::Instance;
    if (!ui) {
        Log::Error("UIController instance is NULL. Please setup a UIController in the scene");
        return;
    }
    // The shop opens from the title screen, between matches: the gameplay screen shown with no
    // match under it would leave the player nowhere.
    const auto& history = ui->screenHistory;
    const bool cameFromAnother =
        history.size() >= 2 && history.back() && history.back()->PanelName == UIPanelName::SHOP;
    if (cameFromAnother)
        ui->ShowPreviousPanelInstantly();
    else
        ui->ShowPanelInstantly(UIPanelName::TITLE_SCREEN, true);
    ShopManager::Instance()->OnShopExitButton();
}

} // namespace ps
