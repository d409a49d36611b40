/*
 * Makes the prefabs of the tile and of each kind's effect, and the slab mesh the tiles share. The
 * prefabs capture copies of the looks, materials and nested prefabs they need, so a factory can
 * run after the arguments it was made from are gone. Each factory fills its object while it is
 * switched off and switches it on last.
 */
#include "app/TileTemplates.h"

#include "app/EffectTemplates.h"
#include "app/SceneLooks.h"
#include "effects/Bones_Tile.h"
#include "effects/Heal_Tile.h"
#include "effects/NoEffect_Tile.h"
#include "effects/Shield_Tile.h"
#include "match/Tile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

#include <array>
#include <map>
#include <mutex>

namespace ps {
namespace {

// The slab's sub-mesh for a face whose outward normal is `n`.
int SlotOf(const Vec3& n) {
    if (n.y > 0.5f) return TileTemplates::SlotFace;
    if (n.y < -0.5f) return TileTemplates::SlotBack;
    return TileTemplates::SlotBody;
}

// Each class takes just the prefab it shows: the burst for heal and bones, the bubble for the
// shield. The blank class, and a value outside the enum, fall through to the plain component at
// the end.
TileEffect* AddEffect(SceneObject& o, const TilesContent::Effect& e, const Prefab& burst,
                      const Prefab& bubble) {
    switch (e.effectClass) {
    case TilesContent::EffectClass::Heal_Tile: {
        auto* heal = o.AddComponent<Heal_Tile>();
        heal->healParticules = burst;
        return heal;
    }
    case TilesContent::EffectClass::Bones_Tile: {
        auto* bones = o.AddComponent<Bones_Tile>();
        bones->effectDmg = burst;
        return bones;
    }
    case TilesContent::EffectClass::Shield_Tile: {
        auto* shield = o.AddComponent<Shield_Tile>();
        shield->shield = bubble;
        return shield;
    }
    case TilesContent::EffectClass::NoEffect_Tile:
        break;
    }
    return o.AddComponent<NoEffect_Tile>();
}

} // namespace

MeshRef TileTemplates::SlabMesh(const Vec3& size) {
    // Built once per size and shared, like the factory's own shapes (the simulator's threads
    // may ask at the same time).
    static std::mutex guard;
    static std::map<std::array<float, 3>, MeshRef> cache;
    // Held while the mesh is built too, so two threads asking for the same size cannot both build
    // it.
    std::lock_guard lock(guard);
    // A reference into the map, empty on the first request for a size; assigning it at the end is
    // what stores the mesh.
    MeshRef& cached = cache[{size.x, size.y, size.z}];
    if (cached) return cached;

    const MeshRef box = MeshFactory::Box(size);
    // Works on a copy, because the factory's box is shared and its indices must stay as they are.
    auto slab = std::make_shared<Mesh>(*box);
    slab->name = "TileSlab";
    std::array<std::vector<std::uint32_t>, 3> runs;
    for (std::size_t t = 0; t + 2 < box->indices.size(); t += 3) {
        const std::uint32_t a = box->indices[t], b = box->indices[t + 1], c = box->indices[t + 2];
        const Vec3 n =
            glm::cross(box->positions[b] - box->positions[a], box->positions[c] - box->positions[a]);
        auto& run = runs[SlotOf(n)];
        run.insert(run.end(), {a, b, c});
    }
    slab->indices.clear();
    slab->subMeshes.clear();
    for (const auto& run : runs) {
        // The start is the index count so far, so this has to come before the insert. Runs of 24,
        // 6 and 6 indices start at 0, 24 and 30. An empty run still gets its sub-mesh, which keeps
        // the slot numbers in step with the materials.
        slab->subMeshes.push_back(
            {static_cast<std::uint32_t>(slab->indices.size()), static_cast<std::uint32_t>(run.size())});
        slab->indices.insert(slab->indices.end(), run.begin(), run.end());
    }
    cached = slab;
    return cached;
}

Prefab TileTemplates::TileBasic(const BoardContent& board, const SceneLooks& looks, int tileLayer) {
    const BoardContent::TileLook look = board.tile;
    const Prefab highlight = EffectTemplates::TutorialHighlight(look);
    const MaterialRef body = looks.tileBody;
    const MaterialRef back = looks.backPlayer;
    return Prefab("Tile", [look, highlight, body, back, tileLayer](Scene& scene) {
        SceneObject* root = scene.CreateObject("Tile");
        root->SetActive(false);
        root->SetLayer(tileLayer);
        SceneObject* model = scene.CreateObject("Model", &root->GetTransform());
        model->SetLayer(tileLayer);
        const Vec3 size{look.sizeTile.x, look.thickness, look.sizeTile.y};
        auto* renderer = model->AddComponent<MeshRenderer>(SlabMesh(size));
        // One material for each sub-mesh of the slab, in slot order; a new tile starts with the
        // player's back.
        renderer->SetMaterials({body, back, body});
        // On the model, so a tile that has shrunk away (its model switched off) takes no press.
        model->AddComponent<BoxCollider>(size);

        auto* tile = root->AddComponent<Tile>();
        tile->sizeTile = look.sizeTile;
        tile->model = model;
        tile->speedTurn = look.speedTurn;
        tile->tilesRenderer = renderer;
        tile->indexMat = look.indexMat;
        tile->indexMatBorder = look.indexMatBorder;
        tile->indexBackMat = look.indexBackMat;
        tile->tutoParticules = highlight;
        root->SetActive(true);
        return root;
    });
}

Prefab TileTemplates::Effect(const TilesContent::Effect& effect, const BoardContent& board,
                             const SceneLooks& looks) {
    const std::string kind(EnumName(effect.type));
    const TilesContent::Effect e = effect;
    // Half the thickness is the distance from the slab's middle to its surface: 0.1 for a slab 0.2
    // thick.
    const Prefab emblem =
        EffectTemplates::Emblem("Emblem_" + kind, e.modelEffect, board.tile.thickness * 0.5f);
    const Prefab burst = EffectTemplates::Burst("Burst_" + kind, e.burst);
    const Prefab bubble = EffectTemplates::ShieldBubble(e.shieldColor, e.shieldRadius);
    // Throws std::out_of_range if the kind has no material, so the looks must come from content
    // that lists this effect or has it as its blank one.
    const MaterialRef face = looks.face.at(e.type);
    const MaterialRef border = looks.border.at(e.type);
    return Prefab("Effect_" + kind, [e, kind, emblem, burst, bubble, face, border](Scene& scene) {
        SceneObject* o = scene.CreateObject("Effect_" + kind);
        o->SetActive(false);
        // From here on, effect is the new component, and the content's values come from the
        // captured copy e.
        TileEffect* effect = AddEffect(*o, e, burst, bubble);
        effect->type = e.type;
        effect->target = e.target;
        effect->matEffect = face;
        effect->matEffectBorder = border;
        effect->modelEffect = emblem;
        effect->spriteEffect = e.spriteEffect;
        effect->directDMG = e.directDMG;
        effect->amountToEdit = e.amountToEdit;
        o->SetActive(true);
        return o;
    });
}

} // namespace ps
