/*
 * Runs the versus intro as a chain of tweens and delayed calls. PlayAnimation fills the texts
 * through InitVS, closes the halves, and from that completion schedules both VSDisplay and
 * PlayOtherAnimation. The latter starts the session, opens the halves and ends in Finished. The
 * playing flag spans the whole chain and blocks a second start. Callbacks hold a Ref to the panel
 * and stop if it is gone.
 */
#include "presentation/VS_Panel.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

// PlayAnimation schedules these two by name, so the strings given to Invoke must match the names
// registered here.
VS_Panel::VS_Panel() {
    PS_INVOCABLE(VSDisplay);
    PS_INVOCABLE(PlayOtherAnimation);
}

// Reads the scale once and keeps it, because InitVS overwrites the live scale with the enlarged
// one; reading it again would make each intro start larger than the last.
Vec3 VS_Panel::EmblemScale() {
    if (!emblemScaleKnown)
        if (SceneObject* emblem = VS_trans.Get()) {
            emblemScale = emblem->GetTransform().LocalScale();
            emblemScaleKnown = true;
        }
    return emblemScale;
}

// A null side keeps its old texts. The panel is left switched off with its halves apart, so a
// caller that wants it seen must activate it afterwards.
void VS_Panel::InitVS(Player* player, Player* opponent) {
    if (player) {
        if (Text* t = nameText_player.Get()) t->text = player->namePlayer;
        if (Text* t = scoreText_player.Get()) t->text = std::to_string(player->currentScore);
    }
    if (opponent) {
        if (Text* t = nameText_Opponent.Get()) t->text = opponent->namePlayer;
        if (Text* t = scoreText_Opponent.Get()) t->text = std::to_string(opponent->currentScore);
    }
    // Tweens still running would drag the halves and the emblem away from the start pose set
    // below.
    tweenRight.Kill();
    tweenLeft.Kill();
    tweenEmblem.Kill();
    if (SceneObject* o = sizeRight.Get()) o->GetTransform().SetLocalPosition({0, -OpenOffset, 0});
    if (SceneObject* o = sizeLeft.Get()) o->GetTransform().SetLocalPosition({0, OpenOffset, 0});
    GameObject().SetActive(false);
    if (SceneObject* emblem = VS_trans.Get()) {
        const Vec3 normal = EmblemScale();
        emblem->GetTransform().SetLocalScale(normal * EmblemStartScale);
        emblem->SetActive(false);
    }
}

void VS_Panel::PlayAnimation() {
    // One intro per match: a second start while it runs would start the match a second time.
    if (playing) {
        Log::Warning("[VS_Panel] the versus intro is already playing");
        return;
    }
    GameManager* gm = GameManager::Instance;
    InitVS(gm ? gm->player : nullptr, gm ? gm->opponents : nullptr);
    playing = true;
    GameObject().SetActive(true);
    if (Trace::Enabled()) Trace::Record("view", {{"view", "versus_intro"}, {"shown", true}});
    if (SceneObject* o = sizeRight.Get())
        tweenRight = Tweens::MoveLocal(o->GetTransform(), {0, 0, 0}, CloseDuration).SetEase(effectEnd);
    // Both delays count from the moment the halves meet: the emblem starts 0.15 s later and lands
    // at 0.3 s, and with the default delayStart the halves part at 1.5 s.
    auto closed = [self = Ref<VS_Panel>(this)] {
        if (!self) return;
        VibrationManager::VibrateMedium();
        self->Invoke("VSDisplay", EmblemDelay);
        self->Invoke("PlayOtherAnimation", self->delayStart);
    };
    // Both halves take the same time, so one completion callback is enough, and the left half
    // carries it.
    if (SceneObject* o = sizeLeft.Get())
        tweenLeft = Tweens::MoveLocal(o->GetTransform(), {0, 0, 0}, CloseDuration)
                        .SetEase(effectEnd)
                        .OnComplete(closed);
    else
        closed(); // without the upper half nothing would ever start the match
}

void VS_Panel::VSDisplay() {
    SceneObject* emblem = VS_trans.Get();
    if (!emblem) return;
    // The emblem shrinks from 1.4 times its own scale, set in InitVS, back to normal; the puff,
    // vibration and sound wait for the landing.
    tweenEmblem = Tweens::Scale(emblem->GetTransform(), EmblemScale(), EmblemDuration)
                      .SetEase(Ease::InOutBounce)
                      .OnComplete([self = Ref<VS_Panel>(this)] {
                          if (!self) return;
                          if (ParticleSystem* poof = self->poofParticule.Get()) poof->Play();
                          VibrationManager::VibrateHeavy();
                          GameSounds::Play(GameSounds::VersusSlam);
                      });
    emblem->SetActive(true);
}

void VS_Panel::PlayOtherAnimation() {
    if (SceneObject* emblem = VS_trans.Get()) emblem->SetActive(false);
    // The session starts before the halves move, so the match is already under way when they
    // uncover it.
    if (GameManager* gm = GameManager::Instance) gm->StartSession(0);
    if (SceneObject* o = sizeRight.Get())
        tweenRight = Tweens::MoveLocal(o->GetTransform(), {0, -OpenOffset, 0}, OpenDuration);
    auto opened = [self = Ref<VS_Panel>(this)] {
        if (!self) return;
        VibrationManager::VibrateMedium();
        self->Finished();
    };
    if (SceneObject* o = sizeLeft.Get())
        tweenLeft = Tweens::MoveLocal(o->GetTransform(), {0, OpenOffset, 0}, OpenDuration).OnComplete(opened);
    else
        opened();
}

void VS_Panel::Finished() {
    // From here PlayAnimation accepts a new start.
    playing = false;
    GameObject().SetActive(false);
    if (Trace::Enabled()) Trace::Record("view", {{"view", "versus_intro"}, {"shown", false}});
}

} // namespace ps
