#pragma once
// The 32 named object layers. The first ones are built in ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names the others at start ("Tile", "Unit").
// The table is shared by every engine of the process, so it is guarded: the simulator's
// threads may define and read names at the same time.
#include <string>
#include <string_view>

namespace ps {

class Layers {
  public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;

    // The layer called `name`, named now on the first free user layer (8 to 31, then 3, 6, 7)
    // when it has no layer yet. -1 (and an error line) for an empty name or a full table.
    static int Define(std::string_view name);
    // Names a chosen layer. The index back, or -1 (and an error line) when the index is out
    // of range, the name is empty, or either is already used by another pairing.
    static int Define(std::string_view name, int layer);
    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
};

} // namespace ps
