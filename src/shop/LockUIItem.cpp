/*
 * Awake records the world position and LateUpdate restores it after the frame's updates, writing
 * only when something moved the element.
 */
#include "shop/LockUIItem.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace ps {

void LockUIItem::Awake() {
    rectT.Reset(&RectTransform::Of(GameObject()));
    position = GetTransform().Position();
}

void LockUIItem::LateUpdate() {
    if (GetTransform().Position() != position) GetTransform().SetPosition(position);
}

} // namespace ps
