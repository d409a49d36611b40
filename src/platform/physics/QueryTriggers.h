#pragma once

namespace ps {

// Whether a ray cast reports trigger volumes. They are passed through unless asked for:
// a touch must reach the tile under a unit's trigger volume.
enum class QueryTriggers { Ignore, Collide };

} // namespace ps
