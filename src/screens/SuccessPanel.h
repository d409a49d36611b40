#pragma once
// The success screen (LEVEL_SUCCESS): the gain of ranked points pops in as a tilted "+N" label,
// then the points count up with a tick and a punch of the number; the gold won waits in the gold
// box until the player collects it (or doubles it with a rewarded ad), and then the next game
// starts.
//
// Timeline from InitSuccess: gain label at 0.75 s, count and buttons growing at 1.25 s for
// 0.25 s. Collect: buttons shrink, gold moves to the total over 1 s, next game 1.5 s later.
#include "common/UIPanel.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "screens/RankCount.h"

#include <functional>

namespace ps {

class RewardPanel;
class SceneObject;
class Text;

class SuccessPanel : public UIPanel {
  public:
    SuccessPanel();

    Ref<RewardPanel> reward; // content
    Ref<Text> textRank;
    Ref<Text> textWinRank;
    int currentRank = 0;
    int currentRankToGo = 0;
    // The buttons' objects (named "CollectButton" and "CollectButtonDouble" by the scene, for
    // the bots); the scene binds the collect button's click to Collect. The double button is the
    // rewarded ad's and stays unwired until ads exist.
    Ref<SceneObject> CollectButton;
    Ref<SceneObject> CollectButtonDouble;
    // What follows the collected gold (the scene binds the rewards between games); empty: the
    // next game at once.
    std::function<void()> afterCollect;
    Tween tweenScale;
    Tween scaleButton;
    Tween scaleButtonRewarded;

    static constexpr float DelayDisplayWin = 0.75f;
    static constexpr float DelayRankUp = 0.5f;
    static constexpr float CountDuration = 0.25f;
    static constexpr float DelayNextGame = 1.5f;
    static constexpr float DelayCollectAfterDouble = 0.25f;
    static constexpr float CollectDuration = 1;

    void InitSuccess(Player* player, int rankWin) override;
    void Collect();
    void DoubleCurrency();
    void HideButton();
    void DisplayButton();
    void DisplayWin();
    void RankUp();
    void NextGame();

    // The gold has been collected on this screen (a second collect does nothing).
    bool Collected() const { return collected; }

    // The count's punches start here (see RankCount).
    void LateUpdate() override;

  private:
    // The first preparation reads the natural sizes: every scale below is a multiple of them.
    void ReadNaturalScales();
    void ScaleButtons(float to);

    RankCount count{*this, textRank, currentRank, tweenScale};
    bool collected = false;
    bool scalesKnown = false;
    Vec3 winRankScale{1, 1, 1};
    Vec3 collectScale{1, 1, 1};
    Vec3 doubleScale{1, 1, 1};
};

} // namespace ps
