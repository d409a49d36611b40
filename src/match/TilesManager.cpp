/*
 * Keeps the catalogue of tile kinds taking part in a match and deals kinds and tiles from it.
 * InitListTiles rebuilds both the kind list and the rarity urn from the content list minus the
 * avoided kinds, and each change to the avoided kinds runs it again. Callers first get a kind from
 * GetTileType, then a built tile from SpawnTile, which still needs its InitTile.
 */
#include "match/TilesManager.h"

#include "effects/TileEffect.h"
#include "match/Tile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace ps {

void TilesManager::Awake() {
    instance = this;
    InitListTiles();
}

// Clears the shared pointer only if it is still this manager, so a newer one that has taken over
// stays in place.
void TilesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Returns the sample already built if it is still alive, so rebuilding the lists does not create
// more copies.
TileEffect* TilesManager::BuildSample(TileTemplate& tileTemplate) {
    if (TileEffect* e = tileTemplate.sample.Get()) return e;
    if (!tileTemplate.scriptEffect) return nullptr;
    SceneObject* o = Instantiate(tileTemplate.scriptEffect, &GetTransform());
    if (!o) return nullptr;
    // The sample is only read, never played: switched off, it never updates nor draws.
    o->SetActive(false);
    TileEffect* e = o->GetComponent<TileEffect>();
    if (!e) {
        Log::Error("Tile template {} carries no TileEffect", tileTemplate.scriptEffect.Name());
        Destroy(o);
        return nullptr;
    }
    tileTemplate.sample = e;
    return e;
}

// The first template of a kind wins and later ones are logged and skipped. The sample is built
// before the kind is read because only the built effect tells it.
void TilesManager::InitListTiles() {
    dicoTiles.clear();
    for (TileTemplate& t : listTiles) {
        TileEffect* e = BuildSample(t);
        if (!e) continue;
        const typeTiles k = e->type;
        if (IsAvoid(k)) continue;
        if (Find(k)) {
            Log::Error("Duplicata Tiles Effect : {}", EnumName(k));
            continue;
        }
        dicoTiles.emplace_back(k, t);
    }
    // Each kind enters the urn as many times as its weight: weights 3 and 1 give four entries, so
    // chances of 75% and 25%. A weight below 1 adds none.
    listRarety.clear();
    for (auto& [k, t] : dicoTiles)
        for (int i = 0; i < t.RatioRarety; ++i)
            listRarety.push_back(k);
}

const TileTemplate* TilesManager::Find(typeTiles type) const {
    for (auto& [k, t] : dicoTiles)
        if (k == type) return &t;
    return nullptr;
}

// Range leaves out its upper bound, so one call in three removes nothing. Otherwise one kind still
// taking part is drawn evenly, whatever its rarity weight.
void TilesManager::RemoveTiles() {
    if (Random::Range(0, 3) == 2) return;
    if (dicoTiles.empty()) return;
    const int pick = Random::Range(0, static_cast<int>(dicoTiles.size()));
    AddAvoidTyle(dicoTiles[pick].first);
}

void TilesManager::AddAvoidTyle(typeTiles type) {
    if (IsAvoid(type)) return;
    avoidTiles.push_back(type);
    InitListTiles();
}

// The rebuild puts the kind back at its place in the content list, so the indexes of kinds after
// it shift.
void TilesManager::RemoveAvoidTile(typeTiles type) {
    std::erase(avoidTiles, type);
    InitListTiles();
}

bool TilesManager::IsAvoid(typeTiles type) const {
    return std::find(avoidTiles.begin(), avoidTiles.end(), type) != avoidTiles.end();
}

// Low indexes give each kind once, even one with weight 0; those past the count draw by rarity.
// The index must not be negative.
typeTiles TilesManager::GetTileType(int index) {
    if (index >= CountUniqueTiles()) return GetARandoTypeWithRarety();
    return dicoTiles[index].first;
}

typeTiles TilesManager::GetARandoTypeWithRarety() {
    // The content validator refuses a content whose boards would need a draw from an empty urn;
    // should one get here anyway, a blank pair keeps the board whole.
    if (listRarety.empty()) {
        Log::Error("Empty rarity urn: a NoEffect pair is dealt instead");
        return typeTiles::NoEffect;
    }
    return listRarety[Random::Range(0, static_cast<int>(listRarety.size()))];
}

// Gives the switched-off sample, for reading only, or null for a kind not taking part.
TileEffect* TilesManager::GetTile(typeTiles type) {
    const TileTemplate* t = Find(type);
    return t ? t->sample.Get() : nullptr;
}

Tile* TilesManager::SpawnTile(typeTiles type, const Vec3& position, SceneObject* parent) {
    const Prefab* effectTemplate = nullptr;
    // The blank kind has its own template, so it can be dealt even when the catalogue is empty.
    if (type == typeTiles::NoEffect) {
        effectTemplate = &tileNoEffect;
    } else if (const TileTemplate* t = Find(type)) {
        effectTemplate = &t->scriptEffect;
    } else {
        Log::Error("SpawnTile: {} is not taking part in this match", EnumName(type));
        return nullptr;
    }
    SceneObject* o =
        Instantiate(tileBasic, position, Quat{1, 0, 0, 0}, parent ? &parent->GetTransform() : nullptr);
    if (!o) return nullptr;
    Tile* tile = o->GetComponent<Tile>();
    if (!tile) {
        Log::Error("The tile template {} carries no Tile", tileBasic.Name());
        Destroy(o);
        return nullptr;
    }
    tile->InitEffect(*effectTemplate, type);
    return tile;
}

// Built on first use and kept switched off, so the tile template's fields can be read without
// putting a tile on the board.
const Tile* TilesManager::TileBasicTemplate() {
    if (Tile* t = tileBasicSample.Get()) return t;
    if (!tileBasic) return nullptr;
    SceneObject* o = Instantiate(tileBasic, &GetTransform());
    if (!o) return nullptr;
    o->SetActive(false);
    Tile* t = o->GetComponent<Tile>();
    if (!t) {
        Destroy(o);
        return nullptr;
    }
    tileBasicSample = t;
    return t;
}

std::vector<typeTiles> TilesManager::KindsTakingPart() const {
    std::vector<typeTiles> out;
    for (auto& [k, t] : dicoTiles)
        out.push_back(k);
    return out;
}

} // namespace ps
