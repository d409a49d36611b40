/*
 * Plays a life-change number once: it shifts sideways at random, grows from nothing while rising,
 * then fades and destroys its object.
 */
#include "presentation/DMG_Effect.h"

#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh3D.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace ps {

void DMG_Effect::PlayEffect(std::int32_t dmg) {
    // One tenth of the time base. With delayAnim 2, growth takes 0.6 s and the fade runs from 0.8
    // s to 1.2 s, when the object goes.
    const float d = delayAnim / 10;
    SceneObject* self = &GameObject();
    Transform& t = GetTransform();

    t.Translate(math::Right() * Random::Range(-0.5f, 0.5f));
    TextMesh3D* text = textDMG.Get();
    if (text) {
        text->text = std::to_string(dmg);
        text->color = dmg < 0 ? colorDmg : colorHeal;
    }
    // Read before the scale is zeroed, because it is the size to grow back to.
    const Vec3 fullSize = t.LocalScale();
    t.SetLocalScale(Vec3{0, 0, 0});

    Tweens::MoveY(t, t.Position().y + hauteurMoveY, delayAnim);
    Tweens::Scale(t, fullSize, 3 * d);
    if (!text) {
        Log::Error("DMG_Effect: no text to show {}", dmg);
        Destroy(self, 6 * d);
        return;
    }
    Ref<TextMesh3D> label = text;
    Tweens::Fade([label] { return label ? label->color : Color::Clear(); },
                 [label](Color c) {
                     if (TextMesh3D* l = label.Get()) l->color = c;
                 },
                 0, 2 * d)
        .SetDelay(4 * d)
        .SetLink(self)
        .OnComplete([self] { Destroy(self); });
}

} // namespace ps
