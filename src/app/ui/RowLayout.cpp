/*
 * Puts the active children of a UI object in their places again every frame, so a child added,
 * hidden or destroyed moves the others without a call from its owner.
 */
#include "app/ui/RowLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ps {

void RowLayout::LateUpdate() {
    Arrange();
}

void RowLayout::Arrange() {
    int place = 0;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->Object();
        // A child skipped here uses up no place: with spacing 110 and the second child hidden, the
        // third stands at 110, not 220.
        if (!o.ActiveSelf() || o.IsDestroying()) continue;
        RectTransform& rect = RectTransform::Of(o);
        const Vec2 at{direction * spacing * static_cast<float>(place), 0};
        if (rect.AnchoredPosition() != at) rect.SetAnchoredPosition(at);
        ++place;
    }
}

} // namespace ps
