#pragma once
// Templates of the kinds of effects.json: each kind's effect (for the catalogue), the objects it
// throws or summons (balls, arrows, shards, the poison cloud, the units) and their bursts.
//
// The scene builder adds CatalogueEntries to the tile catalogue's listTiles, after the entries of
// tiles.json; a kind has its template in one of the two files only (the first entry of a kind is
// the one the catalogue uses).
#include "app/content/EffectsContent.h"
#include "match/TileTemplate.h"
#include "platform/core/Prefab.h"

#include <string>
#include <vector>

namespace ps {

class EffectKindTemplates {
  public:
    EffectKindTemplates() = delete;

    // Name of the layer that the units' trigger volumes are on.
    static constexpr std::string_view UnitLayer = "Unit";

    // One catalogue entry per kind of the content, in content order.
    static std::vector<TileTemplate> CatalogueEntries(const EffectsContent& content, float faceHeight);

    // The kind's effect template: its class with its fields, looks and emblem (standing
    // `faceHeight` above the effect's origin).
    static Prefab Effect(const EffectsContent::Kind& kind, float faceHeight);
    // A flying object: a solid of the projectile's shape with a particle trail. Pointed ones
    // (arrows, shards) are stretched along their forward axis.
    static Prefab Projectile(const std::string& name, const EffectsContent::Projectile& projectile,
                             bool pointed);
    // The poison cloud: looping particles around a tower.
    static Prefab PoisonCloud(const std::string& name, const EffectsContent::Cloud& cloud);
    // A Basic_Unit: jointed body (colour from its side), walking animation, trigger volume
    // tagged "Unit" on the "Unit" layer, its die burst as a child.
    static Prefab UnitTemplate(const std::string& name, const EffectsContent::UnitLook& look);
};

} // namespace ps
