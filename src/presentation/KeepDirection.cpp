#include "presentation/KeepDirection.h"

#include "platform/core/Transform.h"

namespace ps {

void KeepDirection::Start() {
    angleTokeep = GetTransform().Rotation();
}

// Late, so parents turned by a tween this frame are already where they end up.
void KeepDirection::LateUpdate() {
    GetTransform().SetRotation(angleTokeep);
}

} // namespace ps
