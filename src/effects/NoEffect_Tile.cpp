/*
 * Both tiles of a blank pair log "NoEffect"; the first logs "Effect Final NoEffect" before it,
 * inside the base call.
 */
#include "effects/NoEffect_Tile.h"

#include "platform/core/Log.h"

namespace ps {

void NoEffect_Tile::PlayEffect(Player* thrower, bool playEffectFinal) {
    TileEffect::PlayEffect(thrower, playEffectFinal);
    Log::Error("NoEffect");
}

void NoEffect_Tile::PlayEffectFinal(Player* thrower) {
    (void)thrower;
    Log::Error("Effect Final NoEffect");
}

} // namespace ps
