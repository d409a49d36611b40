/*
 * Plays the rank loss as a chain of timed steps: InitGameOver lays out the panel, DisplayLose pops
 * the loss, and RankUp starts the count to the new rank and brings in the continue button. A loss
 * of 0 goes straight to the button.
 */
#include "screens/GameOverPanel.h"

#include "match/Player.h"
#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

GameOverPanel::GameOverPanel() {
    // Invoke finds the steps by these names, so they must match the strings passed to it.
    PS_INVOCABLE(DisplayLose);
    PS_INVOCABLE(RankUp);
}

void GameOverPanel::ReadNaturalScales() {
    // Read once, before InitGameOver shrinks the button: a later reading could take 0 as its
    // natural size.
    if (scalesKnown) return;
    scalesKnown = true;
    if (Text* t = textRank.Get()) count.SetNaturalScale(t->GetTransform().LocalScale());
    if (Text* t = textLoseRank.Get()) loseRankScale = t->GetTransform().LocalScale();
    if (SceneObject* b = continueButton.Get()) continueScale = b->GetTransform().LocalScale();
}

void GameOverPanel::InitGameOver(Player* player, int rankLoose) {
    ReadNaturalScales();
    // Steps still pending from an earlier showing would otherwise run into this one.
    CancelInvoke();
    count.Stop();
    buttonTween.Kill();

    count.Show(player ? player->currentScore : 0);
    // A rank of 120 with a loss of 20 goes to 100.
    currentRankToGo = Saturating::Add(currentRank, -rankLoose);
    if (Trace::Enabled())
        Trace::Record("ranked_points",
                      {{"from", currentRank}, {"to", currentRankToGo}, {"change", -rankLoose}});

    SceneObject* button = continueButton.Get();
    if (button) button->GetTransform().SetLocalScale({0, 0, 0});

    if (rankLoose == 0) {
        if (Text* t = textLoseRank.Get()) t->GameObject().SetActive(false);
        if (button)
            buttonTween =
                Tweens::Scale(button->GetTransform(), continueScale, 0.25f).SetDelay(DelayButtonNoLoss);
        return;
    }

    RankCount::PrepareChange(textLoseRank.Get(), "-" + std::to_string(rankLoose), loseRankScale);
    Invoke("DisplayLose", DelayDisplayLose);
}

void GameOverPanel::DisplayLose() {
    RankCount::PopChange(textLoseRank.Get(), loseRankScale);
    Invoke("RankUp", DelayRankUp);
}

void GameOverPanel::LateUpdate() {
    count.LateUpdate();
}

void GameOverPanel::RankUp() {
    count.Start(currentRankToGo, CountDuration);
    buttonTween.Kill();
    if (SceneObject* button = continueButton.Get())
        buttonTween = Tweens::Scale(button->GetTransform(), continueScale, 0.25f);
}

} // namespace ps
