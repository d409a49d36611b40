/*
 * Checks the template and the counts before creating anything, so a refused call leaves the scene
 * unchanged, then places the copies as children of this object in local space. Each accepted call
 * adds another full grid, because earlier copies are not removed.
 */
#include "presentation/SceneObjectRepeater.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <cmath>

namespace ps {

void SceneObjectRepeater::Awake() {
    PS_INVOCABLE(CloneTarget);
}

void SceneObjectRepeater::CloneTarget() {
    if (!Target) {
        Log::Error("Must Specify Target");
        return;
    }
    // NaN slips past these tests, since every ordered comparison with it is false; the finite
    // check below stops it.
    if (CloneCount.x < 1 || CloneCount.y < 1 || CloneCount.z < 1) {
        Log::Error("Clone count must be at least 1 in X,Y,Z");
        return;
    }
    // An endless count would never finish (and NaN makes nothing without a word).
    if (!std::isfinite(CloneCount.x) || !std::isfinite(CloneCount.y) || !std::isfinite(CloneCount.z)) {
        Log::Error("Clone count must be a finite number in X,Y,Z");
        return;
    }
    Transform& parent = GetTransform();
    const Vec3& d = DistanceBetweenClones;
    // Counts compare as real numbers: 2.5 gives three copies on its axis.
    for (int k = 0; static_cast<float>(k) < CloneCount.z; ++k) {
        for (int i = 0; static_cast<float>(i) < CloneCount.x; ++i) {
            const Vec3 base{static_cast<float>(i) * d.x, 0, static_cast<float>(k) * d.z};
            // The ground copy of each stack stands at y 0 and the inner loop starts at 1, so a y
            // count of 3 makes one copy here and two above it.
            if (SceneObject* copy = Instantiate(Target, &parent)) copy->GetTransform().SetLocalPosition(base);
            for (int j = 1; static_cast<float>(j) < CloneCount.y; ++j)
                if (SceneObject* copy = Instantiate(Target, &parent))
                    copy->GetTransform().SetLocalPosition(base + Vec3(0, static_cast<float>(j) * d.y, 0));
        }
    }
}

} // namespace ps
