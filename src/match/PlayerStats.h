#pragma once
// The four percentages (0 to 100) that tune a computer opponent; content gives them per tier.
namespace ps {

struct PlayerStats {
    float pourcentFirstMove = 0; // chance per move, until it happens once, of a lucky sure pair
    float pourcentKnowTiles = 0; // chance of playing a pair whose two tiles it has seen
    float pourcentFindPair = 0;  // chance, after a random first tile, of recalling its seen partner
    float pourcentLost = 0;      // how much both chances above drop per pair already found this turn
};

} // namespace ps
