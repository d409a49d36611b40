/*
 * Keeps the slab under the tiles as large as the current grid. Start jumps to the grid shown
 * before the first round; LateUpdate then follows the board's size each frame and moves every
 * part's scale part of the way there through Apply.
 */
#include "app/scene/BoardBase.h"

#include "match/BoardManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace ps {

Vec2 BoardBase::Footprint(Vec2 grid, float margin) const {
    const Vec2 tiles = glm::max(grid * pitch - spaceTiles, Vec2(0));
    return tiles + Vec2(2 * margin);
}

void BoardBase::Start() {
    target = shownGrid;
    Apply(1);
}

void BoardBase::LateUpdate() {
    const BoardManager* board = BoardManager::instance;
    if (board && board->currentSizeBoard.x > 0 && board->currentSizeBoard.y > 0)
        target = board->currentSizeBoard;
    // An exponential approach: the board settles in about `secondsToFit` whatever the frame rate.
    const float dt = Time::DeltaTime();
    // After secondsToFit the remaining distance is exp(-5), under 1 percent. Zero or less means
    // jumping at once and also avoids the division.
    Apply(secondsToFit > 0 ? 1 - std::exp(-dt * 5 / secondsToFit) : 1);
}

void BoardBase::Apply(float blend) {
    for (const Part& part : parts) {
        SceneObject* o = part.object.Get();
        if (!o) continue;
        Transform& t = o->GetTransform();
        const Vec2 want = Footprint(target, part.margin);
        const Vec3 now = t.LocalScale();
        // The footprint's y is the depth, so it is compared with z. Parts within 0.0001 of their
        // goal are left untouched.
        if (std::abs(now.x - want.x) < 1e-4f && std::abs(now.z - want.y) < 1e-4f) continue;
        const float x = blend >= 1 ? want.x : now.x + (want.x - now.x) * blend;
        const float z = blend >= 1 ? want.y : now.z + (want.y - now.z) * blend;
        t.SetLocalScale({x, now.y, z});
    }
}

} // namespace ps
