/*
 * Ensures that a masking object has a rectangle to clip to.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/RectTransform.h"

namespace ps {

void RectMask::Awake() {
    RectTransform::Of(GameObject());
}

} // namespace ps
