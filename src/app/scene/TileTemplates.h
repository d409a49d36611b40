#pragma once
// The tile templates: the board tile (an object with a Tile, and its turning model: a slab with
// three material slots, body, back and face, and a box collider on the "Tile" layer) and one
// effect template per kind (the effect class the content names, with its emblem and bursts).
#include "app/content/SceneContent.h"
#include "effects/TileEffect.h"
#include "platform/core/Prefab.h"
#include "platform/render/Mesh.h"

namespace ps {

struct SceneLooks;

class TileTemplates {
  public:
    TileTemplates() = delete;

    // Material slots of the tile's slab, in sub-mesh order.
    static constexpr int SlotBody = 0;
    static constexpr int SlotBack = 1;
    static constexpr int SlotFace = 2;

    // A slab of `size` (x across, y up, z deep) whose sides are sub-mesh 0, its bottom
    // (the back, -Y) sub-mesh 1 and its top (the face, +Y) sub-mesh 2.
    static MeshRef SlabMesh(const Vec3& size);

    static Prefab TileBasic(const BoardContent& board, const SceneLooks& looks, int tileLayer);
    static Prefab Effect(const TilesContent::Effect& effect, const BoardContent& board,
                         const SceneLooks& looks);

    // What every effect template takes from its kind's content (a tiles.json effect or an
    // effects.json kind, which name these alike) and its looks.
    template <class Kind>
    static void Fill(TileEffect& effect, const Kind& k, const MaterialRef& face, const MaterialRef& border,
                     const Prefab& emblem) {
        effect.type = k.type;
        effect.target = k.target;
        effect.matEffect = face;
        effect.matEffectBorder = border;
        effect.modelEffect = emblem;
        effect.spriteEffect = k.spriteEffect;
        effect.directDMG = k.directDMG;
        effect.amountToEdit = k.amountToEdit;
    }
};

} // namespace ps
