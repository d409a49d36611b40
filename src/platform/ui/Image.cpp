/*
 * Computes an image's geometry in local space. DrawRect fits the sprite into the element's
 * rectangle, FilledRect cuts that down from the edge EffectiveOrigin picks, and the radial methods
 * give a start angle and a signed sweep.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ps {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Image::FillOrigin Image::EffectiveOrigin() const {
    switch (fillMethod) {
    case FillMethod::Horizontal:
        return fillOrigin == FillOrigin::Right ? FillOrigin::Right : FillOrigin::Left;
    case FillMethod::Vertical:
        return fillOrigin == FillOrigin::Top ? FillOrigin::Top : FillOrigin::Bottom;
    case FillMethod::Radial360:
        break;
    }
    return fillOrigin;
}

UIRect Image::DrawRect() const {
    UIRect r = Rect().Rect();
    // Keeps the divisions below away from zero; an unknown aspect leaves the whole rectangle.
    if (!preserveAspect || spriteAspect <= 0 || r.size.x <= 0 || r.size.y <= 0) return r;
    const float rectAspect = r.size.x / r.size.y;
    Vec2 size = r.size;
    // The tighter side is kept and the other shrinks: in 100 x 100, aspect 2 gives 100 x 50 and
    // aspect 0.5 gives 50 x 100.
    if (spriteAspect > rectAspect)
        size.y = r.size.x / spriteAspect;
    else
        size.x = r.size.y * spriteAspect;
    return {r.Center() - size * 0.5f, size};
}

UIRect Image::FilledRect() const {
    UIRect r = DrawRect();
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) return r;
    const FillOrigin origin = EffectiveOrigin();
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.size.x * fillAmount;
        // A fill from the right moves its left edge: width 200 at 0.25 starts 50 before the right
        // edge.
        const float x = origin == FillOrigin::Left ? r.min.x : r.Max().x - w;
        return {x, r.min.y, w, r.size.y};
    }
    const float h = r.size.y * fillAmount;
    const float y = origin == FillOrigin::Bottom ? r.min.y : r.Max().y - h;
    return {r.min.x, y, r.size.x, h};
}

float Image::RadialStartDegrees() const {
    switch (fillOrigin) {
    case FillOrigin::Right:
        return 0;
    case FillOrigin::Top:
        return 90;
    case FillOrigin::Left:
        return 180;
    case FillOrigin::Bottom:
        return 270;
    }
    return 270;
}

float Image::RadialSweepDegrees() const {
    // A simple image sweeps the full circle whatever its fill amount; filled to 0.25 clockwise
    // gives -90.
    const float sweep = 360.0f * (type == Type::Filled ? fillAmount : 1.0f);
    return fillClockwise ? -sweep : sweep;
}

} // namespace ps
