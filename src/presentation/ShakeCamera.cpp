/*
 * Moves the object once per frame until the summed frame times reach the duration, holding its
 * world z at the starting value.
 */
#include "presentation/ShakeCamera.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace ps {

Routine ShakeCamera::Shake(float duration, float magnitude) {
    Transform& t = GetTransform();
    const Vec3 rest = t.Position();
    float elapsed = 0;
    while (elapsed < duration) {
        const Vec3 now = t.Position();
        const float x = Random::Range(-1.0f, 1.0f) * magnitude;
        const float y = Random::Range(-1.0f, 1.0f) * magnitude;
        t.SetPosition({now.x + x, now.y + y, rest.z});
        elapsed += Time::DeltaTime();
        co_await NextFrame{};
    }
    // Undoes the accumulated steps; with a duration of zero or less the loop is skipped and
    // nothing visibly moves.
    t.SetPosition(rest);
}

} // namespace ps
