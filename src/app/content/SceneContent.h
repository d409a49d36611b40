#pragma once
// Everything the game scene is built from, read once from the content and kept typed, so each
// scene load (the first and every reload) builds from values already checked.
//
// The sections register their checks with the content schema, so a start of the game and
// `pairsiege check-content` refuse the same content. Checks that need two files (the deal of
// the board sizes from the catalogue's kinds and weights) run over the whole document.
//
// The tile catalogue is tiles.json's listTiles followed by effects.json's kinds. Faults the game
// handles while it plays are warnings, not refusals: a second template of a kind (the first one
// plays), a tier listed twice (the first record plays), a tier without tuning (the fallback
// tuning plays), a first threshold above 0 (counts below it give the table's last tier).
#include "app/content/BoardContent.h"
#include "app/content/EffectsContent.h"
#include "app/content/MatchContent.h"
#include "app/content/OpponentContent.h"
#include "app/content/RewardsContent.h"
#include "app/content/ScreensContent.h"
#include "app/content/ShopContent.h"
#include "app/content/TilesContent.h"
#include "platform/content/ContentError.h"

#include <vector>

namespace ps {

class ContentDocument;
class ContentReader;

struct SceneContent {
    MatchContent match;
    BoardContent board;
    TilesContent tiles;
    EffectsContent effects;
    OpponentContent opponent;
    ScreensContent screens;
    ShopContent shop;
    RewardsContent rewards;

    // Every section read from the document; problems (none for a validated document) are
    // appended to `errors`. Values with a problem keep their fallbacks.
    static SceneContent Read(const ContentDocument& document, std::vector<ContentError>& errors);

    // The board must be dealt from a non-empty rarity urn whenever a round holds more pairs than
    // kinds take part, whatever kind a match leaves out (the tutorial leaves out the heal kind,
    // any other match may leave out one kind of those offered). Reported on `tilesReader`.
    static void CheckDeal(const TilesContent& tiles, const EffectsContent& effects, const BoardContent& board,
                          ContentReader& tilesReader);
    // A match must be able to end whatever kind is left out: at least two kinds of the catalogue
    // take life from the opponent. Reported on `tilesReader`.
    static void CheckMatchCanEnd(const TilesContent& tiles, const EffectsContent& effects,
                                 ContentReader& tilesReader);
    // Warnings for the kinds given a second template, in tiles.json (on `tilesReader`) or in
    // effects.json, itself or after tiles.json (on `effectsReader`; tiles is null when unknown).
    static void WarnRepeatedKinds(const TilesContent& tiles, ContentReader& tilesReader);
    static void WarnRepeatedKinds(const TilesContent* tiles, const EffectsContent& effects,
                                  ContentReader& effectsReader);
    // Whether the catalogue entry takes life from the opponent when its pair is found.
    static bool TakesLife(const TilesContent::Effect& effect);
    static bool TakesLife(const EffectsContent::Kind& kind);
    // Every board of both tables must show all its tiles, whole, on a portrait screen through the
    // content's camera, above the ad banner's strip: a tile off screen cannot be turned, and its
    // round (the tutorial's too) never ends. Reported on `boardReader`.
    static void CheckBoardsFit(const BoardContent& board, ContentReader& boardReader);
    // The computer's two tiles must be turned well inside its turn.
    static void CheckThinkingTimes(const MatchContent& match, ContentReader& matchReader);
    // Warnings for a tier listed twice, one the thresholds (or the tutorial) play without its own
    // tuning, and a first threshold above 0.
    static void WarnTiers(const OpponentContent& opponent, ContentReader& opponentReader);

    // Makes sure the sections' checks are part of the program's content schema (the linker
    // keeps this file through it).
    static void RegisterSchema();
};

} // namespace ps
