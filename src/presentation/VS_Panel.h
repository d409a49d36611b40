#pragma once
// The versus intro before each match: two banner halves close in from above and below with each
// side's name and ranked points, the versus emblem bounces in with a puff, and after a pause the
// halves open again while the match starts underneath (StartSession of the match controller).
//
// The component sits on the intro panel's own object, which is off except while the intro runs.
// Started by the matchmaking view once an opponent is "found", and by the title screen straight
// away in the tutorial.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace ps {

class ParticleSystem;
class Player;
class SceneObject;
class Text;

class VS_Panel : public Component {
  public:
    VS_Panel();

    Ref<SceneObject> sizeRight; // content: closes in from below
    Ref<SceneObject> sizeLeft;  // content: closes in from above
    Ref<Text> nameText_player;
    Ref<Text> scoreText_player;
    Ref<Text> nameText_Opponent;
    Ref<Text> scoreText_Opponent;
    Ease effectEnd = Ease::Linear; // content
    float delayStart = 1.5f;
    Ref<SceneObject> VS_trans;         // content: the versus emblem
    Ref<ParticleSystem> poofParticule; // content

    // Local y of the halves while open (off-screen above and below).
    static constexpr float OpenOffset = 750;
    static constexpr float CloseDuration = 0.15f;
    static constexpr float EmblemDelay = 0.15f;
    static constexpr float EmblemDuration = 0.15f;
    static constexpr float EmblemStartScale = 1.4f;
    static constexpr float OpenDuration = 0.2f;

    void InitVS(Player* player, Player* opponent);
    void PlayAnimation();
    void PlayOtherAnimation();

    // From PlayAnimation until the halves have opened again.
    bool IsPlaying() const { return playing; }

  private:
    void VSDisplay();
    void Finished();
    // The emblem's own scale, read the first time the intro is set up.
    Vec3 EmblemScale();

    Tween tweenRight;
    Tween tweenLeft;
    Tween tweenEmblem;
    Vec3 emblemScale{1, 1, 1};
    bool emblemScaleKnown = false;
    bool playing = false;
};

} // namespace ps
