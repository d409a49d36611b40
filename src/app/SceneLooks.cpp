/*
 * Turns the content's colours into named materials, with a face and a border for each listed kind
 * and for the blank effect.
 */
#include "app/SceneLooks.h"

namespace ps {

MaterialRef SceneLooks::Flat(std::string name, const Color& color) {
    MaterialRef m = Material::Create(std::move(name), color);
    m->transparent = color.a < 1.0f;
    return m;
}

SceneLooks SceneLooks::Make(const SceneContent& content) {
    SceneLooks looks;
    looks.tileBody = Flat("TileBody", content.board.tile.bodyColor);
    looks.backPlayer = Flat("TileBackPlayer", content.tiles.matBackPlayer);
    looks.backOpponent = Flat("TileBackOpponent", content.tiles.matBackOpponent);
    auto add = [&](const TilesContent::Effect& e) {
        const std::string kind(EnumName(e.type));
        looks.face[e.type] = Flat("Face_" + kind, e.matEffect);
        looks.border[e.type] = Flat("Border_" + kind, e.matEffectBorder);
    };
    // When two entries share a kind, the first one's materials stay.
    for (const TilesContent::Entry& entry : content.tiles.listTiles)
        if (!looks.face.count(entry.scriptEffect.type)) add(entry.scriptEffect);
    // Added last and without that test, so these materials replace those of a listed entry of the
    // same kind.
    add(content.tiles.tileNoEffect);
    return looks;
}

} // namespace ps
