#pragma once
// A set of layers as 32 bits, bit i for layer i: what a ray may hit, what a layer collides with.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class LayerMask {
  public:
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    // The layers of these names; names no layer carries add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);
    static LayerMask GetMask(const std::vector<std::string>& layerNames);

    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // Every layer but "Ignore Raycast": what a ray hits when no mask is given.
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }
    // The one layer; empty for an index outside 0..31.
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask(0u);
    }

    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }

    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace ps
