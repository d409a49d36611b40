#pragma once
// One kind offered by the catalogue: the kind's effect template and its rarity weight.
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class TileEffect;

struct TileTemplate {
    // The kind's effect; the `type` of the effect it builds names the kind.
    Prefab scriptEffect;
    // Weight in the rarity draw; below 1 means never drawn by rarity.
    std::int32_t RatioRarety = 0;

    // The template's own effect, built once by the catalogue and kept switched off, so that the
    // template's fields (kind, looks, icon) can be read without copying it onto a tile. Filled by
    // the catalogue; the content leaves it empty.
    Ref<TileEffect> sample;
};

} // namespace ps
