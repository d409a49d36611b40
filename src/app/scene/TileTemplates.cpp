#include "app/scene/TileTemplates.h"

#include "app/scene/EffectTemplates.h"
#include "app/scene/SceneLooks.h"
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

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace ps {
namespace {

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
    std::lock_guard lock(guard);
    MeshRef& cached = cache[{size.x, size.y, size.z}];
    if (cached) return cached;

    // A slab with chamfered edges: the face and the back are the top and bottom, inset by the
    // chamfer, and the chamfers catch the light round them like a frame. The face's picture
    // runs upright for the player: its top row towards +Z, across the board.
    const Vec3 h = size * 0.5f;
    const float inset = std::min({0.06f, h.x * 0.3f, h.z * 0.3f});
    const float drop = std::min(0.05f, h.y * 0.6f);
    auto slab = std::make_shared<Mesh>();
    slab->name = "TileSlab";
    std::array<std::vector<std::uint32_t>, 3> runs;
    // Corners in any order around the quad; they are wound so their front faces outwards.
    auto quad = [&](int slot, std::array<Vec3, 4> p, std::array<Vec2, 4> uv) {
        Vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
        const Vec3 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
        if (glm::dot(n, centre) < 0) {
            std::swap(p[1], p[3]);
            std::swap(uv[1], uv[3]);
            n = -n;
        }
        const auto first = static_cast<std::uint32_t>(slab->positions.size());
        for (int i = 0; i < 4; ++i) {
            slab->positions.push_back(p[i]);
            slab->normals.push_back(n);
            slab->uvs.push_back(uv[i]);
        }
        runs[slot].insert(runs[slot].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    const float ix = h.x - inset, iz = h.z - inset;
    const float top = h.y, edge = h.y - drop;
    // Picture coordinates of a point of the face (u left to right, v from +Z down to -Z); the
    // back is seen turned about Z, so its u runs the other way.
    auto pictureUv = [&](float x, float z, bool back) {
        const float u = (x + ix) / (2 * ix);
        return Vec2(back ? 1 - u : u, (iz - z) / (2 * iz));
    };
    // Sides first: the body's first triangle faces sideways.
    quad(SlotBody,
         {Vec3(-h.x, -edge, -h.z), Vec3(h.x, -edge, -h.z), Vec3(h.x, edge, -h.z), Vec3(-h.x, edge, -h.z)},
         {});
    quad(SlotBody,
         {Vec3(-h.x, -edge, h.z), Vec3(h.x, -edge, h.z), Vec3(h.x, edge, h.z), Vec3(-h.x, edge, h.z)}, {});
    quad(SlotBody,
         {Vec3(-h.x, -edge, -h.z), Vec3(-h.x, -edge, h.z), Vec3(-h.x, edge, h.z), Vec3(-h.x, edge, -h.z)},
         {});
    quad(SlotBody,
         {Vec3(h.x, -edge, -h.z), Vec3(h.x, -edge, h.z), Vec3(h.x, edge, h.z), Vec3(h.x, edge, -h.z)}, {});
    for (float s : {1.0f, -1.0f}) {
        const float y = s * top, ye = s * edge;
        // The chamfers round the face (s = 1) and round the back (s = -1), mitred at the corners.
        quad(SlotBody, {Vec3(-ix, y, -iz), Vec3(ix, y, -iz), Vec3(h.x, ye, -h.z), Vec3(-h.x, ye, -h.z)}, {});
        quad(SlotBody, {Vec3(-ix, y, iz), Vec3(ix, y, iz), Vec3(h.x, ye, h.z), Vec3(-h.x, ye, h.z)}, {});
        quad(SlotBody, {Vec3(-ix, y, -iz), Vec3(-ix, y, iz), Vec3(-h.x, ye, h.z), Vec3(-h.x, ye, -h.z)}, {});
        quad(SlotBody, {Vec3(ix, y, -iz), Vec3(ix, y, iz), Vec3(h.x, ye, h.z), Vec3(h.x, ye, -h.z)}, {});
        const int slot = s > 0 ? SlotFace : SlotBack;
        const bool back = s < 0;
        quad(slot, {Vec3(-ix, y, -iz), Vec3(ix, y, -iz), Vec3(ix, y, iz), Vec3(-ix, y, iz)},
             {pictureUv(-ix, -iz, back), pictureUv(ix, -iz, back), pictureUv(ix, iz, back),
              pictureUv(-ix, iz, back)});
    }
    for (const auto& run : runs) {
        slab->subMeshes.push_back(
            {static_cast<std::uint32_t>(slab->indices.size()), static_cast<std::uint32_t>(run.size())});
        slab->indices.insert(slab->indices.end(), run.begin(), run.end());
    }
    slab->RecalculateBounds();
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
        renderer->SetMaterials({body, back, body});
        // On the model, so a tile that has shrunk away (its model switched off) takes no press.
        model->AddComponent<BoxCollider>(size);

        auto* tile = root->AddComponent<Tile>();
        static_cast<TileSettings&>(*tile) = look;
        tile->model = model;
        tile->tilesRenderer = renderer;
        tile->tutoParticules = highlight;
        root->SetActive(true);
        return root;
    });
}

Prefab TileTemplates::Effect(const TilesContent::Effect& effect, const BoardContent& board,
                             const SceneLooks& looks) {
    const std::string kind(EnumName(effect.type));
    const TilesContent::Effect e = effect;
    const Prefab emblem =
        EffectTemplates::Emblem("Emblem_" + kind, e.modelEffect, board.tile.thickness * 0.5f, e.spriteEffect);
    const Prefab burst = EffectTemplates::Burst("Burst_" + kind, e.burst);
    const Prefab bubble = EffectTemplates::ShieldBubble(e.shieldColor, e.shieldRadius);
    const MaterialRef face = looks.face.at(e.type);
    const MaterialRef border = looks.border.at(e.type);
    return Prefab("Effect_" + kind, [e, kind, emblem, burst, bubble, face, border](Scene& scene) {
        SceneObject* o = scene.CreateObject("Effect_" + kind);
        o->SetActive(false);
        TileEffect* made = AddEffect(*o, e, burst, bubble);
        Fill(*made, e, face, border, emblem);
        o->SetActive(true);
        return o;
    });
}

} // namespace ps
