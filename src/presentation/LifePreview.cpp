/*
 * Drives the number and the bar with two separate tweens of equal length. InitLife sets both at
 * once for a new life, and SetLife replaces any running tweens with new ones. The count keeps its
 * place in previousLife, while the bar reads its place from the image itself.
 */
#include "presentation/LifePreview.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <string>

namespace ps {

void LifePreview::InitLife(float maxLife) {
    // A count still running from an earlier life would overwrite the fresh one.
    tweenText.Kill();
    tweenFill.Kill();
    if (Image* fill = fillLife.Get()) fill->SetFillAmount(1);
    // Written the way the platform writes a float: 100 is "100", 12.5 is "12.5".
    if (Text* text = lifeText.Get()) text->text = fmt::format("{}", maxLife);
    // The cast drops the fraction: a maximum of 12.5 is written as 12.5, but the next count starts
    // from 12.
    previousLife = static_cast<std::int32_t>(maxLife);
}

void LifePreview::SetLife(float lifePourcent, std::int32_t currentLife) {
    tweenText.Kill();
    tweenFill.Kill();

    Ref<Text> text = lifeText;
    // The callbacks use the bare this pointer, so the tween must not outlive this component; the
    // link ties it to the object.
    tweenText = Tweens::To([this] { return previousLife; },
                           [this, text](int shown) {
                               previousLife = shown;
                               if (Text* t = text.Get()) t->text = std::to_string(shown);
                           },
                           currentLife, durationChange)
                    .SetLink(&GameObject());

    if (Image* fill = fillLife.Get()) {
        Ref<Image> bar = fill;
        // Linked to the image's own object, which need not be the one this component sits on.
        tweenFill = Tweens::To([bar] { return bar ? bar->FillAmount() : 0.0f; },
                               [bar](float amount) {
                                   if (Image* b = bar.Get()) b->SetFillAmount(amount);
                               },
                               lifePourcent, durationChange)
                        .SetLink(&fill->GameObject());
    }
}

void LifePreview::DisplayLife(bool display) {
    GameObject().SetActive(display);
}

} // namespace ps
