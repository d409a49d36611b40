#pragma once
// The game-over screen (GAME_OVER): the loss of ranked points pops in as a tilted "-N" label,
// then the points count down with a tick and a punch of the number while the continue button
// grows. A loss of 0 shows no label and no count: only the continue button, after 0.15 s.
#include "common/UIPanel.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "screens/RankCount.h"

namespace ps {

class SceneObject;
class Text;

class GameOverPanel : public UIPanel {
  public:
    GameOverPanel();

    Ref<Text> textRank;
    Ref<Text> textLoseRank;
    int currentRank = 0;
    int currentRankToGo = 0;
    // The continue button's object (named "ContinueButton" by the scene, for the bots); the
    // scene binds its click to the next game (Retry of the match controller).
    Ref<SceneObject> continueButton;
    Tween tweenScale;

    static constexpr float DelayDisplayLose = 0.75f;
    static constexpr float DelayRankUp = 0.5f;
    static constexpr float CountDuration = 0.25f;
    static constexpr float DelayButtonNoLoss = 0.15f;

    void InitGameOver(Player* player, int rankLoose) override;
    void DisplayLose();
    void RankUp();

    // The count's punches start here (see RankCount).
    void LateUpdate() override;

  private:
    // The first preparation reads the natural sizes: every scale below is a multiple of them.
    void ReadNaturalScales();

    RankCount count{*this, textRank, currentRank, tweenScale};
    Tween buttonTween;
    bool scalesKnown = false;
    Vec3 loseRankScale{1, 1, 1};
    Vec3 continueScale{1, 1, 1};
};

} // namespace ps
