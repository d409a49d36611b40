/*
 * Picks the right or left path by the spawn side.
 */
#include "match/Decor_Board.h"

#include "platform/render/SplinePath.h"

namespace ps {

SplinePath* Decor_Board::GetSpline(bool spawnRight) const {
    return spawnRight ? right_way.Get() : left_way.Get();
}

} // namespace ps
