/*
 * Blends a graphic's colour, tint and group alpha into the colour to draw.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace ps {

void Graphic::Awake() {
    RectTransform::Of(GameObject());
}

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(GameObject());
}

float Graphic::GroupAlpha() const {
    return CanvasGroup::Effective(GameObject()).alpha;
}

Color Graphic::DrawColor() const {
    return DrawColor(GroupAlpha());
}

Color Graphic::DrawColor(float groupAlpha) const {
    // Group alpha scales only the alpha channel: 0.8 with tint 0.5 and group 0.5 gives 0.2.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

} // namespace ps
