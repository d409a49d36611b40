/*
 * Fills in one effect badge: Init takes the kind and icon from a template and passes the count to
 * Edit; without a template, only the count is written.
 */
#include "presentation/EffectElement.h"

#include "effects/TileEffect.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

void EffectElement::Init(TileEffect* tile, std::int32_t amount) {
    if (tile) {
        type = tile->type;
        if (Image* icon = icone.Get()) icon->sprite = tile->spriteEffect;
    }
    Edit(amount);
}

void EffectElement::Edit(std::int32_t newCount) {
    if (Text* text = textEffect.Get()) text->text = "x" + std::to_string(newCount);
}

void EffectElement::Remove() {
    Destroy(&GameObject());
}

} // namespace ps
