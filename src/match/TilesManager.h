#pragma once
// The tile catalogue: one effect template per kind with its rarity, the kinds taking part in this
// match, the dealing of a board's pairs, and the making of board tiles. Also the looks shared by
// every tile: the backs that show whose turn it is and the bursts of a tile landing face up.
//
// The scene builder fills the content fields on a switched-off object and then switches it on:
// the catalogue is built when the object is created (Awake), from listTiles and avoidTiles.
#include "match/TileTemplate.h"
#include "match/typeTiles.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

#include <utility>
#include <vector>

namespace ps {

class Tile;
class TileEffect;
class SceneObject;

class TilesManager : public Component {
  public:
    static inline thread_local TilesManager* instance = nullptr;

    Prefab tileBasic;                    // content: the object copied for every board tile (carries a Tile)
    Prefab tileNoEffect;                 // content: the effect given to NoEffect tiles
    std::vector<TileTemplate> listTiles; // content, in catalogue order

  private:
    // The kinds taking part now, in listTiles order (an ordered map kept as pairs).
    std::vector<std::pair<typeTiles, TileTemplate>> dicoTiles;
    std::vector<typeTiles> listRarety; // the rarity urn

  public:
    MaterialRef matBackPlayer;   // content
    MaterialRef matBackOpponent; // content
    Prefab returnTilePlayer;     // content
    Prefab returnTileOpponent;   // content
    std::vector<typeTiles> avoidTiles;

    void Awake() override;
    void OnDestroy() override;

    int CountUniqueTiles() const { return static_cast<int>(dicoTiles.size()); }

    void InitListTiles();
    void RemoveTiles();
    void AddAvoidTyle(typeTiles type);
    void RemoveAvoidTile(typeTiles type);
    bool IsAvoid(typeTiles type) const;
    typeTiles GetTileType(int index);
    typeTiles GetARandoTypeWithRarety();
    // The template's effect of a kind taking part (its switched-off sample); null for any other kind.
    TileEffect* GetTile(typeTiles type);
    // A new board tile at a world position under `parent`; null when the kind is not taking part
    // or the templates are missing (logged).
    Tile* SpawnTile(typeTiles type, const Vec3& position, SceneObject* parent);

    // The Tile of the tileBasic template itself (built once, switched off): the board reads its
    // footprint. Null when the template is missing.
    const Tile* TileBasicTemplate();

    // Read-only views (tests, developer options).
    std::vector<typeTiles> KindsTakingPart() const;
    const std::vector<typeTiles>& RarityUrn() const { return listRarety; }

  private:
    // Builds (once) the switched-off sample of a template's effect, under the catalogue's object.
    TileEffect* BuildSample(TileTemplate& tileTemplate);
    const TileTemplate* Find(typeTiles type) const;

    Ref<Tile> tileBasicSample;
};

} // namespace ps
