#pragma once
// The title screen (TITLE_SCREEN): one screen with two views. The menu shows the player's badge
// and the play button; pressing play hides the gold display, swaps in the matchmaking view and
// starts its search. In the first-run tutorial the versus intro starts at once, without a search.
#include "common/UIPanel.h"
#include "platform/core/Ref.h"

namespace ps {

class Button;
class InfoPlayerUI;
class LookingForGame;
class SceneObject;

class MenuPanel : public UIPanel {
  public:
    Ref<SceneObject> menu;       // content: the menu view
    Ref<LookingForGame> looking; // content: the matchmaking view; its VSPanel serves both paths
    bool startLooking = false;
    Ref<InfoPlayerUI> playerInfo; // content
    // The play button (its object is named "PlayButton" by the scene, for the bots to tap);
    // the scene binds its click to StartLooking.
    Ref<Button> playButton;

    void Start() override; // DisplayMenu

    void InitMenu(Player* player, Player* opponent) override;
    void StartLooking();
    void DisplayMenu();
    void StartTutorial() override;
};

} // namespace ps
